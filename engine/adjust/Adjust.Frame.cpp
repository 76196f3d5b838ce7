#include "engine/adjust/Adjust.Frame.h"

#include "engine/adjust/Adjust.Module.h"
#include "kit/Brisolt.Common.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <exception>

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 32;
// One wheel notch zooms by this factor.
constexpr double kWheelZoomStep = 1.25;
const QColor kCaptionColour(0xCD, 0xCD, 0xCD);
// The captions take the regular cut: the light one that stands in for the
// semilight face has stems thinner than a pixel at 13 pixels, which leaves the
// light text on the gray bar too faint to read.
constexpr TKitFace kCaptionFace = TKitFace::kfRegular;
// Room between the groups of the tool bar.
constexpr int kGroupGap = 10;

// The tool bar's toggles and buttons show only their kit pictures: idle, under
// the pointer, and down (checked).
const char* const kPictureButtonStyle = "QToolButton { border: none; background: transparent; padding: 0; }";
// The size arrows, the undo button and the unsharp list sit dark on the bar.
const char* const kDarkButtonStyle = "QToolButton { border: none; background: #434343; color: #CDCDCD; }"
                                     "QToolButton:hover { color: #FFFFFF; }"
                                     "QToolButton:pressed { background: #616161; color: #FFFFFF; }";
const char* const kUndoButtonStyle = "QToolButton { padding: 4px 10px; }";
const char* const kUnsharpListStyle =
    "QComboBox { background: #434343; color: #D7FFEB; border: none; padding: 3px 6px; }"
    "QComboBox:hover { color: #FFFFFF; }"
    "QComboBox::drop-down { border: none; width: 18px; }"
    "QComboBox::down-arrow { image: url(:/kit/combo-expand.svg); width: 12px; height: 12px; }"
    "QComboBox QAbstractItemView { background: #434343; color: #FFFFFF; border: none;"
    " selection-background-color: #616161; selection-color: #CCECDA; outline: none; }";

QToolButton* toolButton(const QString& text, bool checkable, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(checkable);
    return button;
}

// A button drawn by the kit's pictures <name>-idle, -up and -down; checked
// under the pointer it shows <checkedUp> when given, else the down picture.
QToolButton* pictureButton(const QString& name, const QSize& size, bool checkable, QWidget* parent,
                           const QString& checkedUp = QString())
{
    QToolButton* button = toolButton(QString(), checkable, parent);
    const QPixmap down = KitPicture(name + QStringLiteral("-down"), size);
    QIcon icon;
    icon.addPixmap(KitPicture(name + QStringLiteral("-idle"), size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(KitPicture(name + QStringLiteral("-up"), size), QIcon::Active, QIcon::Off);
    icon.addPixmap(down, QIcon::Normal, QIcon::On);
    icon.addPixmap(checkedUp.isEmpty() ? down : KitPicture(checkedUp, size), QIcon::Active, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(size);
    button->setFixedSize(size);
    button->setAutoRaise(true);
    button->setStyleSheet(QString::fromLatin1(kPictureButtonStyle));
    return button;
}

QToolButton* checkButton(QWidget* parent)
{
    return pictureButton(QStringLiteral("check"), QSize(22, 30), true, parent, QStringLiteral("check-up-down"));
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(KitFontPx(kCaptionFace, 13));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kCaptionColour);
    label->setPalette(colours);
    return label;
}

// Restores the cursor when the work ends, also by an exception.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TAdjustFrame::TAdjustFrame(QWidget* parent) : QWidget(parent)
{
    resize(1290, 616);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTopPanel());
    auto* views = new QWidget(this);
    auto* viewsLayout = new QHBoxLayout(views);
    viewsLayout->setContentsMargins(10, 10, 10, 10);
    OriginalIEVect = new platform::LayerView(views);
    IEVect = new platform::LayerView(views);
    IEVect->setFocusPolicy(Qt::StrongFocus);
    viewsLayout->addWidget(OriginalIEVect, 1);
    viewsLayout->addWidget(IEVect, 1);
    OriginalIEVect->hide();
    layout->addWidget(views, 1);
    IEVect->installEventFilter(this);
    OriginalIEVect->installEventFilter(this);

    Module = new TAdjustModule(this);
    Module->SetIEVEct(IEVect);
    Module->SetOriginalIEVEct(OriginalIEVect);
    IEVect->fit();
    AdjustComboDropDownWidth(UnsharpComboBox);
}

TAdjustFrame::~TAdjustFrame() = default;

QWidget* TAdjustFrame::buildSizeControl(QLabel*& value, QToolButton*& up, QToolButton*& down)
{
    auto* panel = new QWidget(HealingBrushPanel);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(0x43, 0x43, 0x43));
    colours.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(colours);
    panel->setFixedSize(63, 30);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(0);
    value = new QLabel(QStringLiteral("8"), panel);
    value->setFont(KitFontPx(TKitFace::kfRegular, 16));
    layout->addWidget(value, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    up = toolButton(QStringLiteral("\u25B2"), false, panel);
    down = toolButton(QStringLiteral("\u25BC"), false, panel);
    for (QToolButton* arrow : {up, down}) {
        arrow->setFixedSize(19, 15);
        arrow->setFont(KitFontPx(TKitFace::kfRegular, 9));
        arrow->setStyleSheet(QString::fromLatin1(kDarkButtonStyle));
        arrows->addWidget(arrow);
    }
    layout->addLayout(arrows);
    return panel;
}

QWidget* TAdjustFrame::buildTopPanel()
{
    TopPanel = new QWidget(this);
    TopPanel->setFixedHeight(36);
    TopPanel->setAutoFillBackground(true);
    QPalette colours = TopPanel->palette();
    colours.setColor(QPalette::Window, QColor(0x61, 0x61, 0x61));
    TopPanel->setPalette(colours);
    auto* bar = new QHBoxLayout(TopPanel);
    bar->setContentsMargins(kGroupGap, 0, 0, 0);

    CompareCB = checkButton(TopPanel);
    Label17 = caption(tr("Compare original"), TopPanel);
    FitInBtn = pictureButton(QStringLiteral("fit"), QSize(30, 33), false, TopPanel);
    auto* fitCaption = caption(tr("Fit-in preview"), TopPanel);
    HealingBrushBtn = pictureButton(QStringLiteral("heal"), QSize(32, 30), true, TopPanel);
    for (QWidget* w : {static_cast<QWidget*>(CompareCB), static_cast<QWidget*>(Label17)})
        bar->addWidget(w);
    bar->addSpacing(kGroupGap);
    bar->addWidget(FitInBtn);
    bar->addWidget(fitCaption);
    bar->addSpacing(kGroupGap);
    bar->addWidget(HealingBrushBtn);

    HealingBrushPanel = new QWidget(TopPanel);
    HealingBrushPanel->setFixedWidth(371);
    auto* healing = new QHBoxLayout(HealingBrushPanel);
    healing->setContentsMargins(0, 0, 0, 0);
    healing->addWidget(buildSizeControl(BrushSizeLabel, BrushSizeUpBtn, BrushSizeDwnBtn));
    healing->addWidget(caption(tr("Brush size"), HealingBrushPanel));
    healing->addSpacing(kGroupGap);
    healing->addWidget(buildSizeControl(RangeSizeLabel, RangeSizeUpBtn, RangeSizeDwnBtn));
    healing->addWidget(caption(tr("Range size"), HealingBrushPanel));
    healing->addSpacing(kGroupGap);
    UndoBtn = toolButton(tr("Undo"), false, HealingBrushPanel);
    RedoBtn = toolButton(tr("Redo"), false, HealingBrushPanel);
    for (QToolButton* button : {UndoBtn, RedoBtn}) {
        button->setFont(KitFontPx(kCaptionFace, 13));
        button->setStyleSheet(QString::fromLatin1(kDarkButtonStyle) + QString::fromLatin1(kUndoButtonStyle));
    }
    RedoBtn->hide();
    healing->addWidget(UndoBtn);
    healing->addWidget(RedoBtn);
    // The panel is wider than its controls: the room stays at its end, apart
    // from the unsharp panel that follows.
    healing->addStretch(1);
    HealingBrushPanel->hide();
    bar->addWidget(HealingBrushPanel);

    UnsharpPanel = new QWidget(TopPanel);
    UnsharpPanel->setFixedWidth(406);
    auto* unsharp = new QHBoxLayout(UnsharpPanel);
    unsharp->setContentsMargins(kGroupGap, 0, 0, 0);
    unsharp->addWidget(caption(tr("Unsharp mask"), UnsharpPanel));
    UnsharpComboBox = new QComboBox(UnsharpPanel);
    UnsharpComboBox->addItems({tr("None"), tr("Unsharp L1"), tr("Unsharp L2"),
                               tr("Unsharp L3")});
    UnsharpComboBox->setFont(KitFontPx(TKitFace::kfRegular, 13));
    UnsharpComboBox->setStyleSheet(QString::fromLatin1(kUnsharpListStyle));
    UnsharpComboBox->setMinimumContentsLength(10);
    unsharp->addWidget(UnsharpComboBox);
    unsharp->addSpacing(kGroupGap);
    PerfTouchCB = checkButton(UnsharpPanel);
    unsharp->addWidget(PerfTouchCB);
    unsharp->addWidget(caption(tr("PerfectTouch"), UnsharpPanel));
    unsharp->addStretch(1);
    bar->addWidget(UnsharpPanel);
    bar->addStretch(1);

    connect(CompareCB, &QToolButton::clicked, this, Guarded([this] { CompareCBClick(); }));
    Label17->installEventFilter(this);
    connect(FitInBtn, &QToolButton::clicked, this, Guarded([this] { FitInBtnClick(); }));
    connect(RedoBtn, &QToolButton::clicked, this, Guarded([this] { FitInBtnClick(); }));
    connect(HealingBrushBtn, &QToolButton::clicked, this, Guarded([this] { HealingBrushBtnClick(); }));
    connect(BrushSizeUpBtn, &QToolButton::clicked, this, Guarded([this] { BrushSizeChange(1); }));
    connect(BrushSizeDwnBtn, &QToolButton::clicked, this, Guarded([this] { BrushSizeChange(-1); }));
    connect(RangeSizeUpBtn, &QToolButton::clicked, this, Guarded([this] { RangeSizeChange(1); }));
    connect(RangeSizeDwnBtn, &QToolButton::clicked, this, Guarded([this] { RangeSizeChange(-1); }));
    connect(UndoBtn, &QToolButton::clicked, this, Guarded([this] { UndoBtnClick(); }));
    connect(UnsharpComboBox, &QComboBox::activated, this, Guarded([this] { UnsharpChange(); }));
    connect(PerfTouchCB, &QToolButton::clicked, this, Guarded([this] { UnsharpChange(); }));
    return TopPanel;
}

void TAdjustFrame::SetCompareOriginal(bool value)
{
    if (value == FCompareOriginal)
        return;
    FCompareOriginal = value;
    CompareCB->setChecked(value);
    Module->SetCompareImage(value);
}

void TAdjustFrame::Reset()
{
    UnsharpComboBox->setCurrentIndex(0);
    PerfTouchCB->setChecked(false);
    Module->ResetImage();
}

void TAdjustFrame::CompareCBClick()
{
    SetCompareOriginal(!FCompareOriginal);
}

void TAdjustFrame::FitInBtnClick()
{
    IEVect->fit();
    OriginalIEVect->fit();
}

void TAdjustFrame::setHealingCursor()
{
    if (HealingBrushBtn->isChecked())
        IEVect->setCursor(Qt::PointingHandCursor);
    else
        IEVect->unsetCursor();
}

void TAdjustFrame::HealingBrushBtnClick()
{
    const bool on = HealingBrushBtn->isChecked();
    HealingBrushPanel->setVisible(on);
    IEVect->setFocus();
    IEVect->setMouseTracking(on);
    if (Module->Layers().count() > 1) {
        Module->Layers().layer(TAdjustModule::kCursorLayer).visible = on;
        IEVect->update();
    }
    setHealingCursor();
}

namespace {

int stepped(QLabel* label, int tag)
{
    const int size = std::clamp(label->text().toInt() + tag, kMinSize, kMaxSize);
    label->setText(QString::number(size));
    return size;
}

} // namespace

void TAdjustFrame::BrushSizeChange(int tag)
{
    Module->SetBrushSize(stepped(BrushSizeLabel, tag));
}

void TAdjustFrame::RangeSizeChange(int tag)
{
    Module->SetRangeSize(stepped(RangeSizeLabel, tag));
}

void TAdjustFrame::UndoBtnClick()
{
    if (!Module->OriginalLayers().isEmpty())
        Module->SetIntermediateImage(Module->OriginalLayers().layer(0).bitmap);
    Module->ApplyFilters();
}

void TAdjustFrame::UnsharpChange()
{
    WaitCursor wait;
    Module->ApplyUnsharpMask(OrdToEnum<TUnsharpMask>(std::max(0, UnsharpComboBox->currentIndex())),
                             PerfTouchCB->isChecked());
}

void TAdjustFrame::IEVectMouseDown(Qt::MouseButtons buttons, const QPoint& at)
{
    FPanFrom = at;
    if (HealingBrushBtn->isChecked() && !FKeySpaceDown && (buttons & Qt::LeftButton))
        Module->InPaintBrush(at.x(), at.y());
}

void TAdjustFrame::IEVectMouseMove(Qt::MouseButtons buttons, const QPoint& at)
{
    if (FMouseInteraction == TMouseInteraction::miScroll && (buttons & Qt::LeftButton)) {
        pan(at);
        return;
    }
    platform::LayerStack& layers = Module->Layers();
    if (!HealingBrushBtn->isChecked()) {
        if (layers.count() > 1)
            layers.layer(TAdjustModule::kCursorLayer).visible = false;
        IEVect->update();
        return;
    }
    if (layers.count() <= 1 || FKeySpaceDown)
        return;
    platform::Layer& cursor = layers.layer(TAdjustModule::kCursorLayer);
    cursor.visible = true;
    const int size = Module->BrushSize();
    if (cursor.bitmap.width() != size || cursor.bitmap.height() != size) {
        cursor.bitmap = platform::Bitmap(std::max(size, 1), std::max(size, 1));
        cursor.bitmap.fill(Qt::white);
        IEVect->refreshLayer(TAdjustModule::kCursorLayer);
    }
    cursor.pos = QPoint(IEVect->xScr2Bmp(at.x()) - size / 2, IEVect->yScr2Bmp(at.y()) - size / 2);
    IEVect->update();
    if (buttons & Qt::LeftButton)
        Module->InPaintBrush(at.x(), at.y());
}

void TAdjustFrame::pan(const QPoint& at)
{
    const QPointF delta = QPointF(at - FPanFrom) / IEVect->zoom();
    FPanFrom = at;
    IEVect->setScrollPos(IEVect->scrollPos() - delta);
    IEVectViewChange();
}

void TAdjustFrame::IEVectKeyDown(int key)
{
    if (key == Qt::Key_Space) {
        FKeySpaceDown = true;
        FMouseInteraction = TMouseInteraction::miScroll;
        IEVect->setCursor(Qt::ClosedHandCursor);
        return;
    }
    IEVectKeyUP();
}

void TAdjustFrame::IEVectKeyUP()
{
    FKeySpaceDown = false;
    setHealingCursor();
    FMouseInteraction = TMouseInteraction::miNone;
}

void TAdjustFrame::zoomAt(double factor, const QPointF& at)
{
    const QPointF fixed = IEVect->screenToBitmap(at);
    IEVect->setZoom(IEVect->zoom() * factor);
    IEVect->setScrollPos(IEVect->scrollPos() + fixed - IEVect->screenToBitmap(at));
    ZoomChange();
    IEVectViewChange();
}

void TAdjustFrame::ZoomChange()
{
    OriginalIEVect->setZoom(IEVect->zoom());
}

void TAdjustFrame::OrigZoomChage()
{
    IEVect->setZoom(OriginalIEVect->zoom());
}

void TAdjustFrame::IEVectViewChange()
{
    OriginalIEVect->setScrollPos(IEVect->scrollPos());
}

bool TAdjustFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label17 && event->type() == QEvent::MouseButtonRelease) {
        RunGuarded([this] { CompareCBClick(); });
        return true;
    }
    if (watched != IEVect)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        RunGuarded([&] { IEVectMouseDown(mouse->buttons(), mouse->position().toPoint()); });
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        RunGuarded([&] { IEVectMouseMove(mouse->buttons(), mouse->position().toPoint()); });
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            RunGuarded([&] { IEVectKeyDown(key->key()); });
        return true;
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            RunGuarded([this] { IEVectKeyUP(); });
        return true;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const double notches = wheel->angleDelta().y() / 120.0;
        zoomAt(std::pow(kWheelZoomStep, notches), wheel->position());
        return true;
    }
    default:
        return false;
    }
}

#include "engine/Adjust.Frame.h"

#include "engine/Adjust.Module.h"
#include "kit/Brisolt.Common.h"
#include "platform/LayerView.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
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
const char* const kCaptionStyle = "color: #CDCDCD; font-size: 13px;";

QToolButton* toolButton(const QString& text, bool checkable, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(checkable);
    return button;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(kCaptionStyle);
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
    panel->setStyleSheet("background: #434343;");
    panel->setFixedSize(63, 30);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(0);
    value = new QLabel(QStringLiteral("8"), panel);
    value->setStyleSheet("color: white; font-size: 16px;");
    layout->addWidget(value, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    up = toolButton(QStringLiteral("\u25B2"), false, panel);
    down = toolButton(QStringLiteral("\u25BC"), false, panel);
    up->setFixedSize(19, 15);
    down->setFixedSize(19, 15);
    arrows->addWidget(up);
    arrows->addWidget(down);
    layout->addLayout(arrows);
    return panel;
}

QWidget* TAdjustFrame::buildTopPanel()
{
    TopPanel = new QWidget(this);
    TopPanel->setFixedHeight(36);
    TopPanel->setAutoFillBackground(true);
    TopPanel->setStyleSheet("background: #616161;");
    auto* bar = new QHBoxLayout(TopPanel);
    bar->setContentsMargins(10, 0, 0, 0);

    CompareCB = toolButton(QString(), true, TopPanel);
    CompareCB->setFixedSize(22, 30);
    Label17 = caption(QStringLiteral("Compare original"), TopPanel);
    FitInBtn = toolButton(QString(), false, TopPanel);
    FitInBtn->setFixedSize(30, 33);
    auto* fitCaption = caption(QStringLiteral("Fit-in preview"), TopPanel);
    HealingBrushBtn = toolButton(QString(), true, TopPanel);
    HealingBrushBtn->setFixedSize(32, 30);
    for (QWidget* w : {static_cast<QWidget*>(CompareCB), static_cast<QWidget*>(Label17)})
        bar->addWidget(w);
    bar->addSpacing(10);
    bar->addWidget(FitInBtn);
    bar->addWidget(fitCaption);
    bar->addWidget(HealingBrushBtn);

    HealingBrushPanel = new QWidget(TopPanel);
    HealingBrushPanel->setFixedWidth(371);
    auto* healing = new QHBoxLayout(HealingBrushPanel);
    healing->setContentsMargins(0, 0, 0, 0);
    healing->addWidget(buildSizeControl(BrushSizeLabel, BrushSizeUpBtn, BrushSizeDwnBtn));
    healing->addWidget(caption(QStringLiteral("Brush size"), HealingBrushPanel));
    healing->addWidget(buildSizeControl(RangeSizeLabel, RangeSizeUpBtn, RangeSizeDwnBtn));
    healing->addWidget(caption(QStringLiteral("Range size"), HealingBrushPanel));
    UndoBtn = toolButton(QStringLiteral("Undo"), false, HealingBrushPanel);
    RedoBtn = toolButton(QStringLiteral("Redo"), false, HealingBrushPanel);
    RedoBtn->hide();
    healing->addWidget(UndoBtn);
    healing->addWidget(RedoBtn);
    HealingBrushPanel->hide();
    bar->addWidget(HealingBrushPanel);

    UnsharpPanel = new QWidget(TopPanel);
    UnsharpPanel->setFixedWidth(406);
    auto* unsharp = new QHBoxLayout(UnsharpPanel);
    unsharp->setContentsMargins(0, 0, 0, 0);
    unsharp->addWidget(caption(QStringLiteral("Unsharp mask"), UnsharpPanel));
    UnsharpComboBox = new QComboBox(UnsharpPanel);
    UnsharpComboBox->addItems({QStringLiteral("None"), QStringLiteral("Unsharp L1"), QStringLiteral("Unsharp L2"),
                               QStringLiteral("Unsharp L3")});
    unsharp->addWidget(UnsharpComboBox);
    PerfTouchCB = toolButton(QString(), true, UnsharpPanel);
    unsharp->addWidget(PerfTouchCB);
    unsharp->addWidget(caption(QStringLiteral("PerfectTouch"), UnsharpPanel));
    bar->addWidget(UnsharpPanel);
    bar->addStretch(1);

    connect(CompareCB, &QToolButton::clicked, this, [this] { guarded([this] { CompareCBClick(); }); });
    Label17->installEventFilter(this);
    connect(FitInBtn, &QToolButton::clicked, this, [this] { guarded([this] { FitInBtnClick(); }); });
    connect(RedoBtn, &QToolButton::clicked, this, [this] { guarded([this] { FitInBtnClick(); }); });
    connect(HealingBrushBtn, &QToolButton::clicked, this, [this] { guarded([this] { HealingBrushBtnClick(); }); });
    connect(BrushSizeUpBtn, &QToolButton::clicked, this, [this] { guarded([this] { BrushSizeChange(1); }); });
    connect(BrushSizeDwnBtn, &QToolButton::clicked, this, [this] { guarded([this] { BrushSizeChange(-1); }); });
    connect(RangeSizeUpBtn, &QToolButton::clicked, this, [this] { guarded([this] { RangeSizeChange(1); }); });
    connect(RangeSizeDwnBtn, &QToolButton::clicked, this, [this] { guarded([this] { RangeSizeChange(-1); }); });
    connect(UndoBtn, &QToolButton::clicked, this, [this] { guarded([this] { UndoBtnClick(); }); });
    connect(UnsharpComboBox, &QComboBox::activated, this, [this] { guarded([this] { UnsharpChange(); }); });
    connect(PerfTouchCB, &QToolButton::clicked, this, [this] { guarded([this] { UnsharpChange(); }); });
    return TopPanel;
}

template <typename Work>
void TAdjustFrame::guarded(Work work)
{
    try {
        work();
    } catch (const std::exception& error) {
        QMessageBox::critical(window(), QCoreApplication::applicationName(), QString::fromUtf8(error.what()));
    }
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
    if (IEVect->layers().count() > 1) {
        IEVect->layers().layer(TAdjustModule::kCursorLayer).visible = on;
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
    if (!OriginalIEVect->layers().isEmpty())
        Module->SetIntermediateImage(OriginalIEVect->layers().layer(0).bitmap);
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
    platform::LayerStack& layers = IEVect->layers();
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
        guarded([this] { CompareCBClick(); });
        return true;
    }
    if (watched != IEVect)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        guarded([&] { IEVectMouseDown(mouse->buttons(), mouse->position().toPoint()); });
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        guarded([&] { IEVectMouseMove(mouse->buttons(), mouse->position().toPoint()); });
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            IEVectKeyDown(key->key());
        return true;
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            IEVectKeyUP();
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

#include "engine/adjust/Adjust.Frame.h"

#include "engine/adjust/Adjust.Module.h"
#include "kit/Brisolt.Common.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "platform/views/LayerView.h"

#include "kit/Corvadine.Interceptors.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"
#include "kit/WrappingRow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <exception>

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 32;
// One wheel notch zooms by this factor.
constexpr double kWheelZoomStep = 1.25;
constexpr TColor kCaptionColour = 0xCDCDCD;
const QColor kDarkColour(0x43, 0x43, 0x43);
const QColor kBarColour(0x61, 0x61, 0x61);
// A command button on the bar: raised above it and captioned in white, as
// the kit's live buttons are (darker than the bar it looked sunk and unusable).
const QColor kCommandColour(0x7A, 0x7A, 0x7A);
const QColor kCommandHoverColour(0x8A, 0x8A, 0x8A);
// Room between the groups of the tool bar.
constexpr int kGroupGap = 10;
// The unsharp list: its closed box, and the arrow glyphs of its image list.
constexpr QSize kUnsharpListSize(120, 26);
constexpr int kTopBarRowHeight = 36;
constexpr QSize kListGlyphSize(16, 16);

// Shows the kit's pictures <name>-idle, -up and -down on a smart button.
void setPictures(TSmartButton* button, const QString& name, const QSize& size)
{
    button->SetPictureIdle(KitPicture(name + QStringLiteral("-idle"), size));
    button->SetPictureUp(KitPicture(name + QStringLiteral("-up"), size));
    button->SetPictureDown(KitPicture(name + QStringLiteral("-down"), size));
}

TSmartButton* pictureButton(const QString& name, const QSize& size, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    setPictures(button, name, size);
    return button;
}

// The kit's check box toggle; checked under the pointer it keeps its tick.
TSmartButton* checkButton(QWidget* parent)
{
    TSmartButton* button = pictureButton(QStringLiteral("check"), QSize(22, 30), parent);
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureUpUsedDown(KitPicture(QStringLiteral("check-up-down"), QSize(22, 30)));
    return button;
}

QPixmap plainPicture(const QColor& colour, const QSize& size)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// A captioned button drawn dark on the bar, lighter while pressed.
TSmartButton* captionButton(const QString& text, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    const QFont font = KitFontPx(TKitFace::kfSemilight, 13);
    const QSize size(QFontMetrics(font).horizontalAdvance(text) + 20, 30);
    button->SetPictureIdle(plainPicture(kCommandColour, size));
    button->SetPictureUp(plainPicture(kCommandHoverColour, size));
    button->SetPictureDown(plainPicture(kDarkColour, size));
    button->LabelInner()->SetAlignment(Qt::AlignCenter);
    button->SetLabelEnabledFont({font, Qt::white});
    button->SetLabelUpFont({font, Qt::white});
    button->SetLabelDownFont({font, Qt::white});
    button->SetCaption(text);
    button->ApplyBounds();
    return button;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return NewKitCaption(text, parent, KitFontPx(TKitFace::kfSemilight, 13), kCaptionColour);
}

// Widgets that stay side by side on the tool bar, moved into one holder.
QWidget* group(QWidget* parent, std::initializer_list<QWidget*> members)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* member : members) {
        member->setParent(holder);
        row->addWidget(member);
    }
    return holder;
}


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

QWidget* TAdjustFrame::buildSizeControl(QLabel*& value, TSmartButton*& up, TSmartButton*& down)
{
    auto* panel = new QWidget(HealingBrushPanel);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, kDarkColour);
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
    up = pictureButton(QStringLiteral("step-up"), QSize(19, 15), panel);
    up->SetTag(1);
    down = pictureButton(QStringLiteral("step-down"), QSize(19, 15), panel);
    down->SetTag(-1);
    arrows->addWidget(up);
    arrows->addWidget(down);
    layout->addLayout(arrows);
    return panel;
}

QWidget* TAdjustFrame::buildTopPanel()
{
    TopPanel = new QWidget(this);
    TopPanel->setAutoFillBackground(true);
    QPalette colours = TopPanel->palette();
    colours.setColor(QPalette::Window, kBarColour);
    TopPanel->setPalette(colours);
    // The bar's groups go on onto a second row where the centre is too
    // narrow for them side by side (a long language at a large screen scale).
    auto* bar = new TWrappingRow(TopPanel, kTopBarRowHeight, kGroupGap);
    bar->setContentsMargins(kGroupGap, 0, 0, 0);

    CompareCB = checkButton(TopPanel);
    Label17 = caption(tr("Compare original"), TopPanel);
    FitInBtn = pictureButton(QStringLiteral("fit"), QSize(30, 33), TopPanel);
    auto* fitCaption = caption(tr("Fit-in preview"), TopPanel);
    HealingBrushBtn = pictureButton(QStringLiteral("heal"), QSize(32, 30), TopPanel);
    HealingBrushBtn->SetStyle(TButtonStyle::bsCheck);
    HealingBrushBtn->setToolTip(tr("Healing brush"));
    CompareCB->setToolTip(Label17->text());
    FitInBtn->setToolTip(fitCaption->text());
    bar->addWidget(group(TopPanel, {CompareCB, Label17}));
    bar->addWidget(group(TopPanel, {FitInBtn, fitCaption}));

    // The brush's settings go on onto further rows of their own where the
    // bar is narrow.
    HealingBrushPanel = new QWidget(TopPanel);
    QWidget* brushSize = buildSizeControl(BrushSizeLabel, BrushSizeUpBtn, BrushSizeDwnBtn);
    QLabel* brushCaption = caption(tr("Brush size"), HealingBrushPanel);
    QWidget* brush = group(HealingBrushPanel, {brushSize, brushCaption});
    auto* healing = new TWrappingRow(HealingBrushPanel, kTopBarRowHeight, kGroupGap + brush->layout()->spacing());
    healing->setContentsMargins(0, 0, kGroupGap, 0);
    healing->addWidget(brush);
    QWidget* rangeSize = buildSizeControl(RangeSizeLabel, RangeSizeUpBtn, RangeSizeDwnBtn);
    QLabel* rangeCaption = caption(tr("Range size"), HealingBrushPanel);
    healing->addWidget(group(HealingBrushPanel, {rangeSize, rangeCaption}));
    for (TSmartButton* arrow : {BrushSizeUpBtn, BrushSizeDwnBtn})
        arrow->setToolTip(brushCaption->text());
    for (TSmartButton* arrow : {RangeSizeUpBtn, RangeSizeDwnBtn})
        arrow->setToolTip(rangeCaption->text());
    UndoBtn = captionButton(tr("Undo"), HealingBrushPanel);
    RedoBtn = captionButton(tr("Redo"), HealingBrushPanel);
    RedoBtn->hide();
    healing->addWidget(group(HealingBrushPanel, {UndoBtn, RedoBtn}));
    HealingBrushPanel->hide();
    bar->addWidget(group(TopPanel, {HealingBrushBtn, HealingBrushPanel}));

    buildUnsharpPanel(TopPanel);
    bar->addWidget(UnsharpPanel);

    const auto onClick = [this](TSmartButton* button, auto work) {
        button->OnClick = [this, work](QObject*) { RunGuarded([this, work] { (this->*work)(); }); };
    };
    onClick(CompareCB, &TAdjustFrame::CompareCBClick);
    Label17->installEventFilter(this);
    onClick(FitInBtn, &TAdjustFrame::FitInBtnClick);
    onClick(RedoBtn, &TAdjustFrame::FitInBtnClick);
    onClick(HealingBrushBtn, &TAdjustFrame::HealingBrushBtnClick);
    for (TSmartButton* arrow : {BrushSizeUpBtn, BrushSizeDwnBtn})
        arrow->OnClick = [this, arrow](QObject*) { RunGuarded([this, arrow] { BrushSizeChange(arrow->Tag()); }); };
    for (TSmartButton* arrow : {RangeSizeUpBtn, RangeSizeDwnBtn})
        arrow->OnClick = [this, arrow](QObject*) { RunGuarded([this, arrow] { RangeSizeChange(arrow->Tag()); }); };
    onClick(UndoBtn, &TAdjustFrame::UndoBtnClick);
    connect(UnsharpComboBox, &QComboBox::activated, this, Guarded([this] { UnsharpChange(); }));
    onClick(PerfTouchCB, &TAdjustFrame::UnsharpChange);
    return TopPanel;
}

// The unsharp level in the kit's combo box, in the dark colours of the bar,
// and the tone-correction toggle.
void TAdjustFrame::buildUnsharpPanel(QWidget* parent)
{
    UnsharpPanel = new QWidget(parent);
    QLabel* unsharpCaption = caption(tr("Unsharp mask"), UnsharpPanel);
    UnsharpComboBox = new TComboBox(UnsharpPanel);
    UnsharpComboBox->addItems({tr("None"), tr("Unsharp L1"), tr("Unsharp L2"), tr("Unsharp L3")});
    UnsharpComboBox->setFont(KitFontPx(TKitFace::kfRegular, 13));
    UnsharpComboBox->setFixedSize(kUnsharpListSize);
    UnsharpComboBox->SetImageList({KitPicture(QStringLiteral("combo-expand"), kListGlyphSize),
                                   KitPicture(QStringLiteral("combo-expand-over"), kListGlyphSize),
                                   KitPicture(QStringLiteral("combo-collapse"), kListGlyphSize)});
    UnsharpComboBox->FFontColor = 0xEBFFD7;
    UnsharpComboBox->FFontColorUp = 0xFFFFFF;
    UnsharpComboBox->FFontDDColor = 0xFFFFFF;
    UnsharpComboBox->FFontDDColorUP = 0xDAECCC;
    UnsharpComboBox->FDDbkColor = 0x434343;
    UnsharpComboBox->FDDhlColor = 0x616161;
    UnsharpComboBox->FCBColor = 0x434343;
    UnsharpComboBox->FCBColorUp = 0x434343;
    UnsharpComboBox->SetMaxCharVisible(10);
    UnsharpComboBox->setCurrentIndex(0);
    PerfTouchCB = checkButton(UnsharpPanel);
    QLabel* perfectTouch = caption(tr("PerfectTouch"), UnsharpPanel);
    PerfTouchCB->setToolTip(perfectTouch->text());
    // The tone correction goes on onto a row of its own where the bar is
    // narrow; side by side, the group gap and a spacing from the list.
    QWidget* level = group(UnsharpPanel, {unsharpCaption, UnsharpComboBox});
    QWidget* touch = group(UnsharpPanel, {PerfTouchCB, perfectTouch});
    auto* unsharp = new TWrappingRow(UnsharpPanel, kTopBarRowHeight, kGroupGap + level->layout()->spacing());
    unsharp->setContentsMargins(kGroupGap, 0, 0, 0);
    unsharp->addWidget(level);
    unsharp->addWidget(touch);
}

void TAdjustFrame::SetCompareOriginal(bool value)
{
    if (value == FCompareOriginal)
        return;
    FCompareOriginal = value;
    CompareCB->SetDown(value);
    Module->SetCompareImage(value);
}

void TAdjustFrame::Reset()
{
    UnsharpComboBox->setCurrentIndex(0);
    PerfTouchCB->SetDown(false);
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
    if (HealingBrushBtn->Down())
        IEVect->setCursor(Qt::PointingHandCursor);
    else
        IEVect->unsetCursor();
}

void TAdjustFrame::HealingBrushBtnClick()
{
    const bool on = HealingBrushBtn->Down();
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
    {
        WaitCursor wait;
        Module->ApplyUnsharpMask(OrdToEnum<TUnsharpMask>(std::max(0, UnsharpComboBox->currentIndex())),
                                 PerfTouchCB->Down());
    }
    emit unsharpChanged();
}

void TAdjustFrame::IEVectMouseDown(Qt::MouseButtons buttons, const QPoint& at)
{
    FPanFrom = at;
    if (HealingBrushBtn->Down() && !FKeySpaceDown && (buttons & Qt::LeftButton))
        Module->InPaintBrush(at.x(), at.y());
}

void TAdjustFrame::IEVectMouseMove(Qt::MouseButtons buttons, const QPoint& at)
{
    if (FMouseInteraction == TMouseInteraction::miScroll && (buttons & Qt::LeftButton)) {
        pan(at);
        return;
    }
    platform::LayerStack& layers = Module->Layers();
    if (!HealingBrushBtn->Down()) {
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

#include "engine/layout/Layout.Frame.h"

#include "engine/layout/Layout.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "kit/WrappingRow.h"
#include "platform/views/LayerInteraction.h"
#include "platform/views/LayerView.h"
#include "platform/views/SheetRuler.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <initializer_list>

namespace {

const QColor kGray(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kTopPanelColour(0x61, 0x61, 0x61);
constexpr TColor kCaptionColour = 0xCDCDCD;
constexpr int kRulerThickness = 38;
constexpr int kCornerSize = 40;
constexpr int kSideMargin = 10;
// The tool bar: the height of a row, the room inside a group and between groups.
constexpr int kTopPanelRowHeight = 36;
constexpr int kMemberGap = 6;
constexpr int kGroupGap = kMemberGap + 30;
// Below half size the rulers mark fewer, wider steps.
constexpr double kSmallZoom = 0.5;

QLabel* caption(const QString& text, QWidget* parent)
{
    return NewKitCaption(text, parent, KitFontPx(TKitFace::kfSemilight, 13), kCaptionColour);
}

QWidget* panel(const QColor& colour, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    return widget;
}

platform::SheetRuler* ruler(platform::SheetRuler::Direction direction, QWidget* parent)
{
    auto* ruler = new platform::SheetRuler(direction, parent);
    ruler->setBackgroundColor(kGray);
    ruler->setRulerColor(kGray);
    ruler->setMarkColor(Qt::white);
    ruler->setMaxGripHeight(15);
    QFont font = KitFormFont();
    font.setPixelSize(13);
    ruler->setFont(font);
    ruler->setDotPerUnit(1);
    ruler->setFrequency(10);
    ruler->setLabelFrequency(100);
    return ruler;
}

// Widgets that stay side by side on the tool bar, moved into one holder.
QWidget* group(QWidget* parent, std::initializer_list<QWidget*> members)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kMemberGap);
    for (QWidget* member : members) {
        member->setParent(holder);
        row->addWidget(member);
    }
    return holder;
}

void setPictures(TSmartButton* button, const QString& name, const QSize& size)
{
    button->SetPictureIdle(KitPicture(name + QStringLiteral("-idle"), size));
    button->SetPictureUp(KitPicture(name + QStringLiteral("-up"), size));
    button->SetPictureDown(KitPicture(name + QStringLiteral("-down"), size));
}

} // namespace

TLayoutFrame::TLayoutFrame(QWidget* AOwner, const SettingsSource& settings) : QWidget(AOwner)
{
    resize(657, 755);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kGray);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addWidget(buildSheetArea(), 1);

    Module = new TLayoutModule(platform::Database(), this, settings);
    Module->SetIEnVect(LayoutIEVect);

    connect(LayoutIEVect, &platform::LayerView::viewChanged, this,
            [this](int changeCode) { RunGuarded([&] { LayoutIEVectViewChange(changeCode); }); });
    connect(LayoutInteraction, &platform::LayerInteraction::layerNotified, this,
            [this](int layer) { RunGuarded([&] { LayoutIEVectLayerNotify(layer); }); });
    ArrangeManuallyCB->OnClick = [this](QObject*) { RunGuarded([this] { ArrangeManuallyCBClick(); }); };
    FitInBtn->OnClick = [this](QObject*) { RunGuarded([this] { FitInBtnClick(); }); };
}

TLayoutFrame::~TLayoutFrame() = default;

QWidget* TLayoutFrame::buildTopPanel()
{
    TopPanel = panel(kTopPanelColour, this);
    // The two groups go on onto a second row where the centre is too narrow
    // for them side by side (a long language at a large screen scale).
    auto* bar = new TWrappingRow(TopPanel, kTopPanelRowHeight, kGroupGap);
    bar->setContentsMargins(50, 0, 0, 0);

    ArrangeManuallyCB = new TSmartButton(TopPanel);
    ArrangeManuallyCB->SetStyle(TButtonStyle::bsCheck);
    setPictures(ArrangeManuallyCB, QStringLiteral("check"), QSize(22, 30));
    ArrangeManuallyCB->SetPictureUpUsedDown(KitPicture(QStringLiteral("check-up-down"), QSize(22, 30)));
    Label17 = caption(tr("Arrange manually"), TopPanel);
    FitInBtn = new TSmartButton(TopPanel);
    setPictures(FitInBtn, QStringLiteral("fit"), QSize(30, 33));
    Label1 = caption(tr("Fit-in preview"), TopPanel);

    ArrangeManuallyCB->setToolTip(Label17->text());
    FitInBtn->setToolTip(Label1->text());
    bar->addWidget(group(TopPanel, {ArrangeManuallyCB, Label17}));
    bar->addWidget(group(TopPanel, {FitInBtn, Label1}));
    return TopPanel;
}

// The rulers meet the view exactly: the horizontal one starts above the view's
// left edge and the vertical one beside its top edge, so that a ruler position
// and a view position are the same pixel.
QWidget* TLayoutFrame::buildSheetArea()
{
    auto* area = new QWidget(this);
    auto* rows = new QVBoxLayout(area);
    rows->setContentsMargins(kSideMargin, 0, kSideMargin, kSideMargin);
    rows->setSpacing(0);

    Panel1 = panel(kSilver, area);
    Panel1->setFixedHeight(kRulerThickness);
    auto* top = new QHBoxLayout(Panel1);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    Panel2 = panel(kGray, Panel1);
    Panel2->setFixedWidth(kCornerSize);
    HorizRuler = ruler(platform::SheetRuler::Direction::Horizontal, Panel1);
    top->addWidget(Panel2);
    top->addWidget(HorizRuler, 1);
    rows->addWidget(Panel1);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    Panel3 = panel(kSilver, area);
    Panel3->setFixedWidth(kCornerSize);
    auto* side = new QVBoxLayout(Panel3);
    side->setContentsMargins(0, 0, 0, 0);
    VertRuler = ruler(platform::SheetRuler::Direction::Vertical, Panel3);
    side->addWidget(VertRuler);
    LayoutIEVect = new platform::LayerView(area);
    LayoutIEVect->setBackgroundColor(kGray);
    LayoutIEVect->setMouseTracking(true);
    LayoutInteraction = new platform::LayerInteraction(LayoutIEVect);
    LayoutInteraction->setActions(platform::LayerAction::Zoom);
    LayoutInteraction->setRaiseMovedLayers(true);
    // Installed after the interaction, so this filter sees the pointer first.
    LayoutIEVect->installEventFilter(this);
    body->addWidget(Panel3);
    body->addWidget(LayoutIEVect, 1);
    rows->addLayout(body, 1);
    return area;
}

void TLayoutFrame::Print()
{
    Module->Print();
}

void TLayoutFrame::ArrangeManuallyCBClick()
{
    if (ArrangeManuallyCB->Down()) {
        LayoutInteraction->setActions(platform::LayerAction::MoveLayers);
        return;
    }
    LayoutInteraction->setActions(platform::LayerAction::Zoom);
    Module->UpdateAll();
}

void TLayoutFrame::FitInBtnClick()
{
    LayoutIEVect->fit();
    LayoutIEVect->refresh();
}

// Only the label strip (the last layer) may be turned, and only while the
// copies are arranged by hand.
void TLayoutFrame::LayoutIEVectLayerNotify(int layer)
{
    // A copy moved by hand rises above its neighbours, but stays under the label strip.
    LayoutInteraction->setRaiseMovedLayers(true, Module->LabelBoxEnabled() ? 1 : 0);
    if (!Module->LabelBoxEnabled() || !ArrangeManuallyCB->Down())
        return;
    if (layer == LayoutIEVect->layers().count() - 1)
        LayoutInteraction->setActions(platform::LayerAction::MoveLayers | platform::LayerAction::RotateLayers);
    else
        LayoutInteraction->setActions(platform::LayerAction::MoveLayers);
}

void TLayoutFrame::LayoutIEVectMouseMove(const QPoint& pointer)
{
    if (!(m_dpi > 0))
        return; // no view change yet: the unit's scale is unknown
    HorizRuler->setGripPos(LayoutIEVect->xScr2Bmp(pointer.x()) / m_dpi);
    VertRuler->setGripPos(LayoutIEVect->yScr2Bmp(pointer.y()) / m_dpi);
}

void TLayoutFrame::LayoutIEVectMouseLeave()
{
}

void TLayoutFrame::LayoutIEVectViewChange(int changeCode)
{
    const double zoom = LayoutIEVect->zoom();
    const bool small = !(zoom >= kSmallZoom);
    const int dpi = Module->Dpi();
    switch (Module->UoM()) {
    case TUnitOfMeasure::uomMM:
        m_dpi = dpi / 25.4;
        for (platform::SheetRuler* ruler : {HorizRuler, VertRuler}) {
            ruler->setDotPerUnit(zoom * m_dpi);
            ruler->setFrequency(small ? 2.5 : 1);
            ruler->setLabelFrequency(small ? 20 : 5);
        }
        break;
    case TUnitOfMeasure::uomInch:
        m_dpi = dpi;
        // A tick every 10 screen pixels and a value every 100, whatever the zoom.
        for (platform::SheetRuler* ruler : {HorizRuler, VertRuler}) {
            ruler->setDotPerUnit(zoom * dpi);
            ruler->setFrequency(10 / ruler->dotPerUnit());
            ruler->setLabelFrequency(100 / ruler->dotPerUnit());
        }
        break;
    case TUnitOfMeasure::uomPixel:
        m_dpi = 1;
        for (platform::SheetRuler* ruler : {HorizRuler, VertRuler}) {
            ruler->setDotPerUnit(zoom);
            ruler->setFrequency(small ? 25 : 10);
        }
        HorizRuler->setLabelFrequency(50);
        VertRuler->setLabelFrequency(small ? 100 : 50);
        break;
    default:
        break;
    }
    // The view's canvas origin on the screen is the centring offset minus the
    // scrolled-away part; each axis has one or the other.
    const QPointF origin = LayoutIEVect->bitmapToScreen(QPointF(0, 0));
    if (m_dpi > 0 && zoom > 0) {
        HorizRuler->setViewPos(std::max(-origin.x(), 0.0) / zoom / m_dpi);
        VertRuler->setViewPos(std::max(-origin.y(), 0.0) / zoom / m_dpi);
    }
    if (changeCode == 1) {
        HorizRuler->setOffset(std::max(origin.x(), 0.0));
        VertRuler->setOffset(std::max(origin.y(), 0.0));
    }
}

bool TLayoutFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LayoutIEVect) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
            RunGuarded([&] { LayoutIEVectMouseMove(pointer); });
        } else if (event->type() == QEvent::Leave) {
            RunGuarded([this] { LayoutIEVectMouseLeave(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

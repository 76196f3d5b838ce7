/*
 * Builds the adjust step: an adjust frame fills the centre area and a right-hand menu of six
 * folding panels fills the column, and their controls are wired to the frame's adjust module. Two
 * static tables (AdjustBars and FoldingPanels) name the page's member fields through pointers to
 * members. Building, settings, folding and resetting all loop over these same tables, so a control
 * added to a table is handled everywhere. Clicking a panel header leaves at most that panel open.
 * The sharpening state lives only in the module, and ShowUnsharp copies it into this page's
 * controls and the frame's. Enter loads the crop step's images into the module, and
 * ReturnPictureTo hands the adjusted picture back.
 */
#include "app/workarea/Brisolt.AdjustPage.h"

#include "app/workarea/Brisolt.BackgroundWizard.h"
#include "app/workarea/Brisolt.PageHost.h"
#include "engine/crop/ID.Module.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Handoff.h"
#include "engine/adjust/Adjust.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"
#include "platform/views/HistogramBox.h"
#include "platform/views/LayerView.h"
#include "platform/views/RulerBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

using BS = TBackgndStep;

constexpr TColor kPanelColor = 0xC9C9C9;
// The header colour is used for the idle and pressed tiles, and the hover colour for the raised
// ones.
constexpr TColor kHeaderColor = 0x5B4E7A;
constexpr TColor kHeaderHoverColor = 0x6B5E8A;
// The menu's width and a folded panel's height (its header alone).
constexpr int kRightMenuWidth = 335;
// Serves both as a header's fixed height and as the whole height of a folded panel in
// SetPanelOpen.
constexpr int kMenuHeaderHeight = 36;
// A folding panel's unfolded height.
constexpr const char* kPanelHeightProperty = "Tag";

// The header bar of a folding panel: "LevelsPanel" has "LevelsHeaderPanel".
QString HeaderNameOf(const QString& panelName)
{
    // The suffix is matched without regard to case, so "BrigContrpanel" gives
    // "BrigContrHeaderPanel", and "BackgndPanel" gives the "BackgndHeaderPanel" that BuildMenu
    // looks up by name.
    QString stem = panelName;
    if (stem.endsWith(QStringLiteral("panel"), Qt::CaseInsensitive))
        stem.chop(5);
    return stem + QStringLiteral("HeaderPanel");
}

// A label that reports clicks.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Counts only a left-button release inside the label, so a press that is dragged off and
        // released outside does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            RunGuarded(onClick);
        QLabel::mouseReleaseEvent(event);
    }
};


} // namespace

// ---- The adjust bars ----

// Every colour bar of the panels: its range, the module value it drives and
// the names of its controls.
const std::vector<TAdjustPage::TAdjustBar>& TAdjustPage::AdjustBars()
{
    // The order is part of the contract. Indexes 0–2 belong to the Hue/Saturation panel, 3–5 to
    // Color balance and 6–7 to Brightness/Contrast, as BuildMenu passes these ranges to
    // BuildBarsBody and ResetBars. Captions are only marked for translation here; tr() is applied
    // when the labels are built.
    static const std::vector<TAdjustBar> bars = {
        {&TAdjustPage::HueTrackBar, &TAdjustPage::HueValueLabel, QT_TR_NOOP("Hue"), -180, 180,
         &TAdjustModule::SetHue, "HueTrackBar", "HueValueLabel", "DecHueValue", "IncHueValue"},
        {&TAdjustPage::SatTrackBar, &TAdjustPage::SatValueLabel, QT_TR_NOOP("Saturation"), -100, 100,
         &TAdjustModule::SetSaturation, "SatTrackBar", "SatValueLabel", "DecSatValue", "IncSatValue"},
        {&TAdjustPage::LightnessTrackBar, &TAdjustPage::LightnessValueLabel, QT_TR_NOOP("Lightness"), -100, 100,
         &TAdjustModule::SetLightness, "LightnessTrackBar", "LightnessValueLabel", "DecLightnessBtn",
         "IncLightnessBtn"},
        {&TAdjustPage::CRTrackBar, &TAdjustPage::CRValueLabel, QT_TR_NOOP("Cyan / Red"), -100, 100,
         &TAdjustModule::SetCyan, "CRTrackBar", "CRValueLabel", "DecCRValue", "IncCRValue"},
        {&TAdjustPage::MGTrackBar, &TAdjustPage::MGValueLabel, QT_TR_NOOP("Magenta / Green"), -100, 100,
         &TAdjustModule::SetMagenta, "MGTrackBar", "MGValueLabel", "DecMGValue", "IncMGValue"},
        {&TAdjustPage::YBTrackBar, &TAdjustPage::YBValueLabel, QT_TR_NOOP("Yellow / Blue"), -100, 100,
         &TAdjustModule::SetYellow, "YBTrackBar", "YBValueLabel", "DecYBValue", "IncYBValue"},
        {&TAdjustPage::BrigTrackBar, &TAdjustPage::BrigValueLabel, QT_TR_NOOP("Brightness"), -127, 127,
         &TAdjustModule::SetBrightness, "BrigTrackBar", "BrigValueLabel", "DecBrigValue", "IncBrigValue"},
        {&TAdjustPage::ContrTrackBar, &TAdjustPage::ContrValueLabel, QT_TR_NOOP("Contrast"), -127, 127,
         &TAdjustModule::SetContrast, "ContrTrackBar", "ContrValueLabel", "DecContrValue", "IncContrValue"},
    };
    return bars;
}

// The six folding panels in their order on the menu, with their unfolded heights.
const std::vector<TAdjustPage::TFoldingPanel>& TAdjustPage::FoldingPanels()
{
    // The heights are the unfolded fixed heights that BuildFoldingPanel stores in the panel's
    // "Tag" property for SetPanelOpen.
    static const std::vector<TFoldingPanel> panels = {
        {&TAdjustPage::LevelsPanel, &TAdjustPage::LevelsBtn, QT_TR_NOOP("Levels"), 327, "LevelsPanel", "LevelsBtn"},
        {&TAdjustPage::HslPanel, &TAdjustPage::HslBtn, QT_TR_NOOP("Hue/Saturation"), 174, "HslPanel", "HslBtn"},
        {&TAdjustPage::ColorBalancePanel, &TAdjustPage::ColorBalanceBtn, QT_TR_NOOP("Color balance"), 180,
         "ColorBalancePanel", "ColorBalanceBtn"},
        {&TAdjustPage::BrigContrpanel, &TAdjustPage::BrigContrBtn, QT_TR_NOOP("Brightness/Contrast"), 136,
         "BrigContrpanel", "BrigContrBtn"},
        {&TAdjustPage::ImprovePanel, &TAdjustPage::ImproveBtn, QT_TR_NOOP("Picture improve"), 155, "ImprovePanel",
         "ImproveBtn"},
        {&TAdjustPage::BackgndPanel, &TAdjustPage::BackgndBtn, QT_TR_NOOP("Background"), 474, "BackgndPanel",
         "BackgndBtn"},
    };
    return panels;
}

// ---- Building the page ----

TAdjustPage::TAdjustPage(TBrisoltPageHost& host, QWidget* column, QWidget* centre)
    : QWidget(column), FHost(host)
{
    setObjectName(QStringLiteral("AdjustPage"));
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    auto* centreFill = new QVBoxLayout(centre);
    centreFill->setContentsMargins(0, 0, 0, 0);
    // The frame is created before BuildMenu, because the background wizard built inside the menu
    // takes a reference to it.
    FAdjustFrame1 = new TAdjustFrame(centre);
    FAdjustFrame1->setObjectName(QStringLiteral("AdjustFrame1"));
    centreFill->addWidget(FAdjustFrame1);
    // A change of sharpening made in the frame is mirrored into this page's combo box and check
    // button.
    connect(FAdjustFrame1, &TAdjustFrame::unsharpChanged, this, [this] { ShowUnsharp(); });
    FTopOverlay = new TOverlayForm;
    ShowCover(FTopOverlay, FAdjustFrame1->TopPanel, QRect(), false);
    BuildMenu(this);
    // Applied after BuildMenu, since it sets bars and header buttons that the menu creates.
    // Setting a bar fires its valueChanged handler.
    ApplyAdjustSettings(FHost.Settings().Adjust);
    // Opens each panel whose header button the settings left pressed.
    OpenSavedAdjustPanels();
    // Built into a work area already on screen: shown at once, not at the next turn of the event loop.
    show();
    FAdjustFrame1->show();
}

TAdjustPage::~TAdjustPage() = default;

void TAdjustPage::Enter(TIDModule& crop)
{
    FAdjustFrame1->OriginalIEVect->hide();
    TAdjustModule* adjust = FAdjustFrame1->Module;
    // The module takes the crop step's intermediate and original images.
    adjust->AddImage(crop.IntermediateImage(), crop.OriginalImage());
    ConnectAdjustDisplays();
    adjust->InitilizeFilters();
    // Brings the controls in line with the module's sharpening state after the images are loaded.
    ShowUnsharp();
}

void TAdjustPage::Reset()
{
    FAdjustFrame1->Reset();
}

bool TAdjustPage::PictureChanged() const
{
    // False while the frame has no module.
    return FAdjustFrame1->Module && FAdjustFrame1->Module->UpdateNecessary();
}

void TAdjustPage::ReturnPictureTo(TIDModule& crop)
{
    ReturnAdjustedPicture(*FAdjustFrame1->Module, crop);
}

void TAdjustPage::BuildMenu(QWidget* holder)
{
    auto* fill = new QVBoxLayout(holder);
    fill->setContentsMargins(0, 0, 0, 0);
    MenuScrollBox = new QScrollArea(holder);
    MenuScrollBox->setObjectName(QStringLiteral("MenuScrollBox"));
    MenuScrollBox->setFrameShape(QFrame::NoFrame);
    // What cannot narrow in a narrow column scrolls sideways rather than being cut.
    MenuScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MenuScrollBox->setWidgetResizable(true);
    // The menu keeps a fixed width; a narrower column scrolls rather than squeezing the panels.
    MenuScrollBox->setFixedWidth(kRightMenuWidth);
    fill->addWidget(MenuScrollBox, 0, Qt::AlignLeft);

    auto* menu = new QWidget(MenuScrollBox);
    SetKitBackground(menu, kPanelColor);
    auto* column = new QVBoxLayout(menu);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    for (const TFoldingPanel& spec : FoldingPanels()) {
        QWidget* body = BuildFoldingPanel(menu, spec);
        // Chosen by comparing pointers to members. Any panel that none of the tests match gets the
        // background wizard, which in the table's order is the last one.
        if (spec.Panel == &TAdjustPage::LevelsPanel)
            BuildLevelsBody(body);
        else if (spec.Panel == &TAdjustPage::HslPanel)
            BuildBarsBody(body, 0, 3, ResetHueSatBtn, "ResetHueSatBtn");
        else if (spec.Panel == &TAdjustPage::ColorBalancePanel)
            BuildBarsBody(body, 3, 6, ResetColorBalanceBtn, "ResetColorBalanceBtn");
        else if (spec.Panel == &TAdjustPage::BrigContrpanel)
            BuildBarsBody(body, 6, 8, ResetBrigContrBtn, "ResetBrigContrBtn");
        else if (spec.Panel == &TAdjustPage::ImprovePanel)
            BuildImproveBody(body);
        else
            BuildBackgroundWizard(body);
        // this->*spec.Panel has just been filled by BuildFoldingPanel.
        column->addWidget(this->*spec.Panel);
    }
    column->addStretch(1);
    MenuScrollBox->setWidget(menu);
    // Found by the name that HeaderNameOf gives, and kept for CoverForWizard.
    BackgndHeaderPanel = BackgndPanel->findChild<QWidget*>(QStringLiteral("BackgndHeaderPanel"));
    // All panels start folded; OpenSavedAdjustPanels later opens the saved ones.
    for (const TFoldingPanel& spec : FoldingPanels())
        SetPanelOpen(this->*spec.Panel, false);
}

// A panel with its header bar; returns the body under the header.
QWidget* TAdjustPage::BuildFoldingPanel(QWidget* menu, const TFoldingPanel& spec)
{
    // A reference to the member field, so the assignment below fills the page's own pointer.
    QWidget*& panel = this->*spec.Panel;
    panel = new QWidget(menu);
    panel->setObjectName(QLatin1String(spec.PanelName));
    SetKitBackground(panel, kPanelColor);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* header = new QWidget(panel);
    header->setObjectName(HeaderNameOf(QLatin1String(spec.PanelName)));
    header->setFixedHeight(kMenuHeaderHeight);
    SetKitBackground(header, kHeaderColor);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 8, 0);
    // No gap beside the caption's tile (it has the header's colour): a long
    // "Reset" caption then still fits the menu's width.
    headerRow->setSpacing(0);
    TSmartButton*& button = this->*spec.Button;
    button = new TSmartButton(header);
    button->setObjectName(QLatin1String(spec.ButtonName));
    button->SetStyle(TButtonStyle::bsCheck);
    // The menu's scroll bar, when the open panels are taller than the column,
    // takes its width from the headers: the caption's tile leaves it room.
    const int scrollBar = MenuScrollBox->verticalScrollBar()->sizeHint().width();
    // For example, with a 17-pixel scroll bar each header tile is 335 − 100 − 17 = 218 wide and 36
    // high, which leaves room for the Reset button on the right.
    const QSize size(kRightMenuWidth - 100 - scrollBar, kMenuHeaderHeight);
    button->SetPictureIdle(KitFlatTile(size, kHeaderColor));
    button->SetPictureUp(KitFlatTile(size, kHeaderHoverColor));
    button->SetPictureDown(KitFlatTile(size, kHeaderColor));
    button->SetPictureUpUsedDown(KitFlatTile(size, kHeaderHoverColor));
    button->SetCaption(tr(spec.Caption));
    button->setFixedSize(size);
    button->LabelInner()->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    button->SetLabelEnabledFont({KitFontPx(TKitFace::kfSemibold, 15), Qt::white});
    button->SetLabelDownFont({KitFontPx(TKitFace::kfSemibold, 15), QColor(0xFF, 0xE4, 0x00)});
    button->setCursor(Qt::PointingHandCursor);
    // Every header button shares PanelOpenCloseChange, which tells them apart by the sender.
    button->OnClick = [this](QObject* sender) { RunGuarded([this, sender] { PanelOpenCloseChange(sender); }); };
    button->SetPadding({12, 0, 0, 0});
    headerRow->addWidget(button);
    headerRow->addStretch(1);
    rows->addWidget(header);

    auto* body = new QWidget(panel);
    body->setObjectName(QLatin1String(spec.PanelName) + QStringLiteral("Body"));
    rows->addWidget(body, 1);
    // The unfolded height is stored on the panel itself; panels without it are ignored by
    // SetPanelOpen.
    panel->setProperty(kPanelHeightProperty, spec.Height);
    return body;
}

// A reset button at the right of a panel's header.
TButton* TAdjustPage::AddHeaderReset(QWidget* body, const char* name)
{
    // The body's parent is the panel, and the header is found among its direct children by the
    // name HeaderNameOf derives from the panel's name.
    QWidget* panel = body->parentWidget();
    auto* header = panel->findChild<QWidget*>(HeaderNameOf(panel->objectName()), Qt::FindDirectChildrenOnly);
    auto* reset = SmallButton(tr("Reset"), header, name, 56);
    // Added after the header's stretch, so the button sits at the header's right end.
    static_cast<QHBoxLayout*>(header->layout())->addWidget(reset);
    return reset;
}

void TAdjustPage::BuildBarsBody(QWidget* body, int first, int last, TButton*& reset, const char* resetName)
{
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(2);
    const std::vector<TAdjustBar>& bars = AdjustBars();
    for (int i = first; i < last; ++i) {
        const TAdjustBar& spec = bars[size_t(i)];
        // Each bar uses two grid rows, one for the caption and value and one for −, bar and +. For
        // example, in Color balance (first = 3), bar 4 takes rows 2 and 3.
        const int row = (i - first) * 2;
        grid->addWidget(Label(tr(spec.Caption), body), row, 0, 1, 3);
        QLabel*& value = this->*spec.Label;
        value = Label(QString::number(0), body, 13, TKitFace::kfSemibold);
        value->setObjectName(QLatin1String(spec.LabelName));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 3);
        TTrackBar*& bar = this->*spec.Bar;
        bar = new TTrackBar(body);
        bar->setObjectName(QLatin1String(spec.BarName));
        bar->setRange(spec.Minimum, spec.Maximum);
        bar->setValue(0);
        TButton* dec = SmallButton(QStringLiteral("\u2212"), body, spec.DecName);
        TButton* inc = SmallButton(QStringLiteral("+"), body, spec.IncName);
        grid->addWidget(dec, row + 1, 0);
        grid->addWidget(bar, row + 1, 1, 1, 2);
        grid->addWidget(inc, row + 1, 3, Qt::AlignRight);
        const auto setter = spec.Setter;
        // Every change of value, whether by dragging, by the step buttons, by a reset or by loaded
        // settings, goes through AdjustBarChange to the module and the value label.
        connect(bar, &QSlider::valueChanged, this, Guarded([this, bar, value, setter] {
            AdjustBarChange(bar, value, setter);
        }));
        connect(dec, &QPushButton::clicked, this, Guarded([bar] { StepSlider(bar, -1); }));
        connect(inc, &QPushButton::clicked, this, Guarded([bar] { StepSlider(bar, 1); }));
    }
    grid->setColumnStretch(1, 1);
    // Stretches the row just below the last bar, so the bars stay at the top of the panel.
    grid->setRowStretch((last - first) * 2, 1);
    reset = AddHeaderReset(body, resetName);
    connect(reset, &QPushButton::clicked, this, Guarded([this, first, last] { ResetBars(first, last); }));
}

void TAdjustPage::BuildLevelsBody(QWidget* body)
{
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(12, 8, 12, 8);
    rows->setSpacing(2);
    // The histogram is inset by a grip's half-width on each side so that its span lines up with
    // the ruler's range.
    const int margin = platform::RulerBox::kGripHalfWidth;
    const auto ruler = [&](const char* name) {
        auto* box = new platform::RulerBox(body);
        box->setObjectName(QLatin1String(name));
        box->setFixedHeight(22);
        box->setRange(0, 255);
        // Grip 1 starts at the top of the 0–255 range.
        box->setGripCount(2);
        box->setGripPos(1, 255);
        box->setFitInView(true);
        box->setBackgroundColor(TColorToQColor(kPanelColor));
        box->setRulerColor(QColor(0x50, 0x50, 0x50));
        return box;
    };
    // Adds a row with the low value at the left and the high value at the right, filling the given
    // label pointers.
    const auto values = [&](QLabel*& low, QLabel*& high, const char* lowName, const char* highName) {
        auto* line = new QHBoxLayout;
        low = Label(QStringLiteral("0"), body);
        high = Label(QStringLiteral("255"), body);
        low->setObjectName(QLatin1String(lowName));
        high->setObjectName(QLatin1String(highName));
        line->addWidget(low);
        line->addStretch(1);
        line->addWidget(high);
        rows->addLayout(line);
    };

    rows->addWidget(Label(tr("Gray levels"), body));
    HistogramBox1 = new platform::HistogramBox(body);
    HistogramBox1->setObjectName(QStringLiteral("HistogramBox1"));
    HistogramBox1->setFixedHeight(120);
    HistogramBox1->setContentsMargins(margin, 0, margin, 0);
    HistogramBox1->setScale(platform::HistogramBox::Scale::LinearClipped);
    rows->addWidget(HistogramBox1);
    HistogramRulerBox = ruler("HistogramRulerBox");
    rows->addWidget(HistogramRulerBox);
    values(HistogramMinValueLabel, HistogramMaxValueLabel, "HistogramMinValueLabel", "HistogramMaxValueLabel");

    rows->addSpacing(10);
    rows->addWidget(Label(tr("Output levels"), body));
    GradientRulerBox = ruler("GradientRulerBox");
    GradientRulerBox->setFixedHeight(34);
    GradientRulerBox->setGradient(Qt::black, Qt::white);
    rows->addWidget(GradientRulerBox);
    values(GradientMinValueLabel, GradientMaxValueLabel, "GradientMinValueLabel", "GradientMaxValueLabel");
    rows->addStretch(1);

    connect(HistogramRulerBox, &platform::RulerBox::gripMoved, this,
            Guarded([this](int grip) { HistogramRulerBoxRulerPosChange(grip); }));
    connect(GradientRulerBox, &platform::RulerBox::gripMoved, this,
            Guarded([this](int grip) { GradientRulerBoxRulerPosChange(grip); }));
}

void TAdjustPage::BuildImproveBody(QWidget* body)
{
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(Label(tr("Unsharp mask"), body), 0, 0, 1, 3);
    UnsharpPrevBtn = SmallButton(QStringLiteral("\u25C0"), body, "UnsharpPrevBtn");
    UnsharpNextBtn = SmallButton(QStringLiteral("\u25B6"), body, "UnsharpNextBtn");
    UnsharpComboBox = new TComboBox(body);
    UnsharpComboBox->setObjectName(QStringLiteral("UnsharpComboBox"));
    // The item order has to follow the TUnsharpMask ordinals, because the index is turned into the
    // enum with OrdToEnum, and ShowUnsharp turns it back.
    UnsharpComboBox->addItems({tr("None"), tr("Unsharp L1"), tr("Unsharp L2"), tr("Unsharp L3")});
    UnsharpComboBox->setFixedHeight(28);
    grid->addWidget(UnsharpPrevBtn, 1, 0);
    grid->addWidget(UnsharpComboBox, 1, 1);
    grid->addWidget(UnsharpNextBtn, 1, 2);
    grid->addWidget(Label(tr("PerfectTouch"), body), 2, 0, 1, 3);
    PerfTouchCB = new TSmartButton(body);
    PerfTouchCB->setObjectName(QStringLiteral("PerfTouchCB"));
    PerfTouchCB->SetStyle(TButtonStyle::bsCheck);
    PerfTouchCB->SetCaption(QStringLiteral("\u2713"));
    PerfTouchCB->setFixedSize(26, 24);
    PerfTouchCB->LabelInner()->setAlignment(Qt::AlignCenter);
    SetKitBackground(PerfTouchCB, 0xD8D8D8);
    auto* label = new ClickLabel(tr("Not applied"), body);
    label->setObjectName(QStringLiteral("PerfTouchLabel"));
    label->setCursor(Qt::PointingHandCursor);
    label->onClick = [this] { PerfTouchLabelClick(); };
    PerfTouchLabel = label;
    grid->addWidget(PerfTouchCB, 3, 0);
    grid->addWidget(PerfTouchLabel, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    ImproveResetBtn = AddHeaderReset(body, "ImproveResetBtn");

    connect(UnsharpComboBox, &QComboBox::currentIndexChanged, this,
            Guarded([this](int index) { UnsharpComboBoxChange(index); }));
    connect(UnsharpPrevBtn, &QPushButton::clicked, this, Guarded([this] { UnsharpBtnClick(-1); }));
    connect(UnsharpNextBtn, &QPushButton::clicked, this, Guarded([this] { UnsharpBtnClick(1); }));
    // The check button's own click state is read back in PerfTouchCBClick.
    PerfTouchCB->OnClick = [this](QObject*) { RunGuarded([this] { PerfTouchCBClick(); }); };
    connect(ImproveResetBtn, &QPushButton::clicked, this, Guarded([this] { ImproveResetBtnClick(); }));
}

void TAdjustPage::BuildBackgroundWizard(QWidget* body)
{
    // The wizard receives the host, its panel body, the adjust frame, and the Reset button that is
    // placed in the Background header.
    FBackground = new TBackgroundWizard(FHost, body, *FAdjustFrame1, AddHeaderReset(body, "BackgndResetBtn"));
    FBackground->OnRunningChange = [this](bool running) { CoverForWizard(running); };
}

// While the wizard runs, the adjust view's tool bar and the other panels are
// covered and locked, and through the work area the picture sources and the
// right column down to the Background panel's header.
void TAdjustPage::CoverForWizard(bool Running)
{
    // Only the top panel gets an overlay, sized to its current rectangle; the remaining parts are
    // disabled below.
    ShowCover(FTopOverlay, FAdjustFrame1->TopPanel, FAdjustFrame1->TopPanel->rect(), Running);
    FHost.CoverOtherSteps(Running, BackgndHeaderPanel);
    for (QWidget* part : {FAdjustFrame1->TopPanel, LevelsPanel, BrigContrpanel, ColorBalancePanel, HslPanel,
                          ImprovePanel, BackgndHeaderPanel})
        part->setEnabled(!Running);
}

// ---- Settings ----

void TAdjustPage::ApplyAdjustSettings(const TAdjustPanelSettings& settings)
{
    // Kept whole, so fields this page does not show come back unchanged from AdjustSettings.
    FAdjustSettings = settings;
    const std::pair<TTrackBar*, int> positions[] = {
        {CRTrackBar, settings.Cyan},           {MGTrackBar, settings.Magenta},     {YBTrackBar, settings.Yellow},
        {BrigTrackBar, settings.Brightness},   {ContrTrackBar, settings.Contrast}, {HueTrackBar, settings.Hue},
        {SatTrackBar, settings.Saturation},    {LightnessTrackBar, settings.Lightness}};
    // Each setValue that changes a bar's value also runs its handler, pushing the value to the
    // module and its label.
    for (const auto& [bar, position] : positions)
        bar->setValue(position);
    FBackground->SetBackgndPickerColour(settings.BackgndColor);
    // Only the buttons are pressed here; OpenSavedAdjustPanels opens the matching panels.
    LevelsBtn->SetDown(settings.LevelsPanel);
    ColorBalanceBtn->SetDown(settings.ColBalancePanel);
    BrigContrBtn->SetDown(settings.BrigContrPanel);
    HslBtn->SetDown(settings.HslPanel);
    ImproveBtn->SetDown(settings.ImprovePanel);
    BackgndBtn->SetDown(settings.BackgndPanel);
    SetCompareOriginal(settings.CompareOriginal);
}

TAdjustPanelSettings TAdjustPage::AdjustSettings() const
{
    // Starts from the stored settings and overwrites only the values this page owns.
    TAdjustPanelSettings settings = FAdjustSettings;
    settings.Cyan = CRTrackBar->value();
    settings.Magenta = MGTrackBar->value();
    settings.Yellow = YBTrackBar->value();
    settings.Brightness = BrigTrackBar->value();
    settings.Contrast = ContrTrackBar->value();
    settings.Hue = HueTrackBar->value();
    settings.Saturation = SatTrackBar->value();
    settings.Lightness = LightnessTrackBar->value();
    settings.BackgndColor = FBackground->BackgndPickerColour();
    settings.LevelsPanel = LevelsBtn->Down();
    settings.ColBalancePanel = ColorBalanceBtn->Down();
    settings.BrigContrPanel = BrigContrBtn->Down();
    settings.HslPanel = HslBtn->Down();
    settings.ImprovePanel = ImproveBtn->Down();
    settings.BackgndPanel = BackgndBtn->Down();
    settings.CompareOriginal = GetCompareOriginal();
    return settings;
}

void TAdjustPage::OpenSavedAdjustPanels()
{
    for (const TFoldingPanel& spec : FoldingPanels())
        SetPanelOpen(this->*spec.Panel, (this->*spec.Button)->Down());
}

void TAdjustPage::SetCompareOriginal(bool Value)
{
    FAdjustFrame1->SetCompareOriginal(Value);
}

bool TAdjustPage::GetCompareOriginal() const
{
    return FAdjustFrame1->CompareOriginal();
}

void TAdjustPage::ConnectAdjustDisplays()
{
    TAdjustModule* adjust = FAdjustFrame1->Module;
    HistogramBox1->setScale(platform::HistogramBox::Scale::LinearClipped);
    adjust->SetHistogramBox(HistogramBox1);
    adjust->SetHistoRulerBox(HistogramRulerBox);
    adjust->SetOutputLRulerBox(GradientRulerBox);
    HistogramRulerBox->setFitInView(true);
    GradientRulerBox->setFitInView(true);
}

// ---- Folding ----

void TAdjustPage::PanelOpenCloseChange(QObject* Sender)
{
    for (const TFoldingPanel& spec : FoldingPanels()) {
        TSmartButton* button = this->*spec.Button;
        // Every button except the sender is released, and the sender keeps the state its own click
        // gave it. For example, clicking the open Levels header closes Levels and leaves every
        // panel folded.
        button->SetDown(button->Down() && button == Sender);
    }
    for (const TFoldingPanel& spec : FoldingPanels())
        SetPanelOpen(this->*spec.Panel, (this->*spec.Button)->Down());
}

void TAdjustPage::SetPanelOpen(QWidget* Panel, bool Open)
{
    const QVariant height = Panel->property(kPanelHeightProperty);
    if (!height.isValid())
        return;
    // A folded panel is exactly its header's height, and its body is hidden.
    Panel->setFixedHeight(Open ? height.toInt() : kMenuHeaderHeight);
    if (QWidget* body = Panel->findChild<QWidget*>(Panel->objectName() + QStringLiteral("Body")))
        body->setVisible(Open);
}

// ---- Colour bars ----

void TAdjustPage::AdjustBarChange(TTrackBar* Bar, QLabel* Value, void (TAdjustModule::*Setter)(qint16))
{
    (FAdjustFrame1->Module->*Setter)(qint16(Bar->value()));
    // Written after the module has taken the value, so the label always shows the bar's current
    // position.
    Value->setText(QString::number(Bar->value()));
}

void TAdjustPage::ResetBars(int First, int Last)
{
    // A bar that is already at 0 fires no valueChanged, so the module is not called again.
    for (int i = First; i < Last; ++i)
        (this->*AdjustBars()[size_t(i)].Bar)->setValue(0);
}

// ---- Level rulers ----

void TAdjustPage::HistogramRulerBoxRulerPosChange(int Grip)
{
    LevelRulerPosChange(HistogramRulerBox, Grip, HistogramMinValueLabel, HistogramMaxValueLabel, true);
}

void TAdjustPage::GradientRulerBoxRulerPosChange(int Grip)
{
    LevelRulerPosChange(GradientRulerBox, Grip, GradientMinValueLabel, GradientMaxValueLabel, false);
}

// A grip dragged past the other one takes it along; the low value is always
// given before the high one, which runs the filters.
void TAdjustPage::LevelRulerPosChange(platform::RulerBox* Ruler, int Grip, QLabel* LowLabel, QLabel* HighLabel,
                                        bool Input)
{
    // Crossing grips are joined at the dragged grip's position. For example, if grip 0 is dragged
    // to 200 past grip 1 at 150, grip 1 is moved to 200 as well.
    if (Ruler->gripPos(1) < Ruler->gripPos(0))
        Ruler->setGripPos(Grip == 0 ? 1 : 0, Ruler->gripPos(Grip));
    // Grip positions are truncated to whole levels from 0 to 255 before they are shown and passed
    // on.
    const int low = int(std::trunc(Ruler->gripPos(0)));
    const int high = int(std::trunc(Ruler->gripPos(1)));
    (Grip == 0 ? LowLabel : HighLabel)->setText(QString::number(Grip == 0 ? low : high));
    TAdjustModule* adjust = FAdjustFrame1->Module;
    if (Input) {
        // For the input levels, the same value goes to all three colour channels.
        adjust->SetLevelDownValue(TRGB{quint8(low), quint8(low), quint8(low)});
        adjust->SetLevelUpValue(TRGB{quint8(high), quint8(high), quint8(high)});
    } else {
        adjust->SetOutputLevelDownValue(low);
        adjust->SetOutputLevelUpValue(high);
    }
}

// ---- Picture improve ----

// The sharpening state is the adjust module's alone.
TUnsharpMask TAdjustPage::UnsharpMask() const
{
    return FAdjustFrame1->Module->UnsharpMask();
}

bool TAdjustPage::PerfectTouch() const
{
    return FAdjustFrame1->Module->PerfectTouch();
}

void TAdjustPage::SetUnsharpMask(TUnsharpMask Value)
{
    const int level = EnumToOrd(Value);
    // Does nothing when the level is unchanged or lies outside the combo box's range of levels.
    if (Value == UnsharpMask() || level < EnumToOrd(TUnsharpMask::umNone) || level > EnumToOrd(TUnsharpMask::umUnsharp3))
        return;
    {
        // The wait cursor lasts only for the filtering, not for the refresh of the controls.
        const WaitCursor wait;
        FAdjustFrame1->Module->ApplyUnsharpMask(Value, PerfectTouch());
    }
    ShowUnsharp();
}

void TAdjustPage::SetPerfectTouch(bool Value)
{
    if (Value == PerfectTouch())
        return;
    {
        const WaitCursor wait;
        FAdjustFrame1->Module->ApplyUnsharpMask(UnsharpMask(), Value);
    }
    ShowUnsharp();
}

void TAdjustPage::ShowUnsharp()
{
    const TUnsharpMask level = UnsharpMask();
    const bool touch = PerfectTouch();
    for (TComboBox* list : {UnsharpComboBox, FAdjustFrame1->UnsharpComboBox}) {
        // Blocked so that setting the index does not call UnsharpComboBoxChange again and filter a
        // second time.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(EnumToOrd(level));
    }
    PerfTouchCB->SetDown(touch);
    FAdjustFrame1->PerfTouchCB->SetDown(touch);
    PerfTouchLabel->setText(touch ? tr("Applied") : tr("Not applied"));
}

void TAdjustPage::UnsharpComboBoxChange(int Index)
{
    // Ignores index -1, which a combo box reports when it has no current item.
    if (Index >= 0)
        SetUnsharpMask(OrdToEnum<TUnsharpMask>(Index));
}

void TAdjustPage::UnsharpBtnClick(int Tag)
{
    // At the last level Next does nothing, and at "None" Previous does nothing.
    const int level = EnumToOrd(UnsharpMask()) + Tag;
    if (level >= EnumToOrd(TUnsharpMask::umNone) && level <= EnumToOrd(TUnsharpMask::umUnsharp3))
        SetUnsharpMask(OrdToEnum<TUnsharpMask>(level));
}

void TAdjustPage::PerfTouchCBClick()
{
    // By the time this runs, the button's own click has already toggled Down().
    SetPerfectTouch(PerfTouchCB->Down());
}

void TAdjustPage::PerfTouchLabelClick()
{
    SetPerfectTouch(!PerfectTouch());
}

void TAdjustPage::ImproveResetBtnClick()
{
    // Each call filters only if its value differs from the module's state.
    SetUnsharpMask(TUnsharpMask::umNone);
    SetPerfectTouch(false);
}


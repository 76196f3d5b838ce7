/*
 * Builds and runs the work area: a top bar above a horizontal splitter, with the sources panel on
 * the left and, on the right, a stretching centre page stack beside a fixed-width right column of
 * step pages. The constructor builds the columns, wires the thumbnail and crop-view callbacks,
 * empties the private temp folder and applies the stored settings. Initialize then starts a timer
 * whose handler loads the stored rule or opens the rule selector. The comparison, adjust and
 * layout pages are built on first use inside pages that already exist, so the index each one uses
 * must match the order in which BuildCenterPages and BuildStepPages add pages. Settings are read
 * once into FSettings and written back with the current widths, the sources panel's state and the
 * adjust options merged in.
 */
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.StepBar.h"
#include "app/workarea/Brisolt.ThumbnailList.h"
#include "app/workarea/Brisolt.TopBar.h"
#include "app/compare/ComparePicturesList.Frame.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcFrame, "vorlane.app.frame")

namespace {

// The centre page of a step when one picture is worked on: the adjust view,
// the sheet, or else the crop view.
int CentrePageOfStep(TPassportModuleState step)
{
    // Indexes follow the order in which BuildCenterPages adds pages (0 cropping, 2 adjust, 3
    // layout). The comparison page is never returned, so leaving comparison mode lands on a step's
    // own page; for example, pmsCrop gives 0.
    switch (step) {
    case TPassportModuleState::pmsEdit: return 2;
    case TPassportModuleState::pmsProduce: return 3;
    default: return 0;
    }
}

} // namespace

TBrisoltFrame::TBrisoltFrame(QWidget* AOwner, TVolumeSource volumes)
    : QWidget(AOwner),
      FModule(std::make_unique<TBrisoltModule>())
{
    setObjectName(QStringLiteral("BrisoltFrame"));
    // The size is set before BuildColumns, because the splitter sizes there are computed from
    // width().
    resize(1504, 900);
    FLoadIDTimer = new QTimer(this);
    // The timer repeats every 500 ms, but LoadIDTimerTimer stops it on its first call, so it fires
    // once, half a second after Initialize starts it.
    FLoadIDTimer->setInterval(500);
    connect(FLoadIDTimer, &QTimer::timeout, this, Guarded([this] { LoadIDTimerTimer(); }));
    FTopBar = new TTopBar(this);
    FTopBar->OnExitClick = [this] { ExitBtnClick(); };
    BuildColumns(std::move(volumes));

    // Stays false until Initialize has run.
    FInitialized = false;
    WireModules();
    StatePageControl->setCurrentIndex(0);

    // Starting from pmsNone means the first SetModuleState call, to any other step, is not skipped
    // by its equality check.
    FState = TPassportModuleState::pmsNone;
    FPathTemp = GetAppDataFolder() + QStringLiteral("VorlaneTmp/");
    FTempFolder = platform::PrivateFolder(FPathTemp);
    // Copies that a crash or a kill left behind are customers' photos too.
    EmptyTempFolder();

    // These covers are shown and hidden by CoverOtherSteps over the left panel and the top of the
    // right column.
    FLeftOverlay = std::make_unique<TOverlayForm>();
    FRightOverlay = std::make_unique<TOverlayForm>();

    // This must come after BuildColumns, because ApplySettings resizes the splitter and the right
    // column and passes the settings to the sources panel.
    LoadSettings();
    BeforeShow();
}

TBrisoltFrame::~TBrisoltFrame()
{
    // Stopped first, so a timeout cannot reach a frame that is being torn down.
    FLoadIDTimer->stop();
    // The layout page hands its views back to the module, which goes first.
    delete std::exchange(FLayoutPage, nullptr);
    // The crop view's events call back into this frame; they die with it.
    FIDFrame->OnFacialAreaChange = nullptr;
    FIDFrame->OnHeadSizeChange = nullptr;
    FIDFrame->OnEyesDistanceChange = nullptr;
    FIDFrame->OnCropStateChange = nullptr;
    FIDFrame->OnMarkRefused = nullptr;
    FModule.reset();

    // Copies made during this session are removed before the settings are written.
    EmptyTempFolder();
    try {
        SaveSettings();
    } catch (const platform::Exception& error) {
        // Nothing is left to show a message at this point; the old file stays whole.
        qCWarning(lcFrame) << "The settings could not be saved:" << error.message();
    }
}

void TBrisoltFrame::BuildColumns(TVolumeSource volumes)
{
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(FTopBar);

    ColumnLeftSplitter = new TSplitter(Qt::Horizontal, this);
    ColumnLeftSplitter->setObjectName(QStringLiteral("ColumnLeftSplitter"));
    ColumnLeftSplitter->SetColor(0xB5B5B5);
    ColumnLeftSplitter->setHandleWidth(1);
    // Neither column can be dragged down to nothing.
    ColumnLeftSplitter->setChildrenCollapsible(false);
    frameLayout->addWidget(ColumnLeftSplitter, 1);

    LeftPanel = new QWidget(ColumnLeftSplitter);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    // Narrower, the source buttons, hints and sort list no longer show whole.
    LeftPanel->setMinimumWidth(TBrisoltFrameSettings{}.PanelColumnLeftWidth);
    auto* rest = new QWidget(ColumnLeftSplitter);
    auto* restRow = new QHBoxLayout(rest);
    restRow->setContentsMargins(0, 0, 0, 0);
    restRow->setSpacing(0);
    CenterPanel = new QWidget(rest);
    CenterPanel->setObjectName(QStringLiteral("CenterPanel"));
    RightPanel = new QWidget(rest);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    // This is replaced by the stored width once ApplySettings runs.
    RightPanel->setFixedWidth(335);
    SetKitBackground(RightPanel, 0xC9C9C9);
    restRow->addWidget(CenterPanel, 1);
    restRow->addWidget(RightPanel);
    ColumnLeftSplitter->addWidget(LeftPanel);
    ColumnLeftSplitter->addWidget(rest);
    // Only the right side grows when the frame is resized, so the left column keeps the width the
    // user gave it.
    ColumnLeftSplitter->setStretchFactor(0, 0);
    ColumnLeftSplitter->setStretchFactor(1, 1);
    // ApplySettings repeats this with the stored width, clamping the right side to at least one
    // pixel.
    ColumnLeftSplitter->setSizes({FLeftWidth, width() - FLeftWidth});
    // The last dragged width is tracked so that CurrentSettings can still save it while the left
    // panel is hidden.
    connect(ColumnLeftSplitter, &QSplitter::splitterMoved, this, [this] { FLeftWidth = LeftPanel->width(); });

    FSourcesPanel = new TSourcesPanel(*this, LeftPanel, std::move(volumes));
    BuildStepPages();
    BuildCenterPages();
}

TComparePicturesListFrame* TBrisoltFrame::ComparePicturesFrame()
{
    if (!FComparePicturesFrame) {
        // The grid fills the comparison page of the centre stack.
        QWidget* page = CenterPageControl->widget(kComparePage);
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        FComparePicturesFrame = new TComparePicturesListFrame(page);
        FComparePicturesFrame->setObjectName(QStringLiteral("ComparePicturesFrame"));
        FComparePicturesFrame->OnNextClick = Guarded([this] { ComparePicturesNextClick(); });
        fill->addWidget(FComparePicturesFrame);
        // A child added to a page already on the screen shows only when told.
        FComparePicturesFrame->show();
    }
    return FComparePicturesFrame;
}

void TBrisoltFrame::BuildCenterPages()
{
    auto* centre = new QVBoxLayout(CenterPanel);
    centre->setContentsMargins(0, 0, 0, 0);
    CenterPageControl = new QStackedWidget(CenterPanel);
    CenterPageControl->setObjectName(QStringLiteral("CenterPageControl"));
    SetKitBackground(CenterPageControl, 0x616161);
    centre->addWidget(CenterPageControl);

    QWidget* CroppingTS = Page(CenterPageControl, "CroppingTS");
    Page(CenterPageControl, "ComparePictureTS");
    Page(CenterPageControl, "IDEditTS");
    Page(CenterPageControl, "LayoutTS");
    // The comparison grid, shown without the right column, is wider than
    // the steps' pages may be beside it.
    SizeByShownPage(CenterPageControl);

    // The crop view on a light panel with a 10-pixel margin.
    auto* cropMargin = new QVBoxLayout(CroppingTS);
    cropMargin->setContentsMargins(10, 10, 10, 10);
    SetKitBackground(CroppingTS, 0xC9C9C9);
    FIDFrame = new TIDFrame(CroppingTS);
    FIDFrame->setObjectName(QStringLiteral("IDFrame"));
    cropMargin->addWidget(FIDFrame);

    // The comparison grid is seldom used: it is built when its page first shows.
    connect(CenterPageControl, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == kComparePage)
            ComparePicturesFrame();
    });

    // The crop page lives in page 1 of the right stack, beside the crop view in centre page 0.
    FCropPage = new TCropPage(*this, StatePageControl->widget(1), *FIDFrame);
    FCropPage->OnNextClick = Guarded([this] { GoNextClick(); });
    // A new guarded call is made on each click, because it must capture that click's tag.
    FCropPage->OnBackClick = [this](int tag) { Guarded([this, tag] { GoBackClick(tag); })(); };
}

void TBrisoltFrame::WireModules()
{
    FSourcesPanel->Thumbnails()->OnSelectionModeChange = [this](TSelectionMode mode) {
        const bool comparing = mode == TSelectionMode::smComparePict;
        // In comparison mode the right column is hidden, and the centre stack shows page 1, the
        // grid.
        RightPanel->setVisible(!comparing);
        // Back from the comparison, the marked step's page shows again.
        CenterPageControl->setCurrentIndex(comparing ? 1 : CentrePageOfStep(FState));
    };
    FSourcesPanel->Thumbnails()->OnPictureDoubleClick = Guarded([this] { MViewDblClick(); });

    // The crop page shows the view's measures; the work area follows its states.
    FIDFrame->OnCropStateChange = [this](TIDFrameState state) { OnCropStateChange(state); };
    // A refused mark only warns; the crop view's state is left to the view.
    FIDFrame->OnMarkRefused = [](TMarkFault fault) {
        ShowMessageDialog(MarkFaultText(fault), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, true);
    };
}

TSmartButton* TBrisoltFrame::MenuBtn() const
{
    return FTopBar->MenuBtn();
}

TSmartButton* TBrisoltFrame::MinimizeBtn() const
{
    return FTopBar->MinimizeBtn();
}

QWidget* TBrisoltFrame::TopBar() const
{
    return FTopBar;
}

void TBrisoltFrame::BeforeShow()
{
    FSourcesPanel->BeforeShow();
}

void TBrisoltFrame::Initialize()
{
    FSourcesPanel->Initialize();
    FCropPage->ColourCropLegend();
    // Every start begins with no crop step marked.
    SetCropStep(TCropState::csNone);
    // Only a layout page that already exists is connected here; a page built later by LayoutPage
    // is not reached by this call.
    if (FLayoutPage)
        FLayoutPage->ConnectRules();
    FInitialized = true;
    // The check keeps a second Initialize call from restarting the countdown of a timer that is
    // already pending.
    if (!FLoadIDTimer->isActive())
        FLoadIDTimer->start();
}

void TBrisoltFrame::LoadIDTimerTimer()
{
    // Stopping comes first because SelectIDType opens a dialog, and without the stop further
    // timeouts would call this handler again.
    FLoadIDTimer->stop();
    // The lookup uses the ID that ApplySettings restored and fills the rest of FIDInfo. A failed
    // lookup, such as a rule deleted since the last run, opens the selector instead.
    FRuleInUse = FModule->LoadIDInfo(FIDInfo.ID, FIDInfo);
    if (FRuleInUse)
        SetModuleState(TPassportModuleState::pmsSelImg);
    else
        SelectIDType();
}

void TBrisoltFrame::Hide()
{
    // Put away: no rule is loaded and the rules selector does not open any more.
    FLoadIDTimer->stop();
    hide();
    FSourcesPanel->HideTrees();
    // Putting the frame away keeps the user's choices as if it had closed.
    SaveSettings();
}

void TBrisoltFrame::ExitBtnClick()
{
    QCoreApplication::quit();
}

void TBrisoltFrame::EmptyTempFolder() const
{
    // removeFiles returns the files it could not delete; each one is logged and left in place.
    for (const QString& left : FTempFolder.removeFiles())
        qCWarning(lcFrame) << "A straightened copy could not be removed:" << left;
}

QString TBrisoltFrame::NewTempFileName(const QString& suffix)
{
    ForceAppDataFolder();
    return FTempFolder.newFileName(suffix);
}

// ---- Settings ----

void TBrisoltFrame::LoadSettings()
{
    // The loaded copy is kept, so fields this frame does not manage survive the copy that
    // CurrentSettings starts from.
    FSettings = LoadFrameSettings();
    ApplySettings(FSettings);
}

// Called at close and whenever the user makes a lasting choice (rule, stored
// layout, printer, export folder), so that a logout or a crash loses none.
void TBrisoltFrame::SaveSettings()
{
    SaveFrameSettings(CurrentSettings());
}

void TBrisoltFrame::ApplySettings(const TBrisoltFrameSettings& settings)
{
    const TBrisoltFrameSettings defaults;
    // A stored width of zero or less falls back to the default, so a blank settings file still
    // gives usable columns.
    FLeftWidth = settings.PanelColumnLeftWidth > 0 ? settings.PanelColumnLeftWidth : defaults.PanelColumnLeftWidth;
    ColumnLeftSplitter->setSizes({FLeftWidth, std::max(width() - FLeftWidth, 1)});
    RightPanel->setFixedWidth(settings.PanelColumnRightWidth > 0 ? settings.PanelColumnRightWidth
                                                                 : defaults.PanelColumnRightWidth);
    FSourcesPanel->ApplySettings(settings);

    // Only the country and rule IDs are restored here; LoadIDTimerTimer later loads the full rule
    // from the ID.
    FIDInfo.CountryID = settings.CountriesID;
    FIDInfo.ID = settings.ID_Card;

}

TBrisoltFrameSettings TBrisoltFrame::CurrentSettings() const
{
    TBrisoltFrameSettings settings = FSettings;
    // A hidden panel's width is not its real one, so the last tracked width is saved instead.
    settings.PanelColumnLeftWidth = LeftPanel->isVisible() ? LeftPanel->width() : FLeftWidth;
    // setFixedWidth sets the maximum width too, and the maximum keeps that value even while the
    // column is hidden in comparison mode.
    settings.PanelColumnRightWidth = RightPanel->maximumWidth();
    FSourcesPanel->StoreSettings(settings);
    // Without an adjust page, the adjust options loaded into FSettings are written back unchanged.
    if (FAdjustPage)
        settings.Adjust = FAdjustPage->AdjustSettings();
    return settings;
}

// ---- Pages ----

TAdjustPage* TBrisoltFrame::AdjustPage()
{
    if (!FAdjustPage)
        FAdjustPage = new TAdjustPage(*this, StatePageControl->widget(2), CenterPageControl->widget(2));
    return FAdjustPage;
}

TUnsharpMask TBrisoltFrame::UnsharpMask() const
{
    // Until the adjust page exists, reading gives no sharpening; setting a value builds the page.
    return FAdjustPage ? FAdjustPage->UnsharpMask() : TUnsharpMask::umNone;
}

void TBrisoltFrame::SetUnsharpMask(TUnsharpMask Value)
{
    AdjustPage()->SetUnsharpMask(Value);
}

bool TBrisoltFrame::PerfectTouch() const
{
    // Reads as false until the adjust page has been built; setting a value builds it.
    return FAdjustPage && FAdjustPage->PerfectTouch();
}

void TBrisoltFrame::SetPerfectTouch(bool Value)
{
    AdjustPage()->SetPerfectTouch(Value);
}

void TBrisoltFrame::CoverOtherSteps(bool covered, QWidget* below)
{
    ShowCover(FLeftOverlay.get(), LeftPanel, LeftPanel->rect(), covered);
    // This is the bottom edge of `below` in the right column's coordinates, so the cover runs from
    // the top of the column down to that widget and leaves everything beneath it usable.
    const int rightHeight = below->mapTo(RightPanel, QPoint(0, below->height())).y();
    ShowCover(FRightOverlay.get(), RightPanel, QRect(0, 0, RightPanel->width(), rightHeight), covered);
    // Disabling as well as covering also blocks keyboard use of the sources and the step buttons.
    for (QWidget* part : {LeftPanel, static_cast<QWidget*>(FStepBar)})
        part->setEnabled(!covered);
}

TLayoutPage* TBrisoltFrame::LayoutPage()
{
    if (!FLayoutPage)
        FLayoutPage = new TLayoutPage(*this, StatePageControl->widget(3), CenterPageControl->widget(3));
    return FLayoutPage;
}

void TBrisoltFrame::EnterLayoutStep()
{
    TLayoutPage* page = LayoutPage();
    BusyScope busy(*this);
    StatePageControl->setCurrentIndex(3);
    CenterPageControl->setCurrentIndex(3);
    // Both pages are shown before Enter is called, while the frame is busy.
    page->Enter();
}

bool TBrisoltFrame::PhotoOutOfDate() const
{
    // The photo counts as out of date if either the crop or the adjusted picture has changed since
    // it was last made.
    const bool cropChanged = FIDFrame->IDModule() && FIDFrame->IDModule()->UpdateNecessary();
    const bool adjustChanged = FAdjustPage && FAdjustPage->PictureChanged();
    return cropChanged || adjustChanged;
}

void TBrisoltFrame::ShowPhotoIn(platform::LayerView* view)
{
    // Without a crop module nothing is exported, and the view keeps what it shows.
    if (FIDFrame->IDModule())
        FIDFrame->IDModule()->ExportIDForPreview(view);
}

// ---- The sources panel's properties ----

TImgSrcType TBrisoltFrame::SrcType() const
{
    return FSourcesPanel->SrcType();
}

void TBrisoltFrame::SetSrcType(TImgSrcType Value)
{
    FSourcesPanel->SetSrcType(Value);
}

int TBrisoltFrame::ThumbSize() const
{
    return FSourcesPanel->ThumbSize();
}

void TBrisoltFrame::SetThumbSize(int Value, bool Force)
{
    FSourcesPanel->SetThumbSize(Value, Force);
}

bool TBrisoltFrame::FilterMenuVis() const
{
    return FSourcesPanel->FilterMenuVis();
}

void TBrisoltFrame::SetFilterMenuVis(bool Value)
{
    FSourcesPanel->SetFilterMenuVis(Value);
}

TImgFltSet TBrisoltFrame::ImageFilter() const
{
    return FSourcesPanel->ImageFilter();
}

void TBrisoltFrame::SetImageFilter(TImgFltSet Value)
{
    FSourcesPanel->SetImageFilter(Value);
}

TSelectionMode TBrisoltFrame::SelectionMode() const
{
    return FSourcesPanel->SelectionMode();
}

TThumbSortBy TBrisoltFrame::SortBy() const
{
    return FSourcesPanel->SortBy();
}

bool TBrisoltFrame::SortAscending() const
{
    return FSourcesPanel->SortAscending();
}

const QStringList& TBrisoltFrame::PathList() const
{
    return FSourcesPanel->PathList();
}

void TBrisoltFrame::RotateCropPicture()
{
    // The crop page's rotate button does the work, so rotating from outside behaves like a click.
    FCropPage->RotateWCMBtnClick();
}

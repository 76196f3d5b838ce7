#pragma once
// The work area: one frame that fills the main window and coordinates one
// page class per concern, each owning its widgets (named after them) and their
// handlers: TSourcesPanel (the left column: sources, folder tree, filters,
// loading and the thumbnail list), TIDTypePage (the document rule), TCropPage
// (the finished crop and the manual crop wizard), TAdjustPage (the adjust
// panels, the background wizard and the adjust view) and TLayoutPage (the
// sheet's settings, stored layouts, print and export, and the sheet view).
//
// The frame keeps what spans the steps: the three columns under the top bar,
// the step state machine (Brisolt.Frame.Steps.cpp) shown on the step bar, the
// crop view and the crop step's hand-offs (Brisolt.Frame.Crop.cpp), the busy
// state, the comparison screen, and the settings of the run. Pages reach it
// through TBrisoltPageHost only, never through each other; the adjust and
// layout pages are built when their step is first entered.
#include "app/workarea/Brisolt.PageHost.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/KitShared.h"
#include "platform/shell/PrivateFolder.h"
#include "platform/shell/VolumeInfo.h"

#include <QStringList>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;
class QTimer;
class TAdjustPage;
class TComparePicturesListFrame;
class TCropPage;
class TIDFrame;
class TIDTypePage;
class TLayoutPage;
class TOverlayForm;
class TSmartButton;
class TSourcesPanel;
class TSplitter;
class TStepBar;
class TTopBar;

namespace platform {
class LayerView;
}

class TBrisoltFrame : public QWidget, private TBrisoltPageHost {
    Q_OBJECT
public:
    // Where the frame finds the system's mounted volumes; replaced by tests.
    using TVolumeSource = std::function<platform::VolumeInfo()>;

    explicit TBrisoltFrame(QWidget* AOwner = nullptr, TVolumeSource volumes = {});
    // Frees the modules, removes the straightened copies this run made and
    // saves the settings.
    ~TBrisoltFrame() override;

    // Roots the folder tree at the source's place and selects its last folder
    // (the tree shows after a timer). Called by the constructor.
    void BeforeShow();
    // The second half of the start, run once by the main window after the
    // update check: thumbnail size, crop legend, adjust panels, paper bands;
    // ends by starting LoadIDTimer.
    void Initialize();
    bool Initialized() const { return FInitialized; }
    // Hides the frame and its trees, then saves the settings. A rule load
    // still pending is dropped.
    void Hide();

    // ---- Sources (the sources panel) ----
    TSourcesPanel* SourcesPanel() const { return FSourcesPanel; }
    TImgSrcType SrcType() const;
    void SetSrcType(TImgSrcType Value);
    int ThumbSize() const;
    void SetThumbSize(int Value, bool Force = false);
    bool FilterMenuVis() const;
    void SetFilterMenuVis(bool Value);
    TImgFltSet ImageFilter() const;
    void SetImageFilter(TImgFltSet Value);
    TSelectionMode SelectionMode() const;
    TThumbSortBy SortBy() const;
    bool SortAscending() const;
    const QStringList& PathList() const;

    // ---- Steps (Brisolt.Frame.Steps.cpp) ----
    const TIDInformation& IDInfo() const { return FIDInfo; }
    // Copies the rule, which is then in use; nothing changes on screen.
    void SetIDInfo(const TIDInformation& Value);
    // A document rule is in use: the remembered one was found, or one was
    // chosen. Without one nothing is cropped: starting a composition asks for
    // a rule first.
    bool RuleInUse() const { return FRuleInUse; }
    TPassportModuleState State() const { return FState; }
    void SetModuleState(TPassportModuleState Value);
    // Opens the rules selector; a rule chosen there applies to the current
    // composition at once, without changing the step. When the rule in use was
    // deleted there and none was chosen, the user is told and asked again;
    // without a choice then, the work area goes on without a rule.
    void SelectIDType();
    // A picture has been taken into the crop step.
    bool InComposing() const { return FInComposing; }
    const QString& CurrentFileName() const { return FCurrentFileName; }
    TCropState CropState() const { return FCropState; }
    // The busy state nests: the frame is disabled from the first guard to the
    // end of the last, and an exception can never leave it disabled.
    bool Busy() const { return FBusyCount > 0; }
    class BusyScope : TPageBusy {
    public:
        explicit BusyScope(TBrisoltFrame& frame) : TPageBusy(frame) {}
    };
    // How the rules selector is shown; replaced by tests. Returns the chosen
    // rule, or nothing when the user closed the selector otherwise.
    using TRuleChooser = std::function<std::optional<TIDInformation>(QWidget* owner, const platform::Database& rules)>;
    void SetRuleChooser(TRuleChooser Chooser) { FRuleChooser = std::move(Chooser); }

    // ---- Adjust (the adjust page) ----
    TUnsharpMask UnsharpMask() const;
    void SetUnsharpMask(TUnsharpMask Value);
    bool PerfectTouch() const;
    void SetPerfectTouch(bool Value);

    // The main window's handler; the work area itself never raises it.
    TNotifyEvent OnClose;

    TBrisoltModule* Module() const { return FModule.get(); }
    // The folder of straightened copies.
    QString PathTemp() const { return FPathTemp; }
    // A new file name in the folder of straightened copies (private to the
    // user, made when missing); start and close empty the folder.
    QString NewTempFileName(const QString& suffix);

    // The crop view: the composition the steps hand on to one another.
    TIDFrame* IDFrame() const { return FIDFrame; }
    // The comparison grid, built when first needed.
    TComparePicturesListFrame* ComparePicturesFrame();
    TSmartButton* MenuBtn() const;
    TSmartButton* MinimizeBtn() const;
    // The bar along the top (menu, minimise, close). A window that scrolls
    // the work area takes it out of what scrolls, so that it stays in view.
    QWidget* TopBar() const;
    QTimer* LoadIDTimer() const { return FLoadIDTimer; }

    // Handlers of this frame's controls, public so that tests and the main
    // window can drive them.
    void LoadIDTimerTimer();
    void ExitBtnClick();
    // Steps.
    void TabChange(QObject* Sender);
    void MViewDblClick();
    void ComparePicturesNextClick();
    // Crop.
    void SetCropStep(TCropState Value);
    void GoNextClick();
    // Tag: the page the button returns to (1 rotation .. 6 left face side).
    void GoBackClick(int Tag);
    void OnCropStateChange(TIDFrameState CropState);
    TIDTypePage* IDTypePage() const { return FIDTypePage; }
    TCropPage* CropPage() const { return FCropPage; }
    // The adjust and layout steps' pages, built when first asked for.
    TAdjustPage* AdjustPage();
    TLayoutPage* LayoutPage();
    // The stored layout chosen last; -1 for none.
    int LayoutID() const { return FSettings.ID_Layout; }

private:
    // Brisolt.Frame.cpp
    void BuildColumns(TVolumeSource volumes);
    void BuildCenterPages();
    void WireModules();
    void LoadSettings();
    TBrisoltFrameSettings CurrentSettings() const;
    void ApplySettings(const TBrisoltFrameSettings& settings);
    // Removes every file directly in the folder of straightened copies.
    void EmptyTempFolder() const;

    // Brisolt.Frame.Steps.cpp and Brisolt.Frame.Crop.cpp
    void BuildStepPages();
    void SetBusy(bool Value) override;
    void ShowStatePages(int RightPage, int CenterPage);
    void AutomaticCrop();
    // Each detection failure becomes its message and its next step: the crop
    // by hand from page manualFrom for a face not found as the rule needs it.
    void CropFailed(const std::exception_ptr& Failure, TCropState manualFrom);
    void OfferManualCrop(TCropState firstPage);
    void ReturnFromAdjust();
    void EnterAdjustStep();
    void ApplyRuleToComposition();
    // Shows the rules selector; the rule taken, or nothing.
    std::optional<TIDInformation> ChooseRule();
    // The rule in use is still in the rules database.
    bool RuleInUseExists() const;
    // Goes on without a rule: a composition under way ends.
    void DropRule();
    // Makes sure a rule is in use before a composition starts, asking for one
    // when none is; false when the user chose none.
    bool EnsureRule();
    void ShowIDTypeInfo();
    // Starts the automatic crop of FileName as a new composition.
    void ComposeFrom(const QString& FileName);

    // The pages' view of the frame.
    TBrisoltModule& WorkModule() override { return *FModule; }
    const TIDInformation& CurrentRule() const override { return FIDInfo; }
    const QString& CompositionFile() const override { return FCurrentFileName; }
    bool PhotoOutOfDate() const override;
    void ShowPhotoIn(platform::LayerView* view) override;
    TBrisoltFrameSettings& Settings() override { return FSettings; }
    // At close and at each lasting choice (rule, stored layout, printer, export
    // folder), so that a logout or a crash loses none.
    void SaveSettings() override;
    void CoverOtherSteps(bool covered, QWidget* below) override;
    void RotateCropPicture() override;
    void EnterLayoutStep();

    // Top bar and columns (Brisolt.Frame.cpp).
    TTopBar* FTopBar = nullptr;
    TSplitter* ColumnLeftSplitter = nullptr;
    QWidget* LeftPanel = nullptr;
    QWidget* CenterPanel = nullptr;
    QWidget* RightPanel = nullptr;
    TStepBar* FStepBar = nullptr;
    // Pages: IDTypeTS 0, CropTS 1, EditTS 2, LayoutsTS 3.
    QStackedWidget* StatePageControl = nullptr;
    // Pages: CroppingTS 0, ComparePictureTS 1 (the TSelectionMode positions), IDEditTS 2, LayoutTS 3.
    QStackedWidget* CenterPageControl = nullptr;
    static constexpr int kComparePage = 1;
    TIDFrame* FIDFrame = nullptr;
    TComparePicturesListFrame* FComparePicturesFrame = nullptr;

    QTimer* FLoadIDTimer = nullptr;
    std::unique_ptr<TBrisoltModule> FModule;
    // The settings of this run: those the pages keep are read and written
    // here; the rest are gathered when they are saved.
    TBrisoltFrameSettings FSettings;
    TSourcesPanel* FSourcesPanel = nullptr;
    TIDTypePage* FIDTypePage = nullptr;
    TCropPage* FCropPage = nullptr;
    TAdjustPage* FAdjustPage = nullptr;
    TLayoutPage* FLayoutPage = nullptr;
    TPassportModuleState FState = TPassportModuleState::pmsNone;
    TIDInformation FIDInfo;
    bool FInitialized = false;
    int FBusyCount = 0;
    int FLeftWidth = 275;
    QString FPathTemp;
    platform::PrivateFolder FTempFolder;
    std::unique_ptr<TOverlayForm> FLeftOverlay;
    std::unique_ptr<TOverlayForm> FRightOverlay;
    TRuleChooser FRuleChooser;
    bool FRuleInUse = false;
    bool FInComposing = false;
    QString FCurrentFileName;
    TCropState FCropState = TCropState::csCropped;
};

#pragma once
// The work area's crop page: the finished crop with its sample, legend, fine
// rotation and measures (page 0), and the manual crop wizard (pages 1 to 7)
// with its magnifier. The page shows what the crop view it is given does; the
// work area decides which page shows and what the wizard's Next and Back do.
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPainter;
class QStackedWidget;
class QTimer;
class TBrisoltPageHost;
class TButton;
class TIDFrame;

namespace platform {
class LayerView;
}

class TCropPage : public QWidget {
    Q_OBJECT
public:
    // Fills column, the step's page, and shows the measures of view.
    TCropPage(TBrisoltPageHost& host, QWidget* column, TIDFrame& view);
    ~TCropPage() override;

    // Shows the wizard's page for the state (none: a blank page).
    void ShowPage(TCropState Value);
    // The magnifier goes to the iris page the view's state asks for.
    void PlaceMagnifierFor(TIDFrameState ViewState);
    void ColourCropLegend();
    // The facial area's legend line shows when the rule checks it.
    void ShowLegendFor(const TIDInformation& rule);
    // The sample of the finished crop follows a newly chosen rule.
    void ApplyRuleToPreview(const TIDInformation& rule);

    QTimer* RepeatTimer() const { return FRepeatTimer; }
    TIDFrame* CroppedPreviewIDFrame();
    platform::LayerView* MagnifyIEView() const { return FMagnifyIEView; }

    // The wizard's "Next" on the rotation page, and its "Back" buttons (tag:
    // the page they return to, 1 rotation .. 6 left face side).
    std::function<void()> OnNextClick;
    std::function<void(int)> OnBackClick;

    // Handlers of the page's controls and of the crop view's events.
    void RotateWCMBtnClick();
    // Tag: -1 for AngleUpBtn, 1 for AngleDwnBtn.
    void AngleChange(int Tag);
    void AngleMouseDown(int Tag);
    void AngleMouseUp();
    void RepeatTimerTimer();
    void ImgRotationAngleEditChange();
    void ImgRotationAngleEditExit();
    void OnFacialAreaChange(qint32 FacialArea, bool CheckFacialOK);
    void OnHeadSizeChange(double HeadSize, qint32 HeadSizePerc);
    void OnEyesDistanceChange(double EyesDistance);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnsurePages();
    void BuildCroppedPage();
    QWidget* BuildCropLegend();
    QWidget* BuildRotationRow();
    QWidget* BuildMeasuresRow();
    void BuildWizardPage(TCropState Page);
    void PlaceMagnifier(QWidget* Panel);
    void RefreshAngleEdit();
    void StartRepeat(std::function<void()> Action, double Value);
    void StopRepeat();
    void MagnifyIEViewDrawBackBuffer(QPainter& Canvas);

    TBrisoltPageHost& FHost;
    TIDFrame& FView;
    QTimer* FRepeatTimer = nullptr;
    std::function<void()> FRepeatProc;
    double FRepeatValue = 0;
    // What reached the page before its pages were built.
    std::optional<TCropState> FShownState;
    bool FLegendRuleGiven = false;
    bool FPreviewRuleGiven = false;
    std::optional<std::pair<qint32, bool>> FFacialArea;
    std::optional<std::pair<double, qint32>> FHeadSize;
    std::optional<double> FEyesDistance;

    QWidget* FacialAreaLegendPanel = nullptr;
    TIDFrame* FCroppedPreviewIDFrame = nullptr;
    platform::LayerView* FMagnifyIEView = nullptr;
    // Pages: CroppedTS 0, the wizard's pages 1 to 7 (the TCropState positions), a blank page for csNone.
    QStackedWidget* CropWizardPC = nullptr;
    QWidget* CroppedTS = nullptr;
    QWidget* HeadAndChinColorShape = nullptr;
    QWidget* EyesColorShape = nullptr;
    QWidget* FaceSidesShape = nullptr;
    QWidget* HorizCenterColorShape = nullptr;
    TButton* AngleUpBtn = nullptr;
    TButton* AngleDwnBtn = nullptr;
    QLineEdit* ImgRotationAngleEdit = nullptr;
    QWidget* FacialAreaPanel = nullptr;
    QLabel* FacialAreaLabel = nullptr;
    QLabel* FacialAreaTxtLabel = nullptr;
    QLabel* HeadSizeLabel = nullptr;
    QLabel* EyesDistanceLabel = nullptr;
    // The step captions of pages 1 to 7 (Step0Label .. Step6Label).
    std::array<QLabel*, 7> StepLabel{};
    TButton* RotateWCMBtn = nullptr;
    TButton* GoNextBtn = nullptr;
    // The "Back" buttons of pages 2 to 7 (tags 1 to 6).
    std::array<TButton*, 6> BackBtn{};
    QWidget* Step1MagnifyPanel = nullptr;
    QWidget* Step2MagnifyPanel = nullptr;
};

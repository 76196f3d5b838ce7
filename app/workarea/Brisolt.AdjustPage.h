#pragma once
// The work area's adjust step: the folding panels of colour, levels and
// picture improvement, the background wizard, and the adjust values kept in
// the settings. The page fills the step's column; the adjust view fills the
// centre page it is given.
#include "app/main/Main.Settings.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class TAdjustFrame;
class TAdjustModule;
class TBackgroundWizard;
class TBrisoltPageHost;
class TButton;
class TComboBox;
class TIDModule;
class TOverlayForm;
class TSmartButton;
class TTrackBar;

namespace platform {
class HistogramBox;
class RulerBox;
} // namespace platform

class TAdjustPage : public QWidget {
    Q_OBJECT
public:
    // The settings' adjust values are applied at once and the panels saved
    // open are opened.
    TAdjustPage(TBrisoltPageHost& host, QWidget* column, QWidget* centre);
    ~TAdjustPage() override;

    // The adjust view and its module.
    TAdjustFrame* AdjustFrame1() const { return FAdjustFrame1; }

    // Entering the step: the crop's picture goes into the adjust module, which
    // draws its histogram and level rulers on the panel's displays.
    void Enter(TIDModule& crop);
    // Forgets the picture of the last composition.
    void Reset();
    // The adjustments changed since the photo was last made.
    bool PictureChanged() const;
    // Hands the adjusted picture back to the crop.
    void ReturnPictureTo(TIDModule& crop);
    // The values to keep in the settings.
    TAdjustPanelSettings AdjustSettings() const;

    TUnsharpMask UnsharpMask() const;
    void SetUnsharpMask(TUnsharpMask Value);
    bool PerfectTouch() const;
    void SetPerfectTouch(bool Value);
    void SetCompareOriginal(bool Value);
    bool GetCompareOriginal() const;
    TBackgroundWizard* BackgroundWizard() const { return FBackground; }

    // Handlers of the page's controls.
    void SetPanelOpen(QWidget* Panel, bool Open);
    // Sender: the header button clicked (already toggled).
    void PanelOpenCloseChange(QObject* Sender);
    void HistogramRulerBoxRulerPosChange(int Grip);
    void GradientRulerBoxRulerPosChange(int Grip);
    void UnsharpComboBoxChange(int Index);
    void UnsharpBtnClick(int Tag);
    void PerfTouchCBClick();
    void PerfTouchLabelClick();
    void ImproveResetBtnClick();

private:
    // A colour bar of the panels and the module value it drives.
    struct TAdjustBar {
        TTrackBar* TAdjustPage::*Bar;
        QLabel* TAdjustPage::*Label;
        const char* Caption;
        int Minimum, Maximum;
        void (TAdjustModule::*Setter)(qint16);
        const char *BarName, *LabelName, *DecName, *IncName;
    };
    static const std::vector<TAdjustBar>& AdjustBars();
    struct TFoldingPanel {
        QWidget* TAdjustPage::*Panel;
        TSmartButton* TAdjustPage::*Button;
        const char* Caption;
        int Height;
        const char *PanelName, *ButtonName;
    };
    static const std::vector<TFoldingPanel>& FoldingPanels();
    void BuildMenu(QWidget* holder);
    QWidget* BuildFoldingPanel(QWidget* Menu, const TFoldingPanel& Spec);
    TButton* AddHeaderReset(QWidget* Body, const char* Name);
    void BuildBarsBody(QWidget* Body, int First, int Last, TButton*& Reset, const char* ResetName);
    void BuildLevelsBody(QWidget* Body);
    void BuildImproveBody(QWidget* Body);
    void ConnectAdjustDisplays();
    void AdjustBarChange(TTrackBar* Bar, QLabel* Value, void (TAdjustModule::*Setter)(qint16));
    void ResetBars(int First, int Last);
    void LevelRulerPosChange(platform::RulerBox* Ruler, int Grip, QLabel* LowLabel, QLabel* HighLabel, bool Input);
    void ApplyAdjustSettings(const TAdjustPanelSettings& settings);
    void OpenSavedAdjustPanels();
    void BuildBackgroundWizard(QWidget* Body);
    void CoverForWizard(bool Running);
    // The sharpening level and the tone correction, in the panel and in the
    // picture tool bar alike, show the module's state.
    void ShowUnsharp();

    TBrisoltPageHost& FHost;
    TAdjustFrame* FAdjustFrame1 = nullptr;
    // Over the adjust view's tool bar, which owns it.
    TOverlayForm* FTopOverlay = nullptr;
    TBackgroundWizard* FBackground = nullptr;
    TAdjustPanelSettings FAdjustSettings;

    QScrollArea* MenuScrollBox = nullptr;
    QWidget* LevelsPanel = nullptr;
    QWidget* HslPanel = nullptr;
    QWidget* ColorBalancePanel = nullptr;
    QWidget* BrigContrpanel = nullptr;
    QWidget* ImprovePanel = nullptr;
    QWidget* BackgndPanel = nullptr;
    QWidget* BackgndHeaderPanel = nullptr;
    TSmartButton* LevelsBtn = nullptr;
    TSmartButton* HslBtn = nullptr;
    TSmartButton* ColorBalanceBtn = nullptr;
    TSmartButton* BrigContrBtn = nullptr;
    TSmartButton* ImproveBtn = nullptr;
    TSmartButton* BackgndBtn = nullptr;
    TTrackBar* HueTrackBar = nullptr;
    TTrackBar* SatTrackBar = nullptr;
    TTrackBar* LightnessTrackBar = nullptr;
    TTrackBar* CRTrackBar = nullptr;
    TTrackBar* MGTrackBar = nullptr;
    TTrackBar* YBTrackBar = nullptr;
    TTrackBar* BrigTrackBar = nullptr;
    TTrackBar* ContrTrackBar = nullptr;
    QLabel* HueValueLabel = nullptr;
    QLabel* SatValueLabel = nullptr;
    QLabel* LightnessValueLabel = nullptr;
    QLabel* CRValueLabel = nullptr;
    QLabel* MGValueLabel = nullptr;
    QLabel* YBValueLabel = nullptr;
    QLabel* BrigValueLabel = nullptr;
    QLabel* ContrValueLabel = nullptr;
    TButton* ResetHueSatBtn = nullptr;
    TButton* ResetColorBalanceBtn = nullptr;
    TButton* ResetBrigContrBtn = nullptr;
    platform::HistogramBox* HistogramBox1 = nullptr;
    platform::RulerBox* HistogramRulerBox = nullptr;
    platform::RulerBox* GradientRulerBox = nullptr;
    QLabel* HistogramMinValueLabel = nullptr;
    QLabel* HistogramMaxValueLabel = nullptr;
    QLabel* GradientMinValueLabel = nullptr;
    QLabel* GradientMaxValueLabel = nullptr;
    TComboBox* UnsharpComboBox = nullptr;
    TButton* UnsharpPrevBtn = nullptr;
    TButton* UnsharpNextBtn = nullptr;
    TSmartButton* PerfTouchCB = nullptr;
    QLabel* PerfTouchLabel = nullptr;
    TButton* ImproveResetBtn = nullptr;
};

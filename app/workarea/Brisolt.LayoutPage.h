#pragma once
// The work area's layout step: the settings page of the sheet (borders,
// spaces, counts, band, mark-up, background, unit) and the preparation of the
// sheet on entering the step; the stored layouts (TStoredLayouts) and
// printing and export (TSheetOutput) are units of their own. The page fills
// the step's column; the sheet view fills the centre page it is given.
#include "app/workarea/Brisolt.LayoutSteps.h"
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <array>
#include <utility>

class QStackedWidget;
class QTimer;
class TBrisoltPageHost;
class TButton;
class TComboBox;
class TLayoutFrame;
class TNumberEdit;
class TNumberFieldPanel;
class TSmartButton;
class TStoredLayouts;

namespace platform {
class LayerView;
}

class TLayoutPage : public QWidget {
    Q_OBJECT
public:
    TLayoutPage(TBrisoltPageHost& host, QWidget* column, QWidget* centre);
    ~TLayoutPage() override;

    // The sheet view and its layout module.
    TLayoutFrame* LayoutFrame1() const { return FLayoutFrame1; }
    // The small photo of the settings page.
    platform::LayerView* LayoutIDPrevieEnView() const { return FLayoutIDPrevieEnView; }
    // The pages' switch of the column: settings 0, layout name 1.
    QStackedWidget* LayoutPG() const { return FLayoutPG; }
    QTimer* OpenLayoutTimer() const { return FOpenLayoutTimer; }
    // The stored layouts' list, buttons and name page.
    TStoredLayouts* StoredLayouts() const { return FStored; }

    // Entering the step: pages, unit, stored layouts, then the sheet, at once
    // or through OpenLayoutTimer when the photo must be made again.
    void Enter();
    // Opens the sheet's rules database connection when it is not open yet and
    // lists its paper bands; the main window may install the database after
    // the page is built.
    void ConnectRules();

    // Handlers of the page's controls.
    void UoMChangeBtn(TSmartButton* Sender);
    void TBBordersChangeBTtn(int Tag);
    void LRBorderChnageBtn(int Tag);
    void HorizSpaceChangeBtn(int Tag);
    void IDBLeedChange(int Tag);
    void NumbersPhotosChange(int Tag);
    void MaxRowChangeBtn(int Tag);
    void BandSizeCBChange();
    void PrintMarkUpCBChange();
    void BackgroundcolorCPChange();
    void BackgroundcolorBtnClick();
    void OpenLayoutTimerTimer();
    void PrintBtnClick();
    void ExportLayoutBtnClick();

private:
    void BuildSettingsPage();
    QWidget* BuildUnitButtons(QWidget* parent);
    void Wire();
    void FillBands();
    void OnUpdateLayutPaperLenght(double NewValue);
    void ShowLayoutSettings();
    void ShowLengthDecimals(TUnitOfMeasure unit);
    // The click of an up or down button of a number field.
    void StepLayoutField(TLayoutField field, TNumberEdit* edit, int tag);
    // The user is done typing into a number field: a value within the
    // field's limits goes to the layout; the field then shows the value in use.
    void TakeTypedValue(TLayoutField field, TNumberEdit* edit);
    // False for a border or space, larger than the one in use, that would
    // leave no room for the photos (TLayoutModule::LeavesRoomForPhotos); such
    // a value is refused as a value below the field's floor is.
    bool KeepsRoomForPhotos(TLayoutField field, double value) const;
    double LayoutFieldValue(TLayoutField field) const;
    void SetLayoutField(TLayoutField field, double value);
    std::array<std::pair<TLayoutField, TNumberEdit*>, 6> NumberFields() const;
    void SelectBackgroundColor(TColor colour);
    int& LayoutID();

    TBrisoltPageHost& FHost;
    TLayoutFrame* FLayoutFrame1 = nullptr;
    QTimer* FOpenLayoutTimer = nullptr;
    QStackedWidget* FLayoutPG = nullptr;
    TStoredLayouts* FStored = nullptr;
    // Where the settings page was scrolled to when the name page opened.
    int FSettingsScroll = 0;
    TSmartButton* MmBtn = nullptr;
    TSmartButton* InchBtn = nullptr;
    TSmartButton* PxBtn = nullptr;
    // The number fields; each panel holds the edit and its up (Tag 1) and down (Tag -1) buttons.
    TNumberFieldPanel* TBBorderPanel = nullptr;
    TNumberFieldPanel* LRBorderPanel = nullptr;
    TNumberFieldPanel* HorizIDSpacesPanel = nullptr;
    TNumberFieldPanel* IDBleedPanel = nullptr;
    TNumberFieldPanel* NumberOfPhotosPanel = nullptr;
    TNumberFieldPanel* MaxRowNumberPanel = nullptr;
    TNumberEdit* TBBorderEdit = nullptr;
    TNumberEdit* LRBorderEdit = nullptr;
    TNumberEdit* HorizIDSpacesEdit = nullptr;
    TNumberEdit* IDBleedEdit = nullptr;
    TNumberEdit* NumberOfPhotos = nullptr;
    TNumberEdit* MaxRowNumber = nullptr;
    TNumberEdit* PaperLengthEdit = nullptr;
    TComboBox* BandSizeCB = nullptr;
    TComboBox* PrintMarkUpCB = nullptr;
    // The sheet's background: a list of colours, and a button for any other colour.
    TComboBox* BackgroundcolorCP = nullptr;
    TButton* BackgroundcolorBtn = nullptr;
    platform::LayerView* FLayoutIDPrevieEnView = nullptr;
    TButton* PrintBtn = nullptr;
    TButton* ExportLayoutBtn = nullptr;
};

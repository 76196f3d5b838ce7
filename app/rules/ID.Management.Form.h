#pragma once
// The rules selector and editor: a modal window in which the user chooses a
// country and one of its document rules, with a live preview of the rule on a
// sample portrait, and adds, edits and deletes rules.
//
// Use from the work area:
//
//     std::optional<TIDInformation> rule = TIDManagementForm::ChooseRule(owner, connection);
//
// shows the window modally over owner (which may be null) on the open rules
// database connection, and returns the rule shown when the user pressed
// "Select", or nothing when the window was closed otherwise. The country shown
// last is remembered in the settings either way ("CountriesID" of section
// "ManagementForm"); the rule ("ID_Card") only when it was taken with "Select".
//
// The value side (limits, unit change, typing delay) follows the pure rules of
// ID.Management.Limits. Each number field has its own pending apply: typed
// values are limited when typing pauses or the field is left, and every
// pending value is applied before a rule is saved.
#include "app/rules/ID.Management.Limits.h"
#include "app/rules/ID.Management.Module.h"
#include "kit/KitShared.h"

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QTimer;
class TButton;
class TComboBox;
class TIDFrame;
class TIDManagementModule;
class TNumberFieldPanel;
class TOverlayForm;
class TSmartButton;

enum class TFormManagementState : std::uint8_t { fmsSelect = 0, fmsEdit = 1, fmsAppend = 2, fmsDelete = 3 };

class TIDManagementForm : public QDialog {
    Q_OBJECT
public:
    // The typing pause after which a typed value is limited and applied.
    static constexpr int kDigitDelayMs = 1500;

    explicit TIDManagementForm(QWidget* owner = nullptr);
    ~TIDManagementForm() override;

    // Shows the selector modally; see the top of this file.
    static std::optional<TIDInformation> ChooseRule(QWidget* owner, const platform::Database& connection);

    // Fills the window before it is shown: the new-rule values, the countries
    // and document kinds, the remembered country and rule (selected). The
    // module's connection must be set. showEvent runs it.
    void PrepareOnShow();

    TFormManagementState State() const { return FState; }
    // The state machine: runs the entry of the new state.
    void SetState(TFormManagementState Value);
    int CountryID() const { return FCountryID; }
    const TIDInformation& IDInfo() const { return FIDInfo; }
    void SetIDInfo(const TIDInformation& Value) { FIDInfo = Value; }
    // The values a new rule starts with.
    static TIDInformation AppendDefaultInfo();

    // The value setters: the value is limited, stored in the shown rule and
    // shown with the fields that follow from it.
    void SetFieldValue(TRuleField field, double Value);
    double FieldValue(TRuleField field) const { return RuleValue(FIDInfo, field); }
    TUnitOfMeasure UoM() const { return FUoM; }
    void SetUoM(TUnitOfMeasure Value);
    void SetFaceDetectionMethod(TFaceDetectionMethod Value);
    void SetCheckFacialArea(bool Flag);
    void SetCheckEyeDistance(bool Flag);
    // Applies every pending typed value, in field order, with its limits.
    void ApplyPendingValues();
    // Copies the editors into the shown rule before it is saved. Raises
    // EInformation when no document kind or no country is chosen.
    void ReadIDInfoFromControls();

    // Handlers, public so that the work area's tests and this window's can drive them.
    void CountriesCBChange();
    void IDAvailableGridSelectCell(int ARow);
    void SaveBtnClick();
    void SettingsTabChange(int Tag);
    void UoMCBChange();
    void FaceDetectionMethodCBChange();
    void CheckFacialAreaCBClick();
    void CheckEyesDistanceCBClick();
    void FieldStep(TRuleField field, int Tag);
    void FieldKeyUp(TRuleField field);
    void FieldLeft(TRuleField field);
    bool FieldPending(TRuleField field) const;
    // Closes the window with that result; the settings are written first.
    void done(int result) override;

    TIDManagementModule* const Module;

    // The window's parts, for the tests and the screenshots.
    QWidget* TitleBarPanel;
    TSmartButton* XBtn;
    QWidget* LeftPanel;
    TComboBox* CountriesCB;
    QTableWidget* IDAvailableGrid;
    QWidget* IdMenuPanel;
    TSmartButton* AddIDCardBtn;
    TSmartButton* EditIDBtn;
    TSmartButton* DelIdCardBtn;
    QWidget* CenterPanel;
    QLabel* CountryNameLabel;
    QLabel* IDInformationLabel;         // "- ID Information", after the country's name
    TIDFrame* PreviewIDFrame;
    QLineEdit* NameEdit;
    QLineEdit* BackgroundInfoEdit;
    TComboBox* IDTypeCB;
    TComboBox* UoMCB;
    TComboBox* FaceDetectionMethodCB;
    TComboBox* PaperFinishingCB;
    std::array<TSmartButton*, 4> TabBtns;     // Main, Corners, Advanced, Prices
    std::array<QLabel*, 4> TabMarkers;
    QStackedWidget* StatePageControl;
    TSmartButton* CheckFacialAreaCB;
    TSmartButton* CheckEyesDistanceCB;
    QPlainTextEdit* RequirementsMemo;
    QWidget* BottomPanel;
    QWidget* SelectionIDPanel;
    TButton* CancelBtn;
    TButton* SelectIDBtn;
    QWidget* EditIDPanel;
    TButton* SaveBtn;
    TButton* Cancel2Btn;
    QLabel* NoIDAvailableLabel;
    // The number field of each TRuleField.
    TNumberFieldPanel* FieldPanel(TRuleField field) const { return FFields[size_t(field)].Panel; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TNumberField {
        TNumberFieldPanel* Panel = nullptr;
        QTimer* Pending = nullptr;  // runs while a typed value waits to be applied
        bool Delayed = false;       // applied only when typing pauses, even within its limits
    };

    // Construction (ID.Management.Form.Build.cpp).
    void BuildWindow();
    QWidget* BuildLeftPanel();
    QWidget* BuildCenterPanel();
    QWidget* BuildMainPage();
    QWidget* BuildAdvancedPage();
    QWidget* BuildBottomPanel();
    TNumberFieldPanel* MakeField(TRuleField field, QWidget* parent, bool delayed, const QString& suffix = {});
    void ConnectHandlers();

    void FillCountries();
    void FillIDTypes();
    void LoadSettings();
    // Writes the country shown, and the rule shown when it was taken.
    void SaveSettings(bool RuleTaken);
    void UpdateCountriesAndIDs();
    void ShowIDInfo();
    void UpdatePreview();
    void SetEditorsEnabled(bool Enabled);
    void EnterSelect(TFormManagementState previous);
    void EnterEditing();
    void ConfirmDelete();
    void SelectGridRow(int row);
    int GridRowCount() const;
    int GridRowID(int row) const;
    QString GridRowName(int row) const;

    // Value side (ID.Management.Form.Values.cpp).
    void ShowField(TRuleField field);
    void ShowAllFields();
    void ApplyDecimals();
    void ApplyMethodLook(TFaceDetectionMethod method);
    void ApplyPending(TRuleField field);
    std::optional<TFaceDetectionMethod> ChosenMethod() const;
    void StoreFieldValue(TRuleField field, double Value, bool showTypedField);

    std::array<TNumberField, kRuleFieldCount> FFields;
    std::vector<TIDNameItem> FCountriesList;
    std::vector<TIDNameItem> FIDTypeList;
    TFormManagementState FState = TFormManagementState::fmsSelect;
    int FCountryID = 0;
    int FCurrentID = 0;
    TIDInformation FIDInfo;
    int FLastSelectedRow = -1;
    TIDInformation FAppendDefaultInfo;
    TUnitOfMeasure FUoM = TUnitOfMeasure::uomMM;
    TOverlayForm* Overlay = nullptr;
    bool FPrepared = false;
};

/*
 * Runs the modal rule selector and editor as a four-state machine over one shown rule.
 * Construction builds the widgets and wires the controls to their handlers. The first showEvent
 * fills the country and document-kind lists from the module, reads the remembered country and
 * rule, and enters the select state. SetState records the previous state and runs the entry for
 * the new one: EnterSelect reloads the country's rule list and picks a row, EnterEditing locks the
 * list and unlocks the editors, and ConfirmDelete asks, deletes and returns to select. The shown
 * rule lives in FIDInfo, loaded by ShowIDInfo for FCurrentID, and FLastSelectedRow carries the row
 * across an edit, add or delete.
 */
#include "app/rules/ID.Management.Form.h"

#include "app/main/Main.Settings.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

using S = TFormManagementState;

// The position of the line with that identifier, or -1.
int IndexOfID(const std::vector<TIDNameItem>& list, int id)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].ID == id)
            return int(i);
    }
    // A -1 handed to setCurrentIndex leaves the combo box with no entry chosen, which is how an
    // unknown country or document kind is shown.
    return -1;
}

} // namespace

TIDManagementForm::TIDManagementForm(QWidget* owner) : QDialog(owner), Module(new TIDManagementModule(this))
{
    // BuildWindow creates every widget that the following steps and ConnectHandlers use, so it has
    // to run first.
    BuildWindow();
    // Enter takes the rule shown. Without it Qt would make the first button of
    // the focus chain, "Cancel", the default; while "Select" is hidden (no rule
    // to choose, or editing) Enter does nothing unless a button has the focus.
    SelectIDBtn->setDefault(true);
    // The countries and document kinds are sized again once FillCountries and FillIDTypes have put
    // their entries in.
    for (TComboBox* combo : {CountriesCB, UoMCB, IDTypeCB, FaceDetectionMethodCB, PaperFinishingCB})
        AdjustComboDropDownWidth(combo);
    ConnectHandlers();
}

TIDManagementForm::~TIDManagementForm()
{
    // done deletes the overlay and clears the pointer, so this delete only removes one left when
    // the dialog is destroyed without passing through done; deleting a null pointer does nothing.
    delete Overlay;
}

std::optional<TIDInformation> TIDManagementForm::ChooseRule(QWidget* owner, const platform::Database& connection)
{
    TIDManagementForm form(owner);
    // The connection is set before exec because exec shows the window, and the first showEvent
    // already asks the module for countries, kinds and rules.
    form.Module->SetFDDBConnection(connection);
    if (form.exec() != mrOk)
        return std::nullopt;
    // IDInfo is the rule loaded for the row that was selected when "Select" was pressed.
    return form.IDInfo();
}

TIDInformation TIDManagementForm::AppendDefaultInfo()
{
    TIDInformation info;
    info.ID = 0;
    info.Name = SNewIDName();
    info.Width = 35;
    info.Height = 45;
    info.DpiResolution = 300;
    info.UnitMeasure_ID = TUnitOfMeasure::uomMM;
    info.Type_ID = 1;
    info.FaceDetectionMethod = TFaceDetectionMethod::fdmTwoPoints;
    info.TopMargin = 4;
    info.BottomMargin = 7;
    info.FacialArea = 14;
    // HeadSize 34 is Height 45 minus TopMargin 4 minus BottomMargin 7, the relation the two-points
    // method keeps in the limits.
    info.HeadSize = 34;
    info.NumberOfPhotos = 4;
    info.PaperFinishID = 0;
    info.Price = 0;
    info.PhotoCornerID = 0;
    // No editor sets the corners: a new rule is stored without them.
    info.PhotoCornerWidth = 0;
    info.PhotoCornerHeight = 0;
    info.BlackAndWhite = false;
    info.CheckFacialArea = true;
    // The facial-area range 70..80 lies inside the 1..99 percent limits, and the eye distances
    // 3..8 stay below the width 35 minus the offsets of 2 and 1 that the limits use.
    info.FacialAreaFrom = 70;
    info.FacialAreaTo = 80;
    info.CheckEyeDistance = false;
    info.EyeDistanceFrom = 3;
    info.EyeDistanceTo = 8;
    return info;
}

void TIDManagementForm::ConnectHandlers()
{
    // A modal result closes the window; the kit's buttons set it on release.
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { done(mrCancel); }));
    connect(SelectIDBtn, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
    connect(SaveBtn, &QPushButton::clicked, this, Guarded([this] { SaveBtnClick(); }));
    connect(Cancel2Btn, &QPushButton::clicked, this, Guarded([this] { SetState(S::fmsSelect); }));
    // The kit's buttons report clicks through their OnClick callback rather than a Qt signal, so
    // they are wired by assignment.
    AddIDCardBtn->OnClick = [this](QObject*) { RunGuarded([this] { SetState(S::fmsAppend); }); };
    EditIDBtn->OnClick = [this](QObject*) { RunGuarded([this] { SetState(S::fmsEdit); }); };
    DelIdCardBtn->OnClick = [this](QObject*) { RunGuarded([this] { SetState(S::fmsDelete); }); };
    for (TSmartButton* tab : TabBtns)
        tab->OnClick = [this](QObject* sender) {
            // The button's Tag is used as the page index, which SettingsTabChange checks against
            // 0..3.
            RunGuarded([&] { SettingsTabChange(static_cast<TSmartButton*>(sender)->Tag()); });
        };
    CheckFacialAreaCB->OnClick = [this](QObject*) { RunGuarded([this] { CheckFacialAreaCBClick(); }); };
    CheckEyesDistanceCB->OnClick = [this](QObject*) { RunGuarded([this] { CheckEyesDistanceCBClick(); }); };
    // activated is emitted only when the user chooses an entry, so EnterSelect setting the country
    // index from code does not run CountriesCBChange again.
    connect(CountriesCB, &QComboBox::activated, this, Guarded([this] { CountriesCBChange(); }));
    connect(UoMCB, &QComboBox::activated, this, Guarded([this] { UoMCBChange(); }));
    connect(FaceDetectionMethodCB, &QComboBox::activated, this, Guarded([this] { FaceDetectionMethodCBChange(); }));
    // Only the new current row is taken. The signal also comes when code moves the current cell,
    // so EnterSelect's row choice runs IDAvailableGridSelectCell as well; a row of -1 returns
    // there at once.
    connect(IDAvailableGrid, &QTableWidget::currentCellChanged, this,
            Guarded([this](int row) { IDAvailableGridSelectCell(row); }));
    for (int i = 0; i < kRuleFieldCount; ++i) {
        const auto field = TRuleField(i);
        const TNumberField& slot = FFields[size_t(i)];
        // Each field is captured by value, so the step buttons, key releases, leaving the edit and
        // the timer of every panel reach the handlers with that panel's own field.
        slot.Panel->OnStep = [this, field](int tag) { RunGuarded([&] { FieldStep(field, tag); }); };
        connect(slot.Panel->Edit(), &TNumberEdit::keyReleased, this, Guarded([this, field] { FieldKeyUp(field); }));
        connect(slot.Panel->Edit(), &TNumberEdit::left, this, Guarded([this, field] { FieldLeft(field); }));
        connect(slot.Pending, &QTimer::timeout, this, Guarded([this, field] { ApplyPending(field); }));
    }
}

void TIDManagementForm::reject()
{
    // While editing or adding, Escape and any other reject cancel the edit through Cancel2Btn and
    // go back to select instead of closing the window.
    if (FState == S::fmsEdit || FState == S::fmsAppend) {
        Cancel2Btn->click();
        return;
    }
    QDialog::reject();
}

void TIDManagementForm::showEvent(QShowEvent* event)
{
    FitToScreen();
    // The overlay exists once per opening: done deletes it, so a window shown again gets a new
    // one, and raise keeps the dialog above the overlay just shown.
    if (!Overlay) {
        Overlay = new TOverlayForm;
        Overlay->ShowOverScreen(screen());
        raise();
    }
    // FPrepared makes the lists and settings load once, however often the window is shown.
    if (!FPrepared) {
        FPrepared = true;
        RunGuarded([this] { PrepareOnShow(); });
    }
    QDialog::showEvent(event);
}

void TIDManagementForm::PrepareOnShow()
{
    // The order matters: the country list must exist before EnterSelect maps FCountryID to a combo
    // index. FState is set to select first, so SetState sees select as the previous state and
    // looks in the grid for the remembered rule FIDInfo.ID.
    FAppendDefaultInfo = AppendDefaultInfo();
    FillCountries();
    FillIDTypes();
    LoadSettings();
    FState = S::fmsSelect;
    SetState(S::fmsSelect);
}

void TIDManagementForm::FillCountries()
{
    CountriesCB->clear();
    FCountriesList.clear();
    // Entry i of FCountriesList is entry i of the combo box; CountriesCBChange and IndexOfID rely
    // on that pairing.
    Module->GetCountries(FCountriesList);
    for (const TIDNameItem& item : FCountriesList)
        CountriesCB->addItem(item.Name);
    AdjustComboDropDownWidth(CountriesCB);
}

void TIDManagementForm::FillIDTypes()
{
    IDTypeCB->clear();
    FIDTypeList.clear();
    // As with the countries, the list index is the combo index, which ShowIDInfo uses to show a
    // rule's kind.
    Module->GetIDTypes(FIDTypeList);
    for (const TIDNameItem& item : FIDTypeList)
        IDTypeCB->addItem(item.Name);
    AdjustComboDropDownWidth(IDTypeCB);
}

void TIDManagementForm::LoadSettings()
{
    const TRulesSelectorSettings settings = LoadRulesSelectorSettings();
    FCountryID = settings.CountriesID;
    // Only the identifier is set here. EnterSelect uses it to find the remembered row, and
    // ShowIDInfo then loads the whole rule.
    FIDInfo.ID = settings.ID_Card;
}

void TIDManagementForm::SaveSettings(bool RuleTaken)
{
    // The work area starts with the rule named here: only a rule taken with
    // "Select" may become it, never one merely looked at.
    SaveRulesSelectorSettings({FCountryID, FIDInfo.ID}, RuleTaken);
}

void TIDManagementForm::done(int result)
{
    // The country shown last is remembered however the window closes.
    RunGuarded([this, result] { SaveSettings(result == mrOk); });
    // Cleared so that the destructor's delete does nothing and a later showEvent makes a new
    // overlay.
    delete Overlay;
    Overlay = nullptr;
    QDialog::done(result);
}

// Closing the window is a cancel. The close is accepted, so that quitting the
// program while the window is open is not refused by it.
void TIDManagementForm::closeEvent(QCloseEvent* event)
{
    done(mrCancel);
    event->accept();
}

int TIDManagementForm::GridRowCount() const
{
    return IDAvailableGrid->rowCount();
}

int TIDManagementForm::GridRowID(int row) const
{
    // The identifier comes from the integer kept under Qt::UserRole in column 0, not from the
    // padded text; the row must be in range, as the callers check.
    return IDAvailableGrid->item(row, 0)->data(Qt::UserRole).toInt();
}

QString TIDManagementForm::GridRowName(int row) const
{
    const QTableWidgetItem* item = IDAvailableGrid->item(row, 1);
    // An out-of-range row such as -1 has no item and gives an empty name.
    return item ? item->text() : QString();
}

void TIDManagementForm::SelectGridRow(int row)
{
    // Rows out of range, -1 included, are ignored, and the current cell stays as it was.
    if (row >= 0 && row < GridRowCount())
        IDAvailableGrid->setCurrentCell(row, 1);
}

void TIDManagementForm::UpdateCountriesAndIDs()
{
    // Emptied first, so a country without rules shows no rows left from the previous one.
    IDAvailableGrid->setRowCount(0);
    Module->LoadAvailabelID(FCountryID, [this](const TIDNameList& rows) {
        IDAvailableGrid->setRowCount(int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            // The identifier is shown as five zero-padded digits, 42 as "00042".
            auto* id = new QTableWidgetItem(QStringLiteral("%1").arg(rows[size_t(i)].ID, 5, 10, QLatin1Char('0')));
            id->setData(Qt::UserRole, rows[size_t(i)].ID);
            IDAvailableGrid->setItem(i, 0, id);
            IDAvailableGrid->setItem(i, 1, new QTableWidgetItem(rows[size_t(i)].Name));
        }
    });
    // The rule panel is visible only while the country has at least one rule.
    CenterPanel->setVisible(GridRowCount() > 0);
}

void TIDManagementForm::CountriesCBChange()
{
    const int index = CountriesCB->currentIndex();
    // A -1 index (nothing chosen) or one past the list is ignored.
    if (index < 0 || index >= int(FCountriesList.size()))
        return;
    FCountryID = FCountriesList[size_t(index)].ID;
    // Entering select from select reloads the grid for the new country and looks there for the
    // rule shown before; when that rule is not in the new list, row 0 is taken.
    SetState(S::fmsSelect);
}

void TIDManagementForm::IDAvailableGridSelectCell(int ARow)
{
    // Choosing the row already shown does nothing, so the same rule is not reloaded and the
    // preview is not redrawn for it.
    if (ARow < 0 || ARow >= GridRowCount() || GridRowID(ARow) == FCurrentID)
        return;
    FCurrentID = GridRowID(ARow);
    ShowIDInfo();
    UpdatePreview();
}

void TIDManagementForm::SetState(TFormManagementState Value)
{
    // The previous state is kept before FState changes because EnterSelect chooses its row by it,
    // while ShowIDInfo and SetEditorsEnabled read the new FState.
    const S previous = FState;
    FState = Value;
    switch (Value) {
    case S::fmsSelect:
        EnterSelect(previous);
        break;
    case S::fmsEdit:
        // Remembered so that saving or cancelling returns to the same row. No reload is needed,
        // since the editors already hold the rule shown in select.
        FLastSelectedRow = IDAvailableGrid->currentRow();
        EnterEditing();
        break;
    case S::fmsAppend:
        // A cancelled Add goes back to this row; a saved one to the new rule.
        FLastSelectedRow = IDAvailableGrid->currentRow();
        // ShowIDInfo runs after FState has become append, so it loads the new-rule values. The
        // panel is shown even for a country with no rules, where select had hidden it.
        ShowIDInfo();
        CenterPanel->show();
        EnterEditing();
        UpdatePreview();
        break;
    case S::fmsDelete:
        ConfirmDelete();
        break;
    }
}

void TIDManagementForm::EnterSelect(TFormManagementState previous)
{
    // Stopping the timers keeps a value still pending from the edit just left from being applied
    // later to the rule shown in select.
    for (TNumberField& slot : FFields)
        slot.Pending->stop();
    UpdateCountriesAndIDs();
    CountriesCB->setCurrentIndex(IndexOfID(FCountriesList, FCountryID));
    // Each return to select opens the first settings page.
    SettingsTabChange(0);

    const int rows = GridRowCount();
    const auto showSelectable = [&](bool any) {
        SelectIDBtn->setVisible(any);
        DelIdCardBtn->setEnabled(any);
        EditIDBtn->setEnabled(any);
        if (!any)
            CenterPanel->hide();
    };
    // The row to select depends on the state the window comes from. After adding to a country with
    // 3 rules, FLastSelectedRow is 3, the new rule's row in the reloaded list of 4.
    switch (previous) {
    case S::fmsEdit:
    case S::fmsAppend:
        SelectGridRow(FLastSelectedRow);
        showSelectable(rows > 0);
        break;
    case S::fmsDelete:
        // A deleted last row is clamped: removing row 4 of 5 leaves rows 0..3, so row 3 is
        // selected; with no rows left, nothing is.
        if (FLastSelectedRow >= rows && rows > 0)
            FLastSelectedRow = rows - 1;
        SelectGridRow(FLastSelectedRow);
        showSelectable(rows > 0);
        break;
    case S::fmsSelect: {
        int shown = 0;
        // From select, the row holding the remembered or previously shown rule is chosen (the last
        // match), otherwise row 0.
        for (int row = 0; row < rows; ++row) {
            if (GridRowID(row) == FIDInfo.ID)
                shown = row;
        }
        SelectGridRow(shown);
        showSelectable(rows > 0);
        break;
    }
    }
    // Falls back to row 0 when the remembered row was -1 or out of range and no row became
    // current.
    if (rows > 0 && IDAvailableGrid->currentRow() < 0)
        SelectGridRow(0);
    // The shown rule follows the selected row, also when its identifier did
    // not change (a rule edited, or deleted and added again).
    FCurrentID = rows > 0 ? GridRowID(IDAvailableGrid->currentRow()) : 0;
    // These undo EnterEditing's locks, and SetEditorsEnabled(false) leaves every editor read-only
    // while choosing.
    CountriesCB->setEnabled(true);
    IDAvailableGrid->setEnabled(true);
    ShowIDInfo();
    SetEditorsEnabled(false);
    SelectionIDPanel->show();
    EditIDPanel->hide();
    IdMenuPanel->setEnabled(true);
    AddIDCardBtn->setEnabled(true);
    UpdatePreview();
}

void TIDManagementForm::EnterEditing()
{
    // SetState has already set FState to edit or append, so SetEditorsEnabled opens the
    // method-dependent fields too.
    SetEditorsEnabled(true);
    SelectionIDPanel->hide();
    EditIDPanel->show();
    // The country and the rule list are locked, so the shown rule cannot change during an edit.
    for (QWidget* widget : std::initializer_list<QWidget*>{IdMenuPanel, AddIDCardBtn, EditIDBtn, DelIdCardBtn,
                                                           CountriesCB, IDAvailableGrid})
        widget->setEnabled(false);
}

void TIDManagementForm::ConfirmDelete()
{
    // Kept so that EnterSelect can pick the neighbouring row once the list has shrunk.
    FLastSelectedRow = IDAvailableGrid->currentRow();
    const QString message =
        FormatMessage(SConfirmDeleteID(), {CountriesCB->currentText(), GridRowName(FLastSelectedRow)});
    const bool confirmed =
        ShowMessageDialog(message, TMsgDlgType::mtError, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) == mrYes;
    // The rule deleted is FIDInfo, the one ShowIDInfo loaded for the selected row; answering No
    // only reloads the list.
    try {
        if (confirmed)
            Module->DeleteID(FIDInfo.ID);
    } catch (...) {
        // Deleting is never a state to stay in: the window goes back to choosing.
        SetState(S::fmsSelect);
        throw;
    }
    SetState(S::fmsSelect);
}

void TIDManagementForm::SaveBtnClick()
{
    if (FState == S::fmsEdit) {
        FLastSelectedRow = IDAvailableGrid->currentRow();
        // Read before the question, so the confirmed rule is the edited one. An exception from
        // reading leaves the window in edit, because the SetState below is not reached.
        ReadIDInfoFromControls();
        const QString message =
            FormatMessage(SConfirmModifyID(), {CountriesCB->currentText(), GridRowName(FLastSelectedRow)});
        // Answering No discards the edits, because the return to select reloads the stored rule.
        if (ShowMessageDialog(message, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) ==
            mrYes)
            Module->EditID(FIDInfo);
    } else if (FState == S::fmsAppend) {
        ReadIDInfoFromControls();
        // A new rule is saved without a question.
        Module->AddID(FIDInfo);
        // The new rule has the highest identifier, so it is listed last.
        FLastSelectedRow = GridRowCount();
    }
    SetState(S::fmsSelect);
}

void TIDManagementForm::ShowIDInfo()
{
    // When the rule cannot be loaded, the editors show a default-constructed rule while FIDInfo
    // keeps whatever LoadIDInfo left in it.
    TIDInformation empty;
    const TIDInformation* shown = &FIDInfo;
    if (FState == S::fmsAppend) {
        FIDInfo = FAppendDefaultInfo;
        // The new rule belongs to the country chosen, which its header names.
        FIDInfo.CountryID = FCountryID;
    } else if (!Module->LoadIDInfo(FCurrentID, FIDInfo)) {
        shown = &empty;
    }
    const TIDInformation& R = *shown;
    NameEdit->setText(R.Name);
    BackgroundInfoEdit->setText(R.BackgroundDesc);
    IDTypeCB->setCurrentIndex(IndexOfID(FIDTypeList, R.Type_ID));
    // A unit's ordinal is its combo index. Ordinals past the pixel unit choose no entry, yet
    // SetUoM still gets the raw unit.
    const bool knownUnit = EnumToOrd(R.UnitMeasure_ID) <= EnumToOrd(TUnitOfMeasure::uomPixel);
    UoMCB->setCurrentIndex(knownUnit ? EnumToOrd(R.UnitMeasure_ID) : -1);
    SetUoM(R.UnitMeasure_ID);
    const bool knownMethod = EnumToOrd(R.FaceDetectionMethod) <= EnumToOrd(TFaceDetectionMethod::fdmTrheePoint);
    FaceDetectionMethodCB->setCurrentIndex(knownMethod ? EnumToOrd(R.FaceDetectionMethod) : -1);
    ApplyMethodLook(R.FaceDetectionMethod);
    SetCheckFacialArea(R.CheckFacialArea);
    SetCheckEyeDistance(R.CheckEyeDistance);
    RequirementsMemo->setPlainText(R.Requirements);
    CountryNameLabel->setText(Module->GetCountryName(R.CountryID));
    // The "- ID Information" label is moved 6 pixels past the end of the country name, or onto the
    // name's position when there is no name.
    const int nameWidth = CountryNameLabel->text().isEmpty() ? 0 : CountryNameLabel->sizeHint().width() + 6;
    IDInformationLabel->move(CountryNameLabel->x() + nameWidth, IDInformationLabel->y());
}

void TIDManagementForm::UpdatePreview()
{
    // The preview is rebuilt from FIDInfo, so it follows every change of the shown rule.
    PreviewIDFrame->IDModule()->SetIDInformation(FIDInfo);
    PreviewIDFrame->SetState(TIDFrameState::idfsPreview);
    // The view fits by itself only when resized; the sample must show whole.
    PreviewIDFrame->ImageEnVect1->fit();
}

void TIDManagementForm::SetEditorsEnabled(bool Enabled)
{
    // Method-dependent fields open only when enabling outside select. With two points, the bottom
    // margin and head size are editable and the facial area is not; with three points it is the
    // reverse; with another method all three are editable.
    const bool editing = Enabled && FState != S::fmsSelect;
    // FIDInfo's method decides, so this must run after the shown rule is loaded.
    const bool threePoints = FIDInfo.FaceDetectionMethod == TFaceDetectionMethod::fdmTrheePoint;
    const bool twoPoints = FIDInfo.FaceDetectionMethod == TFaceDetectionMethod::fdmTwoPoints;
    for (QWidget* widget : std::initializer_list<QWidget*>{NameEdit, BackgroundInfoEdit, IDTypeCB, UoMCB,
                                                           FieldPanel(TRuleField::rfWidth),
                                                           FieldPanel(TRuleField::rfHeight), FaceDetectionMethodCB,
                                                           FieldPanel(TRuleField::rfTopMargin)})
        widget->setEnabled(Enabled);
    FieldPanel(TRuleField::rfBottomMargin)->setEnabled(editing && !threePoints);
    FieldPanel(TRuleField::rfHeadSize)->setEnabled(editing && !threePoints);
    FieldPanel(TRuleField::rfFacialArea)->setEnabled(editing && !twoPoints);
    for (QWidget* widget : std::initializer_list<QWidget*>{PaperFinishingCB,
                                                           FieldPanel(TRuleField::rfNumberOfPhotos),
                                                           FieldPanel(TRuleField::rfFacialAreaFrom),
                                                           FieldPanel(TRuleField::rfFacialAreaTo),
                                                           FieldPanel(TRuleField::rfEyeDistanceFrom),
                                                           FieldPanel(TRuleField::rfEyeDistanceTo), RequirementsMemo})
        widget->setEnabled(Enabled);
    for (const TNumberField& field : FFields)
        field.Panel->SetReadOnlyLook(!Enabled);
    RequirementsMemo->setReadOnly(!Enabled);
}

void TIDManagementForm::SettingsTabChange(int Tag)
{
    // Every marker and tab is cleared first; a tag outside 0..3 leaves none marked and the page
    // unchanged.
    for (size_t i = 0; i < TabBtns.size(); ++i) {
        TabMarkers[i]->setVisible(false);
        TabBtns[i]->SetDown(false);
    }
    if (Tag < 0 || Tag > 3)
        return;
    StatePageControl->setCurrentIndex(Tag);
    TabMarkers[size_t(Tag)]->setVisible(true);
    TabBtns[size_t(Tag)]->SetDown(true);
}

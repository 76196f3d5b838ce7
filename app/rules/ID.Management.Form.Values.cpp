// The value side of the rules editor: number fields with their limits, the
// typing pause, the step buttons, the unit change, the method and the checks,
// and the collection of the editors into the rule before it is saved.
//
// The shown rule FIDInfo holds every applied value; an editor shows it, except
// while the user's typing in it waits to be applied (its Pending timer runs).
#include "app/rules/ID.Management.Form.h"

#include "app/rules/ID.Management.NumberEdit.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

using F = TRuleField;
using M = TFaceDetectionMethod;

// These fields need no preview redraw: the check ranges and the number of photos. Every other
// field redraws the preview.
bool MovesThePreview(F field)
{
    switch (field) {
    case F::rfFacialAreaFrom:
    case F::rfFacialAreaTo:
    case F::rfEyeDistanceFrom:
    case F::rfEyeDistanceTo:
    case F::rfNumberOfPhotos:
        return false;
    default:
        return true;
    }
}

// Only these two values count as known. Any other stored method is treated as none.
bool IsKnownMethod(M method)
{
    return method == M::fdmTwoPoints || method == M::fdmTrheePoint;
}

} // namespace

std::optional<TFaceDetectionMethod> TIDManagementForm::ChosenMethod() const
{
    const int index = FaceDetectionMethodCB->currentIndex();
    // An index of -1, meaning no item, or one past the last method gives no method.
    if (index < 0 || index > EnumToOrd(M::fdmTrheePoint))
        return std::nullopt;
    return OrdToEnum<M>(index);
}

void TIDManagementForm::StoreFieldValue(TRuleField field, double Value, bool showTypedField)
{
    // Top margin is computed with the method chosen in the combo. Other fields use the rule's
    // stored method when it is known, and otherwise none.
    std::optional<M> method;
    if (field == F::rfTopMargin)
        method = ChosenMethod();
    else if (IsKnownMethod(FIDInfo.FaceDetectionMethod))
        method = FIDInfo.FaceDetectionMethod;
    SetRuleValue(FIDInfo, field, Value, method);
    // Typing that applies at once passes false, so the editor the user is typing in is not
    // rewritten under the cursor.
    if (showTypedField)
        ShowField(field);
    // Height and both margins feed head size, and head size feeds top margin, so the dependent
    // field is shown again. ShowField skips it if its own typing is pending.
    if (field == F::rfHeight || field == F::rfTopMargin || field == F::rfBottomMargin)
        ShowField(F::rfHeadSize);
    if (field == F::rfHeadSize)
        ShowField(F::rfTopMargin);
    if (MovesThePreview(field))
        UpdatePreview();
}

void TIDManagementForm::SetFieldValue(TRuleField field, double Value)
{
    // An explicit value cancels any pending typing in that field, so ShowField then shows the new
    // value.
    FFields[size_t(field)].Pending->stop();
    StoreFieldValue(field, Value, true);
}

void TIDManagementForm::ShowField(TRuleField field)
{
    const TNumberField& slot = FFields[size_t(field)];
    if (slot.Pending->isActive())
        return; // the user's typing there is not applied yet; it is not overwritten
    slot.Panel->Edit()->SetValue(RuleValue(FIDInfo, field));
    // Clearing the modified flag makes FieldKeyUp ignore this value until the user types again.
    slot.Panel->Edit()->setModified(false);
}

void TIDManagementForm::ShowAllFields()
{
    for (int i = 0; i < kRuleFieldCount; ++i)
        ShowField(F(i));
}

void TIDManagementForm::ApplyDecimals()
{
    // The number of decimals depends on both the field and the unit, so every editor is updated.
    for (int i = 0; i < kRuleFieldCount; ++i)
        FFields[size_t(i)].Panel->Edit()->SetDecimals(RuleDecimals(F(i), FUoM));
}

void TIDManagementForm::SetUoM(TUnitOfMeasure Value)
{
    // Ordinals past uomPixel are unknown. They get no decimals and no conversion, but are still
    // stored in the rule.
    const bool known = EnumToOrd(Value) <= EnumToOrd(TUnitOfMeasure::uomPixel);
    FUoM = Value;
    if (known)
        ApplyDecimals();
    ShowAllFields();
    // The rule is converted from its old unit only when the unit really changes. Decimals and
    // editors are then refreshed again for the converted values.
    if (known && Value != FIDInfo.UnitMeasure_ID) {
        ChangeRuleUnit(FIDInfo, Value);
        ApplyDecimals();
        ShowAllFields();
    }
    FIDInfo.UnitMeasure_ID = Value;
    UpdatePreview();
}

void TIDManagementForm::UoMCBChange()
{
    // Pending typing is stored first, in the old unit, so that it is converted along with the
    // rest.
    ApplyPendingValues();
    const int index = UoMCB->currentIndex();
    if (index >= 0)
        SetUoM(OrdToEnum<TUnitOfMeasure>(index));
}

void TIDManagementForm::FaceDetectionMethodCBChange()
{
    // Pending values are stored before the method changes.
    ApplyPendingValues();
    if (const std::optional<M> method = ChosenMethod())
        SetFaceDetectionMethod(*method);
}

void TIDManagementForm::SetFaceDetectionMethod(TFaceDetectionMethod Value)
{
    FIDInfo.FaceDetectionMethod = Value;
    ApplyMethodLook(Value);
    UpdatePreview();
}

void TIDManagementForm::ApplyMethodLook(TFaceDetectionMethod method)
{
    if (!IsKnownMethod(method))
        return;
    // Every state other than select counts as editing. In select mode the fields keep their
    // available look but stay disabled.
    const bool editing = FState != TFormManagementState::fmsSelect;
    const bool twoPoints = method == M::fdmTwoPoints;
    TNumberFieldPanel* facial = FieldPanel(F::rfFacialArea);
    // Two points uses bottom margin and head size. The other known method uses facial area
    // instead.
    facial->setEnabled(!twoPoints && editing);
    facial->SetAvailableLook(!twoPoints);
    for (F field : {F::rfBottomMargin, F::rfHeadSize}) {
        FieldPanel(field)->setEnabled(twoPoints && editing);
        FieldPanel(field)->SetAvailableLook(twoPoints);
    }
}

void TIDManagementForm::SetCheckFacialArea(bool Flag)
{
    CheckFacialAreaCB->SetDown(Flag);
    FIDInfo.CheckFacialArea = Flag;
    for (F field : {F::rfFacialAreaFrom, F::rfFacialAreaTo}) {
        // The fields are enabled only while editing, but their look follows the check even in
        // select mode.
        FieldPanel(field)->setEnabled(Flag && FState != TFormManagementState::fmsSelect);
        FieldPanel(field)->SetAvailableLook(Flag);
    }
    UpdatePreview();
}

void TIDManagementForm::SetCheckEyeDistance(bool Flag)
{
    // This does not set the rule's eye distance flag. ReadIDInfoFromControls takes that flag from
    // the button.
    CheckEyesDistanceCB->SetDown(Flag);
    for (F field : {F::rfEyeDistanceFrom, F::rfEyeDistanceTo}) {
        FieldPanel(field)->setEnabled(Flag && FState != TFormManagementState::fmsSelect);
        FieldPanel(field)->SetAvailableLook(Flag);
    }
}

void TIDManagementForm::CheckFacialAreaCBClick()
{
    // In select mode a click is undone by setting the button back to the rule's stored flag.
    if (FState == TFormManagementState::fmsSelect)
        CheckFacialAreaCB->SetDown(FIDInfo.CheckFacialArea);
    else
        SetCheckFacialArea(CheckFacialAreaCB->Down());
}

void TIDManagementForm::CheckEyesDistanceCBClick()
{
    if (FState == TFormManagementState::fmsSelect)
        CheckEyesDistanceCB->SetDown(FIDInfo.CheckEyeDistance);
    else
        SetCheckEyeDistance(CheckEyesDistanceCB->Down());
}

void TIDManagementForm::FieldStep(TRuleField field, int Tag)
{
    const TNumberEdit* edit = FieldPanel(field)->Edit();
    // The step is Tag times the step for the field and unit. For example, value 35 with a step of
    // 0.5 and Tag -1 becomes 34.5.
    SetFieldValue(field, edit->Value() + Tag * RuleStep(field, FUoM));
}

// A typed value is taken at once when its field applies at once and its limit
// leaves it as typed; otherwise it waits until typing pauses or the field is
// left, so that "1" on the way to "12" is not turned into the lower limit.
void TIDManagementForm::FieldKeyUp(TRuleField field)
{
    TNumberField& slot = FFields[size_t(field)];
    TNumberEdit* edit = slot.Panel->Edit();
    // An unmodified editor has no user typing since its value was last shown.
    if (!edit->isModified())
        return;
    // Delayed fields, text that is not a number, and values outside the rule's limits all wait for
    // the pause instead.
    if (!slot.Delayed && edit->HoldsNumber() && WithinRuleLimits(FIDInfo, field, edit->Value())) {
        slot.Pending->stop();
        StoreFieldValue(field, edit->Value(), false);
        return;
    }
    // Restarting the timer on each key makes the pause count from the last key.
    slot.Pending->start();
}

void TIDManagementForm::FieldLeft(TRuleField field)
{
    // Leaving a field applies its pending text at once, without waiting for the timer.
    if (FieldPending(field))
        ApplyPending(field);
}

bool TIDManagementForm::FieldPending(TRuleField field) const
{
    return FFields[size_t(field)].Pending->isActive();
}

void TIDManagementForm::ApplyPending(TRuleField field)
{
    TNumberField& slot = FFields[size_t(field)];
    slot.Pending->stop();
    // The value is shown back afterwards, so the editor shows it as stored, for example after a
    // limit changed it.
    StoreFieldValue(field, slot.Panel->Edit()->Value(), true);
}

void TIDManagementForm::ApplyPendingValues()
{
    for (int i = 0; i < kRuleFieldCount; ++i) {
        if (FieldPending(F(i)))
            ApplyPending(F(i));
    }
}

void TIDManagementForm::ReadIDInfoFromControls()
{
    // Pending typing is stored first, so the rule holds every typed value.
    ApplyPendingValues();
    const int typeIndex = IDTypeCB->currentIndex();
    // A missing choice throws EInformation before any control text is copied into FIDInfo.
    if (typeIndex < 0 || typeIndex >= int(FIDTypeList.size()))
        throw EInformation(tr("Choose the ID type of the rule before saving it."));
    const int countryIndex = CountriesCB->currentIndex();
    if (countryIndex < 0 || countryIndex >= int(FCountriesList.size()))
        throw EInformation(tr("Choose the country of the rule before saving it."));

    FIDInfo.Name = NameEdit->text();
    FIDInfo.BackgroundDesc = BackgroundInfoEdit->text();
    FIDInfo.Type_ID = FIDTypeList[size_t(typeIndex)].ID;
    FIDInfo.UnitMeasure_ID = FUoM;
    // With no method chosen, the rule keeps its stored method.
    if (const std::optional<M> method = ChosenMethod())
        FIDInfo.FaceDetectionMethod = *method;
    if (FState == TFormManagementState::fmsAppend) {
        // A new rule: its fields without an editor keep the new-rule values.
        const TIDInformation& defaults = FAppendDefaultInfo;
        FIDInfo.DpiResolution = defaults.DpiResolution;
        FIDInfo.PaperFinishID = defaults.PaperFinishID;
        FIDInfo.Price = defaults.Price;
        FIDInfo.PhotoCornerID = defaults.PhotoCornerID;
        FIDInfo.PhotoCornerWidth = defaults.PhotoCornerWidth;
        FIDInfo.PhotoCornerHeight = defaults.PhotoCornerHeight;
        FIDInfo.BlackAndWhite = defaults.BlackAndWhite;
    }
    FIDInfo.CheckFacialArea = CheckFacialAreaCB->Down();
    FIDInfo.CheckEyeDistance = CheckEyesDistanceCB->Down();
    FIDInfo.Requirements = RequirementsMemo->toPlainText();
    FIDInfo.CountryID = FCountriesList[size_t(countryIndex)].ID;
}

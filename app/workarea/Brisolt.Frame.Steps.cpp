// The work area's steps: the step buttons and pages of the right column, the
// current step, the document type, the busy state and the comparison
// screen's hand-over.
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.IDTypePage.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.StepBar.h"

#include "kit/ErrorBoundary.h"
#include "app/compare/ComparePicturesList.Frame.h"
#include "app/rules/ID.Management.Form.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"

#include <QGuiApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using S = TPassportModuleState;

} // namespace

// ---- Form ----

void TBrisoltFrame::BuildStepPages()
{
    auto* column = new QVBoxLayout(RightPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FStepBar = new TStepBar(RightPanel);
    FStepBar->OnStepClick = [this](QObject* sender) { TabChange(sender); };
    StatePageControl = new QStackedWidget(RightPanel);
    StatePageControl->setObjectName(QStringLiteral("StatePageControl"));
    QWidget* IDTypeTS = Page(StatePageControl, "IDTypeTS");
    for (const char* page : {"CropTS", "EditTS", "LayoutsTS"})
        Page(StatePageControl, page);
    column->addWidget(FStepBar);
    column->addWidget(StatePageControl, 1);
    FIDTypePage = new TIDTypePage(IDTypeTS);
    FIDTypePage->OnSelectIDClick = Guarded([this] { SelectIDType(); });
}

// ---- The rule ----

void TBrisoltFrame::SetIDInfo(const TIDInformation& Value)
{
    FIDInfo = Value;
    FRuleInUse = true;
}

void TBrisoltFrame::ShowIDTypeInfo()
{
    if (!FRuleInUse) {
        FIDTypePage->ShowNoRule();
        return;
    }
    FIDTypePage->ShowRule(FIDInfo, FModule->GetCountry(FIDInfo.CountryID));
    FCropPage->ShowLegendFor(FIDInfo);
}

std::optional<TIDInformation> TBrisoltFrame::ChooseRule()
{
    const TRuleChooser choose = FRuleChooser ? FRuleChooser : TRuleChooser(&TIDManagementForm::ChooseRule);
    return choose(this, FModule->DBConn());
}

bool TBrisoltFrame::RuleInUseExists() const
{
    TIDInformation stored;
    return FModule->LoadIDInfo(FIDInfo.ID, stored);
}

void TBrisoltFrame::SelectIDType()
{
    // The program is ending on a signal: the selector stays closed and the rule in use stays.
    if (DialogsEnded())
        return;
    std::optional<TIDInformation> chosen = ChooseRule();
    if (!chosen && FRuleInUse && !RuleInUseExists()) {
        // Deleted in the selector: the work area must not go on with a rule
        // that no longer exists.
        ShowMessageDialog(tr("The document rule in use, \"%1\", has been deleted. Please choose the rule to work with.")
                              .arg(FIDInfo.Name),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, true);
        chosen = ChooseRule();
        if (!chosen) {
            DropRule();
            return;
        }
    }
    if (!chosen)
        return;
    BusyScope busy(*this);
    FIDInfo = *chosen;
    FRuleInUse = true;
    ShowIDTypeInfo();
    if (FInComposing)
        ApplyRuleToComposition();
    SaveSettings();
}

void TBrisoltFrame::DropRule()
{
    FRuleInUse = false;
    FIDInfo = TIDInformation();
    FIDInfo.ID = -1;
    if (FState == TPassportModuleState::pmsNone || FState == TPassportModuleState::pmsSelImg)
        ShowIDTypeInfo();
    else
        SetModuleState(TPassportModuleState::pmsSelImg);
}

bool TBrisoltFrame::EnsureRule()
{
    if (!FRuleInUse)
        SelectIDType();
    return FRuleInUse;
}

// A rule chosen during a composition applies at once: the crop and the
// measures follow the new geometry, and the step stays as it is.
void TBrisoltFrame::ApplyRuleToComposition()
{
    TIDModule* crop = FIDFrame->IDModule();
    crop->SetIDInformation(FIDInfo);
    // While the points are still being marked by hand there is no crop to
    // shade yet; the wizard's last point draws it with the new rule.
    if (FIDFrame->State() == TIDFrameState::idfsNormal)
        crop->UpdateMask();
    FCropPage->ApplyRuleToPreview(FIDInfo);
    FIDFrame->UpdateFacialArea();
    FIDFrame->UpdateHeadSize();
    FIDFrame->UpdateEyesDistance();
    FCropPage->ShowLegendFor(FIDInfo);
}

// ---- The state machine ----

void TBrisoltFrame::ShowStatePages(int RightPage, int CenterPage)
{
    StatePageControl->setCurrentIndex(RightPage);
    CenterPageControl->setCurrentIndex(CenterPage);
}

void TBrisoltFrame::SetModuleState(TPassportModuleState Value)
{
    if (Value == FState)
        return;
    FStepBar->MarkStep(S::pmsNone);
    if (FState == S::pmsEdit) {
        BusyScope busy(*this);
        ReturnFromAdjust();
    }
    FState = Value;
    switch (Value) {
    case S::pmsSelImg: {
        BusyScope busy(*this);
        FInComposing = false;
        SetCropStep(TCropState::csNone);
        StatePageControl->setCurrentIndex(0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        CenterPageControl->setCurrentIndex(static_cast<int>(FSourcesPanel->SelectionMode()));
        FStepBar->MarkStep(Value);
        ShowIDTypeInfo();
        FIDFrame->IDModule()->ResetImageEnVect();
        break;
    }
    case S::pmsSelectID: {
        BusyScope busy(*this);
        ShowStatePages(0, 0);
        ShowIDTypeInfo();
        FStepBar->MarkStep(Value);
        break;
    }
    case S::pmsCrop:
        FIDFrame->IDModule()->SetGuidelineDrawable(true);
        if (FCropState == TCropState::csCropped) {
            ShowStatePages(1, 0);
            FStepBar->MarkStep(Value);
        } else {
            AutomaticCrop();
        }
        break;
    case S::pmsEdit:
        EnterAdjustStep();
        FStepBar->MarkStep(Value);
        break;
    case S::pmsProduce:
        FStepBar->MarkStep(Value);
        EnterLayoutStep();
        break;
    case S::pmsNone:
        break;
    }
}

void TBrisoltFrame::AutomaticCrop()
{
    BusyScope busy(*this);
    try {
        SetCropStep(TCropState::csNone);
        FIDFrame->IDModule()->SetIDInformation(FIDInfo);
        FIDFrame->InitializeAuto(FCurrentFileName);
        FIDFrame->SetState(TIDFrameState::idfsNormal);
        ShowStatePages(1, 0);
        FStepBar->MarkStep(S::pmsCrop);
        FInComposing = true;
    } catch (...) {
        CropFailed(std::current_exception(), TCropState::csRotation);
    }
}

// Anything but a detection failure goes on to the error boundary.
void TBrisoltFrame::CropFailed(const std::exception_ptr& Failure, TCropState manualFrom)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const EFileNotFound&) {
        ShowMessageDialog(SLoadImageFileNotFound(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, true);
        SetModuleState(S::pmsSelImg);
    } catch (const EIEVisionDLLNotFound&) {
        ShowMessageDialog(SVisionLibraryNotFound(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, true);
        SetModuleState(S::pmsSelImg);
    } catch (const EFaceNotDetected&) {
        OfferManualCrop(manualFrom);
    } catch (const ETooMuchFaces&) {
        OfferManualCrop(manualFrom);
    } catch (const EEyesDiffersFromTwo&) {
        OfferManualCrop(manualFrom);
    } catch (...) {
        // A picture or copy that cannot be read or made starts no composition:
        // the next double-click must start afresh instead of finding the crop
        // step taken or a blank page.
        SetModuleState(S::pmsSelImg);
        throw;
    }
}

// The face was not found as the rule needs it: the user may crop by hand,
// from the rotation page, or from the eyes when the straightened copy failed
// again (its rotation is done).
void TBrisoltFrame::OfferManualCrop(TCropState firstPage)
{
    FIDFrame->IDModule()->ClearMask();
    const int answer = ShowMessageDialog(SFaceNotRecognized(), TMsgDlgType::mtWarning,
                                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true);
    if (answer == mrYes) {
        TabChange(FStepBar->CropBtn());
        SetCropStep(firstPage);
        FInComposing = true;
    } else {
        SetModuleState(S::pmsSelImg);
    }
}

// Leaving the adjust step: the adjusted picture goes back to the crop step.
void TBrisoltFrame::ReturnFromAdjust()
{
    if (FAdjustPage)
        FAdjustPage->ReturnPictureTo(*FIDFrame->IDModule());
    FIDFrame->update();
}

void TBrisoltFrame::EnterAdjustStep()
{
    TAdjustPage* page = AdjustPage();
    BusyScope busy(*this);
    ShowStatePages(2, 2);
    page->Enter(*FIDFrame->IDModule());
}

void TBrisoltFrame::TabChange(QObject* Sender)
{
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    static constexpr S kStepOfTag[] = {S::pmsNone, S::pmsSelectID, S::pmsCrop, S::pmsEdit, S::pmsProduce};
    const int tag = button->Tag();
    if (tag < 1 || tag > 4)
        return;
    FStepBar->MarkStep(kStepOfTag[tag]);
    SetModuleState(kStepOfTag[tag]);
}

// ---- Starting a composition ----

void TBrisoltFrame::ComposeFrom(const QString& FileName)
{
    FCurrentFileName = FileName;
    FCropState = TCropState::csNone;
    // A new person: nothing of the last composition's adjusted picture may
    // show, return to the crop step or reach the sheet.
    if (FAdjustPage)
        FAdjustPage->Reset();
    SetModuleState(S::pmsCrop);
}

void TBrisoltFrame::MViewDblClick()
{
    const QString file = FSourcesPanel->SelectedPictureFile();
    if (file.isEmpty())
        return;
    if (FSourcesPanel->SelectionMode() != TSelectionMode::smComparePict && !EnsureRule())
        return;
    BusyScope busy(*this);
    if (FSourcesPanel->SelectionMode() == TSelectionMode::smComparePict) {
        // Adding to the comparison grid leaves a composition under way alone.
        CenterPageControl->setCurrentIndex(kComparePage);
        ComparePicturesFrame()->AddPicture(file);
        return;
    }
    if (FInComposing) {
        if (ShowMessageDialog(SCancelComposition(), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                              true) != mrYes)
            return;
        FInComposing = false;
        FIDFrame->SetState(TIDFrameState::idfsNone);
        FIDFrame->IDModule()->ClearMask();
        FState = S::pmsSelImg;
    }
    ComposeFrom(file);
}

void TBrisoltFrame::ComparePicturesNextClick()
{
    if (!EnsureRule())
        return;
    if (FInComposing && ShowMessageDialog(SCancelComposition(), TMsgDlgType::mtWarning,
                                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes)
        return;
    BusyScope busy(*this);
    RightPanel->show();
    FIDFrame->IDModule()->SetIDInformation(FIDInfo);
    // Through the ID Type step, so that the crop runs again even when the work
    // area already shows the crop step.
    SetModuleState(S::pmsSelectID);
    FCurrentFileName = ComparePicturesFrame()->FileName();
    // The thumbnails highlight the picture being composed, not the one last
    // added to the comparison.
    FSourcesPanel->SelectPictureFile(FCurrentFileName);
    FCropState = TCropState::csNone;
    if (FAdjustPage)
        FAdjustPage->Reset();
    SetModuleState(S::pmsCrop);
}

// ---- Busy ----

// Busy while the count is above zero: the hourglass shows and the frame is
// disabled once, however deeply the calls nest.
void TBrisoltFrame::SetBusy(bool Value)
{
    if (Value) {
        if (FBusyCount++ == 0) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            setEnabled(false);
        }
    } else if (FBusyCount > 0 && --FBusyCount == 0) {
        QGuiApplication::restoreOverrideCursor();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        setEnabled(true);
    }
}

// The work area's crop step: which crop page shows with the step bar around
// it, the view's state changes, and the wizard's Next and Back, which make the
// straightened copy or return to an earlier point.
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.CropWizard.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/SmartButton.h"
#include "platform/imaging/LayerStack.h"

#include <QStackedWidget>

namespace {

using CS = TCropState;
using FS = TIDFrameState;

// Resolution written into the straightened copy when the rule gives none.
constexpr int kCopyDpi = 300;

} // namespace

void TBrisoltFrame::SetCropStep(TCropState Value)
{
    FCropPage->ShowPage(Value);
    TIDModule* crop = FIDFrame->IDModule();
    switch (Value) {
    case CS::csCropped:
        ShowStepPanels(true);
        IDTypePanel->setEnabled(true);
        break;
    case CS::csRotation:
        CenterPageControl->setCurrentIndex(0);
        StatePageControl->setCurrentIndex(1);
        IDTypePanel->setEnabled(false);
        crop->SetGuidelineDrawable(true);
        CropPanel->show();
        FIDFrame->SetState(FS::idfsRotation);
        FIDFrame->update();
        break;
    case CS::csLeftEye:
        if (crop->Layers().count() > TIDModule::kPictureLayer) {
            platform::Layer& picture = crop->Layers().layer(TIDModule::kPictureLayer);
            picture.rotateCenterX = 0.5;
            picture.rotateCenterY = 0.5;
            picture.rotate = 0;
        }
        crop->ClearMask();
        crop->SetGuidelineDrawable(true);
        FIDFrame->SetState(FS::idfsLeftEyeSel);
        break;
    case CS::csRightEye:
    case CS::csHeadTop:
    case CS::csHeadBottom:
    case CS::csLeftFace:
    case CS::csRighFace:
        break;
    case CS::csNone:
        ShowStepPanels(false);
        IDTypePanel->setEnabled(true);
        break;
    }
    FCropState = Value;
}

// The Crop, Adjust and Layout step buttons follow the ID Type button in this order.
void TBrisoltFrame::ShowStepPanels(bool Visible)
{
    static constexpr int kLeft[] = {88, 174, 259};
    QWidget* const panels[] = {CropPanel, AdjustPanel, LayoutPanel};
    for (int i = 0; i < 3; ++i) {
        if (Visible)
            panels[i]->move(kLeft[i], panels[i]->y());
        panels[i]->setVisible(Visible);
    }
}

void TBrisoltFrame::OnCropStateChange(TIDFrameState CropState)
{
    const std::optional<TCropState> page = CropPageOfViewState(CropState);
    if (!page)
        return;
    SetCropStep(*page);
    FCropPage->PlaceMagnifierFor(CropState);
    if (CropState == FS::idfsNormal && FInComposing) {
        // The last point of the manual crop is placed: the measures now belong
        // to the new crop.
        FIDFrame->UpdateFacialArea();
        FIDFrame->UpdateHeadSize();
        FIDFrame->UpdateEyesDistance();
    }
}

void TBrisoltFrame::GoNextClick()
{
    TIDModule* crop = FIDFrame->IDModule();
    crop->FixRotation();
    BusyScope busy(*this);
    try {
        SetCropStep(CS::csNone);
        crop->SetIDInformation(FIDInfo);
        const QString copy = NewTempFileName(
            QLatin1Char('-') + StraightenedCopyName(FCurrentFileName, platform::PrivateFolder::kMaxSuffixBytes - 1));
        const int dpi = FIDInfo.DpiResolution > 0 && FIDInfo.DpiResolution <= 65535 ? FIDInfo.DpiResolution : kCopyDpi;
        WriteStraightenedCopy(crop->Layers().layer(0).bitmap, copy, dpi);
        FCurrentFileName = copy;
        FIDFrame->InitializeAuto(FCurrentFileName);
        FIDFrame->SetState(FS::idfsNormal);
        ShowStatePages(1, 0);
        MarkStep(TPassportModuleState::pmsCrop);
        FInComposing = true;
    } catch (const EFileNotFound&) {
        ShowMessageDialog(SLoadImageFileNotFound(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, true);
        SetModuleState(TPassportModuleState::pmsSelImg);
    } catch (const EIEVisionDLLNotFound&) {
        ShowMessageDialog(SVisionLibraryNotFound(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, true);
        SetModuleState(TPassportModuleState::pmsSelImg);
    } catch (const EFaceNotDetected&) {
        OfferPointingSteps();
    } catch (const ETooMuchFaces&) {
        OfferPointingSteps();
    } catch (const EEyesDiffersFromTwo&) {
        OfferPointingSteps();
    } catch (...) {
        // The copy could not be made or read: no composition is left on a
        // blank page; the error boundary says why.
        SetModuleState(TPassportModuleState::pmsSelImg);
        throw;
    }
}

// The detection failed again on the straightened copy: the user may point the
// eyes, head and chin out (the rotation page is not shown again).
void TBrisoltFrame::OfferPointingSteps()
{
    FIDFrame->IDModule()->ClearMask();
    const int answer =
        ShowMessageDialog(SFaceNotRecognized(), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true);
    if (answer == mrYes) {
        TabChange(CropBtn);
        SetCropStep(CS::csLeftEye);
        FInComposing = true;
    } else {
        SetModuleState(TPassportModuleState::pmsSelImg);
    }
}

void TBrisoltFrame::GoBackClick(int Tag)
{
    SetCropStep(OrdToEnum<TCropState>(Tag));
    FIDFrame->SetState(ViewStateOfBackTag(Tag));
    FIDFrame->update();
}


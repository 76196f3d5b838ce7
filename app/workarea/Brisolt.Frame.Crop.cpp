// The work area's crop step: which crop page shows with the step bar around
// it, the view's state changes, and the wizard's Next and Back, which make the
// straightened copy or return to an earlier point.
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.CropWizard.h"
#include "app/workarea/Brisolt.StepBar.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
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
        FStepBar->ShowStepPanels(true);
        FStepBar->SetIDTypeEnabled(true);
        break;
    case CS::csRotation:
        CenterPageControl->setCurrentIndex(0);
        StatePageControl->setCurrentIndex(1);
        FStepBar->SetIDTypeEnabled(false);
        crop->SetGuidelineDrawable(true);
        FStepBar->ShowCropPanel();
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
        FStepBar->ShowStepPanels(false);
        FStepBar->SetIDTypeEnabled(true);
        break;
    }
    FCropState = Value;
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
        FStepBar->MarkStep(TPassportModuleState::pmsCrop);
        FInComposing = true;
    } catch (...) {
        CropFailed(std::current_exception(), CS::csLeftEye);
    }
}

void TBrisoltFrame::GoBackClick(int Tag)
{
    SetCropStep(OrdToEnum<TCropState>(Tag));
    FIDFrame->SetState(ViewStateOfBackTag(Tag));
    FIDFrame->update();
}


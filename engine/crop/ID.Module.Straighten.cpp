// Turns of the picture layer, the cropped export and the preview picture.
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Straighten.h"

#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/TurnedCut.h"
#include "platform/views/LayerView.h"

#include <cmath>

namespace {

// The picture turned into the box that holds it whole. The corners the turn
// leaves are taken from the picture's nearest pixels, as the photo takes
// them, not painted the canvas colour: the straightened picture is cropped
// again, and no canvas colour may reach a photo.
platform::Bitmap StraightenedPicture(const platform::Bitmap& full, double angle)
{
    if (full.isEmpty() || std::fmod(angle, 90.0) == 0) // a quarter turn leaves no corners
        return platform::TurnedExpanded(full, angle, platform::Resample::Bilinear, Qt::white);
    return platform::TurnedExpandedFilled(full, angle);
}

} // namespace

void TIDModule::RotateImage(int Count)
{
    if (Count <= 1 || !PictureBitmap())
        return;
    const TEyeLevelTurn turn = EyeLevelTurn(Eye1, Eye2);
    platform::Layer& picture = FLayers.layer(kPictureLayer);
    FLayers.setCurrent(kPictureLayer);
    picture.rotateCenterX = double(turn.Pivot.x()) / picture.bitmap.width();
    picture.rotateCenterY = double(turn.Pivot.y()) / picture.bitmap.height();
    EyesGL = MakeGuideLine(TGuideLineType::glHorizEyes, 0, turn.Pivot.y(), FGuideSize);
    MiddleVertGL = MakeGuideLine(TGuideLineType::glVertMiddle, turn.MiddleX, 0, FGuideSize);
    if (FImageEnVect) {
        FImageEnVect->layersRotationFilter = platform::Resample::Bilinear;
        FImageEnVect->layersRotationAntialias = true;
    }
    ApplyTurn(turn.Angle);
}

void TIDModule::RotateAll90()
{
    if (!PictureBitmap())
        return;
    FLayers.setCurrent(kPictureLayer);
    ApplyTurn(NextQuarterTurn(FLayers.layer(kPictureLayer).rotate));
}

void TIDModule::ApplyTurn(double angle)
{
    FLayers.layer(kPictureLayer).rotate = angle;
    RefreshView();
}

void TIDModule::FixRotation()
{
    const double angle = PictureBitmap() ? FLayers.layer(kPictureLayer).rotate : 0.0;
    // Loaded before the layers are cleared, so that a file gone missing loses nothing.
    const platform::Bitmap full = platform::Bitmap::fromImage(platform::LoadPicture(FIDPath));
    const platform::Bitmap turned = StraightenedPicture(full, angle);
    FLayers.clear();
    FLayers.add(turned);
    FitView();
}

void TIDModule::ExportIDForPreview(platform::LayerView* DestIEView)
{
    platform::LayerStack* destination = DestIEView ? DestIEView->shownLayers() : nullptr;
    if (!destination || !PictureBitmap() || destination->isEmpty())
        return;
    platform::Bitmap& canvas = destination->layer(0).bitmap;
    const platform::Bitmap photo = CroppedPhoto(FLayers.layer(kCanvasLayer).bitmap, FLayers.layer(kPictureLayer),
                                                LastMaskRect(), canvas.size());
    if (photo.isEmpty())
        return;
    canvas = photo;
    while (destination->count() > 1)
        destination->remove(1);

    FitView();
    DestIEView->fit();
    DestIEView->refresh();
    SetUpdateNecessary(false);
}

bool TIDModule::UpdateNecessary() const
{
    return FUpdateNecessary || (FExportedInputs && *FExportedInputs != PhotoInputs(*this));
}

void TIDModule::SetUpdateNecessary(bool value)
{
    FUpdateNecessary = value;
    if (!value)
        FExportedInputs = PhotoInputs(*this);
}

void TIDModule::ExportIDHiRes(platform::Bitmap& DestBmp)
{
    DestBmp = platform::ComposedLayers(FLayers);
}

void TIDModule::LoadPreview(const QImage& Image)
{
    Initialize();
    FGuideLineDrawable = false;
    if (FImageEnVect)
        FImageEnVect->lockPaint();
    platform::Bitmap picture(256, 280);
    platform::Bitmap::fromImage(Image).copyRectTo(picture, Image.rect(), QPoint(0, 0));
    BuildLayers(picture);
    InitGuideline();
    FGuideLineDrawable = true;
    if (FImageEnVect)
        FImageEnVect->unlockPaint();
    UpdateMask();
    RefreshView();
}

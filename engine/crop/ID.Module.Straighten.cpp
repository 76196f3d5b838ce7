// Turns of the picture layer, the cropped export and the preview picture.
#include "engine/crop/ID.Module.h"

#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"


namespace {

// Depth in pixels of the edge strips stretched over a crop's overhang.
constexpr int kEdgeStripDepth = 20;

} // namespace

void TIDModule::RotateImage(int Count)
{
    if (Count <= 1 || !PictureBitmap())
        return;
    const TEyeLevelTurn turn = EyeLevelTurn(Eye1, Eye2);
    platform::Layer& picture = FImageEnVect->layers().layer(kPictureLayer);
    FImageEnVect->layers().setCurrent(kPictureLayer);
    picture.rotateCenterX = double(turn.Pivot.x()) / picture.bitmap.width();
    picture.rotateCenterY = double(turn.Pivot.y()) / picture.bitmap.height();
    EyesGL = MakeGuideLine(TGuideLineType::glHorizEyes, 0, turn.Pivot.y(), FGuideSize);
    MiddleVertGL = MakeGuideLine(TGuideLineType::glVertMiddle, turn.MiddleX, 0, FGuideSize);
    FImageEnVect->layersRotationFilter = platform::Resample::Bilinear;
    FImageEnVect->layersRotationAntialias = true;
    ApplyTurn(turn.Angle);
}

void TIDModule::RotateAll90()
{
    if (!PictureBitmap())
        return;
    FImageEnVect->layers().setCurrent(kPictureLayer);
    ApplyTurn(NextQuarterTurn(FImageEnVect->layers().layer(kPictureLayer).rotate));
}

void TIDModule::ApplyTurn(double angle)
{
    FImageEnVect->layers().layer(kPictureLayer).rotate = angle;
    RefreshView();
}

void TIDModule::FixRotation()
{
    if (!FImageEnVect)
        return;
    const double angle = PictureBitmap() ? FImageEnVect->layers().layer(kPictureLayer).rotate : 0.0;
    // Loaded before the view is cleared, so that a file gone missing loses nothing.
    const platform::Bitmap full = platform::Bitmap::fromImage(platform::LoadPicture(FIDPath));
    const platform::Bitmap turned =
        platform::TurnedExpanded(full, angle, platform::Resample::Bilinear, FImageEnVect->backgroundColor());
    FImageEnVect->layers().clear();
    FImageEnVect->layers().add(turned);
    FImageEnVect->fit();
    FImageEnVect->refresh();
}

void TIDModule::ExportIDForPreview(platform::LayerView* DestIEView)
{
    if (!DestIEView || !PictureBitmap() || DestIEView->layers().isEmpty())
        return;
    const platform::LayerStack& layers = FImageEnVect->layers();
    const platform::Layer& picture = layers.layer(kPictureLayer);

    // The picture as the view shows it: turned about its centre onto the canvas.
    platform::Bitmap shown = layers.layer(kCanvasLayer).bitmap;
    shown.setAlphaEnabled(false);
    const QPointF centre(picture.rotateCenterX * picture.bitmap.width(), picture.rotateCenterY * picture.bitmap.height());
    platform::DrawTurned(picture.bitmap, picture.rotate, centre, picture.pos, shown, platform::Resample::Bicubic);

    const QRect crop = LastMaskRect();
    if (crop.width() <= 0 || crop.height() <= 0)
        return;
    const TCropOverhang over = CropOverhang(crop, shown.size());
    const platform::Bitmap extended =
        platform::ExtendedByEdgeStrips(shown, over.Left, over.Top, over.Right, over.Bottom, kEdgeStripDepth);
    platform::Bitmap cut(crop.width(), crop.height());
    extended.copyRectTo(cut, crop.translated(over.Left, over.Top), QPoint(0, 0));

    platform::Bitmap& canvas = DestIEView->layers().layer(0).bitmap;
    const QSize photo = ExportedPhotoSize(crop.size(), canvas.size());
    if (!photo.isEmpty())
        platform::Resampled(cut, photo.width(), photo.height(), platform::Resample::Bicubic)
            .copyRectTo(canvas, QRect(QPoint(0, 0), photo), QPoint(0, 0));
    while (DestIEView->layers().count() > 1)
        DestIEView->layers().remove(1);

    FImageEnVect->fit();
    FImageEnVect->refresh();
    DestIEView->fit();
    DestIEView->refresh();
    FUpdateNecessary = false;
}

void TIDModule::ExportIDHiRes(platform::Bitmap& DestBmp)
{
    if (FImageEnVect)
        DestBmp = platform::ComposedLayers(FImageEnVect->layers());
}

void TIDModule::LoadPreview(const QImage& Image)
{
    if (!FImageEnVect)
        return;
    Initialize();
    FGuideLineDrawable = false;
    FImageEnVect->lockPaint();
    platform::Bitmap picture(256, 280);
    platform::Bitmap::fromImage(Image).copyRectTo(picture, Image.rect(), QPoint(0, 0));
    BuildLayers(picture);
    InitGuideline();
    FGuideLineDrawable = true;
    FImageEnVect->unlockPaint();
    UpdateMask();
    RefreshView();
}

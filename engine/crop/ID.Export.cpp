#include "engine/crop/ID.Export.h"

#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Straighten.h"
#include "engine/rules/Brisolt.Module.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/TurnedCut.h"

#include <algorithm>
#include <cmath>

namespace {

// Depth in pixels of the edge strips stretched over a crop's overhang.
constexpr int kEdgeStripDepth = 20;

} // namespace

// The picture as the crop view shows it: turned about its centre onto the canvas.
platform::Bitmap ShownPicture(const platform::Bitmap& canvas, const platform::Layer& picture)
{
    platform::Bitmap shown = canvas;
    shown.setAlphaEnabled(false);
    const QPointF centre(picture.rotateCenterX * picture.bitmap.width(), picture.rotateCenterY * picture.bitmap.height());
    platform::DrawTurned(picture.bitmap, picture.rotate, centre, picture.pos, shown, platform::Resample::Bicubic);
    return shown;
}

QImage ExtendedForCrop(const platform::Bitmap& shown, const QRect& crop, double scale, QPoint* scaledOverhang)
{
    if (shown.isEmpty() || !(scale > 0))
        return {};
    const TCropOverhang over = CropOverhang(crop, shown.size());
    const auto scaled = [scale](int length) { return int(std::ceil(length * scale)); };
    const QSize size(std::max(1, scaled(shown.width())), std::max(1, scaled(shown.height())));
    const platform::Bitmap small = platform::Resampled(shown, size.width(), size.height(), platform::Resample::Bilinear);
    if (scaledOverhang)
        *scaledOverhang = QPoint(scaled(over.Left), scaled(over.Top));
    return platform::ExtendedByEdgeStrips(small, scaled(over.Left), scaled(over.Top), scaled(over.Right),
                                          scaled(over.Bottom), std::max(1, scaled(kEdgeStripDepth)))
        .toImage();
}

platform::Bitmap CroppedPhoto(const platform::Bitmap& canvas, const platform::Layer& picture, const QRect& crop,
                              const QSize& photoSize)
{
    if (crop.width() <= 0 || crop.height() <= 0 || photoSize.isEmpty() || canvas.isEmpty())
        return {};
    const QSize scaled = ExportedPhotoSize(crop.size(), photoSize);
    const QPointF centre(picture.rotateCenterX * picture.bitmap.width(), picture.rotateCenterY * picture.bitmap.height());
    platform::Bitmap photo(photoSize.width(), photoSize.height());
    photo.fill(Qt::white);
    if (!scaled.isEmpty())
        platform::ScaledCutOfTurned(canvas, picture.bitmap, picture.rotate, centre, picture.pos, crop, kEdgeStripDepth,
                                    scaled)
            .copyRectTo(photo, QRect(QPoint(0, 0), scaled), QPoint(0, 0));
    return photo;
}

platform::Bitmap CroppedIDPhoto(const TIDModule& module)
{
    const platform::LayerStack& layers = module.Layers();
    if (layers.count() <= TIDModule::kPictureLayer)
        return {};
    return CroppedPhoto(layers.layer(TIDModule::kCanvasLayer).bitmap, layers.layer(TIDModule::kPictureLayer),
                        module.LastMaskRect(), IDCardPixelSize(module.IDInformation()));
}

TPhotoInputs PhotoInputs(const TIDModule& module)
{
    TPhotoInputs inputs;
    const platform::LayerStack& layers = module.Layers();
    if (layers.count() > TIDModule::kPictureLayer) {
        const platform::Layer& picture = layers.layer(TIDModule::kPictureLayer);
        inputs.Canvas = layers.layer(TIDModule::kCanvasLayer).bitmap;
        inputs.Picture = picture.bitmap;
        inputs.PicturePos = picture.pos;
        inputs.Rotate = picture.rotate;
        inputs.RotateCenterX = picture.rotateCenterX;
        inputs.RotateCenterY = picture.rotateCenterY;
    }
    inputs.Crop = module.LastMaskRect();
    inputs.PhotoSize = IDCardPixelSize(module.IDInformation());
    inputs.Dpi = module.IDInformation().DpiResolution;
    return inputs;
}

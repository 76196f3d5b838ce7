/*
 * Turns the picture layer about its centre over the canvas, cuts out the crop rectangle and scales
 * it into a white photo of the rule's size; that is the image the crop step hands on. ShownPicture
 * and ExtendedForCrop build the same cut over the whole canvas for the crop view, and
 * ExtendedForCrop adds stretched edge strips over the part of the crop beyond it. PictureOutline
 * and PictureCoversCrop test whether the turned picture alone fills the crop. CroppedIDPhoto and
 * PhotoInputs read the layers, crop and rule from a TIDModule; PhotoInputs gathers them into one
 * record that can be compared for equality.
 */
#include "engine/crop/ID.Export.h"

#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Straighten.h"
#include "engine/rules/Brisolt.Module.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/TurnedCut.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <new>

namespace {

// CroppedPhoto's failure warning is the only message written to this category.
Q_LOGGING_CATEGORY(lcExport, "vorlane.crop.export")

// Depth in pixels of the edge strips stretched over a crop's overhang.
constexpr int kEdgeStripDepth = 20;

// The point of the picture layer's bitmap its turn goes about.
QPointF TurnCentre(const platform::Layer& picture)
{
    // The centre fields are multiplied by the bitmap's size, so they are fractions of it: 0.5 and
    // 0.5 on a 400 x 300 bitmap give the point (200, 150).
    return {picture.rotateCenterX * picture.bitmap.width(), picture.rotateCenterY * picture.bitmap.height()};
}

} // namespace

// The picture turned about its centre over the whole canvas, as the export takes it.
platform::Bitmap ShownPicture(const platform::Bitmap& canvas, const platform::Layer& picture)
{
    // With an empty canvas there is nothing to cut, so the empty canvas itself is returned.
    if (canvas.isEmpty())
        return canvas;
    const QPointF centre = TurnCentre(picture);
    // The cut rectangle is the whole canvas and the output size is the canvas size, so each canvas
    // pixel gets one output pixel and no scaling takes place.
    return platform::ScaledCutOfTurned(canvas, picture.bitmap, picture.rotate, centre, picture.pos,
                                       QRect(QPoint(0, 0), canvas.size()), kEdgeStripDepth, canvas.size());
}

QPolygonF PictureOutline(const platform::Layer& picture, double inset)
{
    const QPointF centre = TurnCentre(picture);
    // The inset shrinks every side: with inset 1, a 100 x 80 bitmap gives the rectangle from (1,
    // 1) of size 98 x 78.
    const QRectF inner = QRectF(picture.bitmap.rect()).adjusted(inset, inset, -inset, -inset);
    QPolygonF outline;
    // Each corner is turned about the same centre as the picture and then moved by the layer's
    // position, which puts the outline in canvas coordinates.
    for (const QPointF& corner : {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()})
        outline << platform::TurnedPoint(corner, centre, picture.rotate) + picture.pos;
    return outline;
}

bool PictureCoversCrop(const platform::Bitmap& canvas, const platform::Layer& picture, const QRect& crop)
{
    // A crop that reaches past the canvas has edge strips in it, so it cannot be all picture.
    if (!QRect(QPoint(0, 0), canvas.size()).contains(crop))
        return false;
    const QPolygonF outline = PictureOutline(picture);
    const QRectF area(crop);
    // The turned outline and the crop are both convex, so if the crop's four corners lie inside
    // the outline, the whole crop does. QRectF(crop) puts the right and bottom corners on the
    // crop's exclusive edges.
    for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()})
        if (!outline.containsPoint(corner, Qt::OddEvenFill))
            return false;
    return true;
}

QImage ExtendedForCrop(const platform::Bitmap& shown, const QRect& crop, double scale, QPoint* scaledOverhang)
{
    // Written as !(scale > 0) so that a NaN scale is rejected as well as zero and negative ones.
    if (shown.isEmpty() || !(scale > 0))
        return {};
    const TCropOverhang over = CropOverhang(crop, shown.size());
    // Rounds up so that a small overhang is never lost: 5 pixels at scale 0.3 gives ceil(1.5) = 2.
    const auto scaled = [scale](int length) { return int(std::ceil(length * scale)); };
    // The size is at least 1 on each side, so a very small scale still resamples to a non-empty
    // bitmap.
    const QSize size(std::max(1, scaled(shown.width())), std::max(1, scaled(shown.height())));
    const platform::Bitmap small = platform::Resampled(shown, size.width(), size.height(), platform::Resample::Bilinear);
    // The caller gets the same scaled left and top amounts that are added to the image, and uses
    // them to place its (0, 0).
    if (scaledOverhang)
        *scaledOverhang = QPoint(scaled(over.Left), scaled(over.Top));
    // The strip depth is scaled too and is at least 1: at scale 0.02, 20 pixels give ceil(0.4) =
    // 1.
    return platform::ExtendedByEdgeStrips(small, scaled(over.Left), scaled(over.Top), scaled(over.Right),
                                          scaled(over.Bottom), std::max(1, scaled(kEdgeStripDepth)))
        .toImage();
}

platform::Bitmap CroppedPhoto(const platform::Bitmap& canvas, const platform::Layer& picture, const QRect& crop,
                              const QSize& photoSize)
{
    if (crop.width() <= 0 || crop.height() <= 0 || photoSize.isEmpty() || canvas.isEmpty())
        return {};
    // The scaled cut can be smaller than photoSize along one side; the photo keeps its full size
    // and stays white beyond the cut.
    const QSize scaled = ExportedPhotoSize(crop.size(), photoSize);
    const QPointF centre = TurnCentre(picture);
    platform::Bitmap photo(photoSize.width(), photoSize.height());
    photo.fill(Qt::white);
    // When the scaled size is empty, an all-white photo of the full size is returned rather than
    // an empty bitmap.
    if (scaled.isEmpty())
        return photo;
    try {
        platform::ScaledCutOfTurned(canvas, picture.bitmap, picture.rotate, centre, picture.pos, crop, kEdgeStripDepth,
                                    scaled)
            .copyRectTo(photo, QRect(QPoint(0, 0), scaled), QPoint(0, 0));
    } catch (const platform::Exception&) {
        // Platform exceptions and out-of-memory errors pass through unchanged; only other standard
        // exceptions are replaced by the translated message.
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        // A library's own words mean nothing to the user: they go to the log.
        qCWarning(lcExport).noquote() << "Making the photo failed:" << failure.what();
        throw platform::Exception(
            QCoreApplication::translate("ID.Export", "The photo could not be made from this picture."));
    }
    return photo;
}

platform::Bitmap CroppedIDPhoto(const TIDModule& module)
{
    const platform::LayerStack& layers = module.Layers();
    // Returns an empty bitmap while the stack does not yet hold the picture layer.
    if (layers.count() <= TIDModule::kPictureLayer)
        return {};
    return CroppedPhoto(layers.layer(TIDModule::kCanvasLayer).bitmap, layers.layer(TIDModule::kPictureLayer),
                        module.LastMaskRect(), IDCardPixelSize(module.IDInformation()));
}

TPhotoInputs PhotoInputs(const TIDModule& module)
{
    TPhotoInputs inputs;
    const platform::LayerStack& layers = module.Layers();
    // Without a picture layer the bitmaps, position and turn keep their defaults, but the crop,
    // size and resolution are still filled in, so a change to them still makes the records differ.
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

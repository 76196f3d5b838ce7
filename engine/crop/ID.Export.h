#pragma once
// The finished identity photo cut out of the crop module's picture: the hand-off
// from the crop step to the sheet layout. Needs no view. Positions are pixels
// of the loaded picture.
#include "platform/imaging/LayerStack.h"

#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSize>

// The photo of photoSize, white where the cut-out does not reach: the picture
// layer turned as it is shown over the canvas (bicubic), what the turn leaves
// of the canvas uncovered filled from the picture's nearest pixels (so that no
// canvas colour reaches a photo), the crop rectangle cut out with edge strips
// stretched over what it reaches beyond the canvas, and
// resampled bicubically to photoSize's width (a crop at least as wide as high)
// or height, at the photo's top-left corner. Empty for an empty crop or size.
[[nodiscard]] platform::Bitmap CroppedPhoto(const platform::Bitmap& canvas, const platform::Layer& picture,
                                            const QRect& crop, const QSize& photoSize);

// The picture layer turned over the canvas as the crop view shows it (bicubic),
// the canvas it leaves uncovered filled from its nearest pixels: what the
// export cuts from inside the canvas.
[[nodiscard]] platform::Bitmap ShownPicture(const platform::Bitmap& canvas, const platform::Layer& picture);
// Where the turn lays the picture layer, in canvas coordinates, inset pixels
// inside its edges, so that the turn's rounding and smoothing there cannot
// leave a pixel inside it uncovered.
[[nodiscard]] QPolygonF PictureOutline(const platform::Layer& picture, double inset = 1);
// Whether the turned picture covers all of crop, so that the photo shows only
// the picture's own pixels, none filled in.
[[nodiscard]] bool PictureCoversCrop(const platform::Bitmap& canvas, const platform::Layer& picture,
                                     const QRect& crop);
// The shown picture with the export's edge strips stretched over the crop's
// overhang, all scaled by scale (screen pixels per picture pixel): its (0, 0)
// lies at picture point (-overhang left, -overhang top), in scaled pixels
// rounded up. For showing on screen what the export holds beyond the canvas.
[[nodiscard]] QImage ExtendedForCrop(const platform::Bitmap& shown, const QRect& crop, double scale,
                                     QPoint* scaledOverhang = nullptr);

class TIDModule;

// Crop -> layout: the finished photo at the rule's size and resolution, or empty.
// Made from the loaded picture, its turn and the crop of the last UpdateMask, at
// IDCardPixelSize of IDInformation; empty before a picture is loaded, without a
// usable crop, or for a rule of no size.
[[nodiscard]] platform::Bitmap CroppedIDPhoto(const TIDModule& module);

// Everything the finished photo is made of: the canvas, the picture layer's
// pixels, place and turn, the crop of the last UpdateMask, and the photo's size
// and resolution from the rule. Two equal records make the same photo.
struct TPhotoInputs {
    platform::Bitmap Canvas;
    platform::Bitmap Picture;
    QPoint PicturePos;
    double Rotate = 0;
    double RotateCenterX = 0.5;
    double RotateCenterY = 0.5;
    QRect Crop;
    QSize PhotoSize;
    int Dpi = 0;
    friend bool operator==(const TPhotoInputs&, const TPhotoInputs&) = default;
};
// The module's photo inputs as they are now; the bitmaps are shared, not copied.
[[nodiscard]] TPhotoInputs PhotoInputs(const TIDModule& module);

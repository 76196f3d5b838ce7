#pragma once
// Reading picture files: JPEG, PNG, BMP, GIF and TIFF through Qt's readers,
// PSD (the merged composite) through ImageMagick. The EXIF orientation is
// applied, so the picture comes back upright. Every failure is an IOError that
// names the file and the reason; an empty picture is never returned.
#include "platform/imaging/Bitmap.h"

#include <QSize>
#include <QString>

namespace platform {

// Pictures declaring more pixels than this are refused before they are decoded
// (a few hundred bytes of a crafted file can declare gigapixels). 120 megapixels
// covers the largest camera sensors; a side is limited to what a JPEG can hold.
inline constexpr qint64 kMaxPicturePixels = 120'000'000;
inline constexpr int kMaxPictureSide = 65'500;

// The file's upright size in pixels as its header declares it, without decoding.
// Raises IOError when the file cannot be read or is not a picture.
[[nodiscard]] QSize ReadPictureSize(const QString& path);

// Decodes the whole picture, upright. Raises IOError.
[[nodiscard]] QImage LoadPicture(const QString& path);

// Decodes the picture upright and, when a side is larger than maxSide, scales it
// down to fit a square of that side with its proportions kept (the following side
// rounded, halves to even), using the given filter. maxSide <= 0 keeps the size.
// JPEG files are decoded at a reduced scale first when that is still larger than
// the result, which saves most of the decoding time of a large photograph.
// Raises IOError.
[[nodiscard]] Bitmap LoadPictureFitted(const QString& path, int maxSide, Resample filter);

// The size fitting inside a square of maxSide with the proportions of size kept;
// size itself when it already fits or maxSide <= 0.
[[nodiscard]] QSize FittedSize(const QSize& size, int maxSide);

} // namespace platform

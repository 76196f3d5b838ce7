#pragma once
// Reading picture files: JPEG through libjpeg-turbo, PNG, BMP, GIF and TIFF
// through Qt's readers, PSD (the merged composite) through ImageMagick. Every
// read takes the same guarded path: the file is read only when it is a regular
// file, and its declared size is checked against the limits and its file size
// before anything is decoded. The EXIF orientation is applied, so the picture
// comes back upright. Every failure is an IOError that names the file and the
// reason; an empty picture is never returned.
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/PictureSource.h"

#include <QSize>
#include <QString>

namespace platform {

class MemoryBudget;

// Qt refuses to allocate pictures above a process-wide limit of its own (256 MB
// by default); ours is the declared-size check, so Qt's is raised to this once
// while the program starts, before any thread reads it.
inline constexpr int kQtAllocationLimitMegabytes = int(kMaxPicturePixels * 4 / (1024 * 1024)) + 64;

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

// Decodes the picture upright, shrunk to fit within bounds with its proportions
// kept (smooth scaling); a picture already inside keeps its size. JPEG files are
// decoded at a reduced scale where that still covers the result. Raises IOError.
// With a budget, the decode first reserves what it will hold at its peak (the
// file's data included) and waits for room.
[[nodiscard]] QImage LoadPictureScaled(const QString& path, const QSize& bounds, MemoryBudget* budget = nullptr);

// The size fitting inside a square of maxSide with the proportions of size kept;
// size itself when it already fits or maxSide <= 0.
[[nodiscard]] QSize FittedSize(const QSize& size, int maxSide);

} // namespace platform

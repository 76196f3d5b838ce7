#pragma once
// Bitmap-based selections: a Grayscale8 mask of the bitmap's size in which 0 is
// outside and 255 fully inside; values between are partly selected.
#include "platform/imaging/Bitmap.h"

#include <QImage>
#include <QPoint>

namespace platform {

// An empty (all 0) selection mask for the size.
QImage emptySelection(const QSize& size);

// Magic wand: the 4-connected region around seed whose colours lie within
// tolerance of the seed's colour in every channel, as a mask. A seed outside
// the bitmap selects nothing.
QImage magicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance);

// Union of two masks of the same size (the larger value of each pixel).
void addSelection(QImage& mask, const QImage& other);

// Average colour of the pixels whose mask value is not 0; black when none is.
QRgb averageColor(const Bitmap& bitmap, const QImage& mask);

} // namespace platform

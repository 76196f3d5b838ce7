#pragma once
// Colour and sharpening filters on bitmaps. Point operations are built as
// per-channel lookup tables, so that a chain of them costs one pass over the
// pixels. Channel order in every table triple is red, green, blue.
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/Luts.h"

namespace platform {

// Writes luts applied to source into target (resized to the source's size);
// target's alpha channel is left as it is when the sizes match. Tables that
// change nothing leave target sharing the source's pixels.
void applyLuts(const Bitmap& source, Bitmap& target, const RgbLuts& luts);
void applyLuts(Bitmap& bitmap, const RgbLuts& luts);
// As applyLuts in place, each pixel blended with its old value by weight/255.
void applyLutsWeighted(Bitmap& bitmap, const RgbLuts& luts, const QImage& weight);

// Hue (degrees, -180..180), saturation and lightness (percent, -100..100)
// changes in the HSL model. All three 0 leave the picture unchanged.
void hslVar(Bitmap& bitmap, int hue, int saturation, int lightness);

// Unsharp mask: a copy blurred with the radius (Gaussian, sigma = radius);
// then every channel value v with blurred value b becomes
// v + amount * (v - b), rounded and clamped, wherever 2 * |v - b| is at least
// threshold * 255.
void unsharpMask(Bitmap& bitmap, double radius, double amount, double threshold);

// Gray level of each pixel: (299 R + 587 G + 114 B) / 1000, rounded.
// Counts per gray level of the pixels whose mask value is not 0 (all pixels
// with a null mask).
std::array<int, 256> grayHistogram(const Bitmap& bitmap, const QImage& mask = QImage());

// Softens a Grayscale8 mask: a blur whose transition spans about the radius on
// each side of an edge. A radius below 0.1 leaves the mask unchanged.
QImage featherMask(const QImage& mask, double radius);

// Alpha of the bitmap fades linearly to 0 over width pixels towards every
// transparent pixel and every bitmap edge.
void featherAlphaEdges(Bitmap& bitmap, int width);

// The bitmap scaled to the given size with bicubic interpolation.
Bitmap resizeBicubic(const Bitmap& bitmap, int width, int height);

// Lays top over base where top's alpha says so (straight alpha, 255 = top
// only); both must have the same size. Base keeps its own alpha.
void mergeOver(Bitmap& base, const Bitmap& top);

} // namespace platform

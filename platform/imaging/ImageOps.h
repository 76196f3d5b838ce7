#pragma once
// Image operations on bitmaps: resampling, turning about a centre, stretched
// edge strips, layer composition, and selection masks with the magic wand.
//
// Turning: positive angles turn counter-clockwise as seen on screen (y down).
// A turn centre is given in continuous pixel coordinates, where pixel (i, j)
// covers the square [i, i+1) x [j, j+1); the layer view draws turned layers
// with the same convention, so what these functions produce lands exactly where
// the view showed it.
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cmath>
#include <vector>

namespace platform {

// A copy scaled to width x height (at least 1 x 1) with the filter; alpha is scaled alike.
[[nodiscard]] Bitmap Resampled(const Bitmap& source, int width, int height, Resample filter);

// Where a point of a layer turned by angle degrees about centre is shown
// (both in the layer's continuous pixel coordinates).
[[nodiscard]] QPointF TurnedPoint(const QPointF& point, const QPointF& centre, double angle);

// Draws source turned by angle about centre (source coordinates) onto target,
// source's origin placed at target point offset before the turn. Only the
// pixels the turned picture covers change; alpha is ignored. Target may be the
// part of a larger picture whose top-left pixel lies at targetOrigin there:
// each of its pixels then comes out exactly as drawing onto that whole picture
// gives it, at the cost of the part alone.
void DrawTurned(const Bitmap& source, double angle, const QPointF& centre, const QPointF& offset, Bitmap& target,
                Resample filter, const QPoint& targetOrigin = QPoint());

// The part region of source turned by angle about centre (region in the turned
// picture's continuous coordinates), scaled by scale: a bitmap of region's
// size times scale (at least 1 x 1). Where the turned source does not reach,
// it takes the fill colour. Shrinking averages the source's pixels.
[[nodiscard]] Bitmap TurnedRegion(const Bitmap& source, double angle, const QPointF& centre, const QRectF& region,
                                  double scale, const QColor& fill);

// The smallest upright box that holds a picture of size turned by angle, each
// side rounded up (a hair of tolerance keeping rounding noise from adding a column).
[[nodiscard]] inline QSize TurnedBoxSize(const QSize& size, double angle)
{
    const double radians = angle * M_PI / 180.0, c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    return {int(std::ceil(size.width() * c + size.height() * s - 1e-6)),
            int(std::ceil(size.width() * s + size.height() * c - 1e-6))};
}

// The whole of source turned by angle about its middle, in the smallest upright
// box that holds it (TurnedBoxSize); the uncovered corners take the background colour.
[[nodiscard]] Bitmap TurnedExpanded(const Bitmap& source, double angle, Resample filter, const QColor& background);

// Widens source by left, top, right and bottom pixels: on each side a strip of
// its own outermost depth pixels (fewer when the bitmap is smaller) is
// stretched over the added pixels plus the strip's own place. Left and right
// are done first, then top and bottom over the widened bitmap. A side with 0
// added pixels is unchanged.
[[nodiscard]] Bitmap ExtendedByEdgeStrips(const Bitmap& source, int left, int top, int right, int bottom, int depth);

// All visible layers drawn in order onto a bitmap of the canvas's (layer 0's)
// size: positions, turns, opacity and alpha channels applied (bilinear).
[[nodiscard]] Bitmap ComposedLayers(const LayerStack& layers);

// A selection over a bitmap: one byte per pixel, 0 outside the selection.
class SelectionMask {
public:
    SelectionMask() = default;
    SelectionMask(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // False for points outside the mask's size.
    bool isPointInside(int x, int y) const;
    // Ignored for points outside the mask's size.
    void setPixel(int x, int y, quint8 value);
    void invert();
    bool isEmpty() const;
    // Bounding box of the selected pixels; the whole mask when nothing is selected.
    QRect selectedRect() const;

    const std::vector<quint8>& data() const { return m_data; }
    std::vector<quint8>& data() { return m_data; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<quint8> m_data;
};

// Selects the region connected to seed whose colour differs from the seed's by
// at most tolerance in each channel. With maxFilter the selection is grown by
// one pixel in every direction (a 3 x 3 maximum), which closes pinholes of
// noise. A seed outside the bitmap selects nothing.
[[nodiscard]] SelectionMask MagicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance, bool maxFilter);

} // namespace platform

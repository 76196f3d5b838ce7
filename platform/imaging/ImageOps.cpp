/*
 * Implements the picture operations declared beside it, mostly with OpenCV and in one case with
 * QPainter. Bitmaps go to OpenCV through MatOf as 8-bit matrices: three channels for colour, one
 * for alpha or masks. Results are written into bitmaps that are sized beforehand. Resampled scales
 * each plane with cv::resize and also stretches the edge strips. TurnedPoint and the matrix built
 * in TurnedRegion use the same rotation signs. TurnedExpanded moves pixels exactly for whole
 * quarter turns and hands every other angle to DrawTurned.
 */
#include "platform/imaging/ImageOps.h"

#include "platform/imaging/TurnMaps.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace platform {

namespace {

// Maps the filter choice onto OpenCV's interpolation codes; a value outside the three cases falls
// through to bilinear.
int interpolationOf(Resample filter)
{
    switch (filter) {
    case Resample::Nearest:
        return cv::INTER_NEAREST;
    case Resample::Bilinear:
        return cv::INTER_LINEAR;
    case Resample::Bicubic:
        return cv::INTER_CUBIC;
    }
    return cv::INTER_LINEAR;
}

// Scales one plane (CV_8UC3 for colour, CV_8UC1 for alpha) into a new image of the plane's own
// format. result is sized first, so cv::resize finds a destination of the right size and type and
// fills it instead of allocating its own.
QImage resizedPlane(const QImage& plane, int type, const cv::Size& size, int interpolation)
{
    QImage result(size.width, size.height, plane.format());
    cv::Mat target = MatOf(result, type);
    cv::resize(MatOf(plane, type), target, size, 0, 0, interpolation);
    return result;
}

// Quarter turns are exact pixel moves; any other angle is interpolated.
int quarterTurns(double angle)
{
    // Returns -1 for angles that are not whole multiples of 90, otherwise the turn count in 0..3.
    // The double modulo keeps negatives in range: -90 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
    const double quarters = angle / 90.0;
    if (!IsWholeNumber(quarters))
        return -1;
    return ((int(std::lround(quarters)) % 4) + 4) % 4;
}

// Cuts strip out into its own bitmap and stretches it bilinearly to size; ExtendedByEdgeStrips
// calls it once for each side.
Bitmap stretchedStrip(const Bitmap& source, const QRect& strip, const QSize& size)
{
    Bitmap part(strip.width(), strip.height());
    source.copyRectTo(part, strip, QPoint(0, 0));
    return Resampled(part, size.width(), size.height(), Resample::Bilinear);
}

} // namespace

Bitmap Resampled(const Bitmap& source, int width, int height, Resample filter)
{
    // Sizes below 1 are raised to 1, so a request of 0 x 5 yields 1 x 5. An empty source gets a
    // newly allocated bitmap of that size instead of a scaled one.
    const cv::Size size(std::max(1, width), std::max(1, height));
    Bitmap result;
    if (source.isEmpty()) {
        result.allocate(size.width, size.height);
        return result;
    }
    const int interpolation = interpolationOf(filter);
    // Colour and alpha are scaled separately with the same interpolation; alpha is scaled only
    // when the source has it.
    result.rgb() = resizedPlane(source.rgb(), CV_8UC3, size, interpolation);
    if (source.hasAlpha())
        result.alpha() = resizedPlane(source.alpha(), CV_8UC1, size, interpolation);
    return result;
}

QPointF TurnedPoint(const QPointF& point, const QPointF& centre, double angle)
{
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const QPointF d = point - centre;
    // The turn uses y pointing down. At angle 90, c = 0 and s = 1, so d = (1, 0), one pixel right
    // of centre, maps to (0, -1), one pixel above it: counter-clockwise on screen.
    return QPointF(c * d.x() + s * d.y(), -s * d.x() + c * d.y()) + centre;
}

void DrawTurned(const Bitmap& source, double angle, const QPointF& centre, const QPointF& offset, Bitmap& target,
                Resample filter, const QPoint& targetOrigin)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    // An unturned draw at a whole-pixel offset is a plain copy. The rounded offset is moved into
    // target's own coordinates by subtracting targetOrigin. Alpha is switched off on a copy, so
    // source itself is left as it was.
    if (angle == 0 && IsWholeNumber(offset.x()) && IsWholeNumber(offset.y())) {
        Bitmap opaque = source;
        opaque.setAlphaEnabled(false);
        const QPoint at(int(std::lround(offset.x())), int(std::lround(offset.y())));
        opaque.copyRectTo(target, source.rect(), at - targetOrigin);
        return;
    }
    cv::Mat to = MatOf(target.rgb(), CV_8UC3);
    const cv::Mat from = MatOf(source.rgb(), CV_8UC3);
    // warpAffine's BORDER_TRANSPARENT leaves unchanged every target pixel whose source position
    // falls outside from; that is how the pixels the turned picture does not cover keep their
    // colour.
    const cv::Mat turn = TurnMatrix(angle, centre, offset);
    if (targetOrigin.isNull()) {
        cv::warpAffine(from, to, turn, to.size(), interpolationOf(filter), cv::BORDER_TRANSPARENT);
        return;
    }
    // Shifting the matrix by the origin would round each pixel's source
    // position differently from a draw onto the whole: the positions are
    // worked out in the whole picture's coordinates instead.
    cv::Mat sourceAt, weightsAt;
    // SourceMapOfTurn is told whether nearest filtering is used; remap then reads from with the
    // same interpolation and the same transparent border as the whole-picture path.
    SourceMapOfTurn(turn, RunOf(targetOrigin.x(), to.cols), RunOf(targetOrigin.y(), to.rows),
                    filter == Resample::Nearest, sourceAt, weightsAt);
    cv::remap(from, to, sourceAt, weightsAt, interpolationOf(filter), cv::BORDER_TRANSPARENT);
}

Bitmap TurnedRegion(const Bitmap& source, double angle, const QPointF& centre, const QRectF& region, double scale,
                    const QColor& fill)
{
    // Output size is region times scale, rounded, at least 1: a region 100.4 wide at scale 0.5
    // gives lround(50.2) = 50 columns. The fill goes down first, so anything the warp leaves out
    // keeps it.
    const int width = std::max(1, int(std::lround(region.width() * scale)));
    const int height = std::max(1, int(std::lround(region.height() * scale)));
    Bitmap result(width, height);
    result.fill(fill);
    // The test !(scale > 0) also catches a NaN scale; such calls return the plain fill.
    if (source.isEmpty() || !(scale > 0))
        return result;
    // The source pixels the region needs: its corners turned back, with a margin for the filter.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // Turning by -angle undoes TurnedPoint, so the four region corners turned back bound the
    // source area the region shows.
    for (const QPointF& corner : {region.topLeft(), region.topRight(), region.bottomLeft(), region.bottomRight()}) {
        const QPointF back = TurnedPoint(corner, centre, -angle);
        left = std::min(left, back.x());
        top = std::min(top, back.y());
        right = std::max(right, back.x());
        bottom = std::max(bottom, back.y());
    }
    // The 2-pixel margin keeps the filter's neighbours inside the cut. toAlignedRect rounds
    // outward and the box is clipped to the source; a region that shows no source pixel returns
    // the fill.
    const QRect box = QRectF(QPointF(left - 2, top - 2), QPointF(right + 2, bottom + 2)).toAlignedRect().intersected(source.rect());
    if (box.isEmpty())
        return result;
    cv::Mat part = MatOf(source.rgb(), CV_8UC3)(cv::Rect(box.x(), box.y(), box.width(), box.height()));
    // Shrinking by a whole factor first averages the pixels at a fraction of the
    // cost of any other shrink; the turn then scales by what remains (at most 2).
    double sx = 1, sy = 1;
    cv::Mat small = part;
    // With scale 0.3, factor is floor(3.33) = 3, so the part is shrunk by 3 with INTER_AREA and
    // the warp scales by the remaining 0.3 x 3 = 0.9. Scales of 0.5 and above give factor 1 and
    // skip the shrink, and so does a part smaller than the factor.
    const int factor = scale < 1 ? int(std::floor(1 / scale)) : 1;
    if (factor >= 2 && part.cols >= factor && part.rows >= factor) {
        const cv::Size size(part.cols / factor, part.rows / factor);
        // The part is first cut to whole multiples of factor, so each shrunk pixel averages
        // exactly factor x factor source pixels. Up to factor - 1 columns and rows at the right
        // and bottom are dropped.
        cv::resize(part(cv::Rect(0, 0, size.width * factor, size.height * factor)), small, size, 0, 0, cv::INTER_AREA);
        sx = sy = 1.0 / factor;
    }
    // Pixel index of the shrunk part -> turned region's pixel index, through
    // continuous coordinates (index i covers [i, i + 1)).
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const cv::Matx33d toContinuous(1, 0, 0.5, 0, 1, 0.5, 0, 0, 1);
    const cv::Matx33d toSource(1 / sx, 0, box.x(), 0, 1 / sy, box.y(), 0, 0, 1);
    const cv::Matx33d fromCentre(1, 0, -centre.x(), 0, 1, -centre.y(), 0, 0, 1);
    const cv::Matx33d turn(c, s, 0, -s, c, 0, 0, 0, 1);
    const cv::Matx33d toRegion(scale, 0, scale * (centre.x() - region.x()), 0, scale, scale * (centre.y() - region.y()), 0, 0, 1);
    const cv::Matx33d toIndex(1, 0, -0.5, 0, 1, -0.5, 0, 0, 1);
    // Read right to left. A shrunk index goes to its pixel centre (+0.5), then to source
    // coordinates (times factor, plus the box corner). It is then taken relative to centre, turned
    // with TurnedPoint's signs, scaled into the region, and turned back into an index (-0.5).
    // Example with scale 1, angle 0, box.x 10, region.x 12: index 0 becomes 0.5, then 10.5, then
    // -1.5, then -2, so source column 12 lands in result column 0.
    const cv::Matx33d m = toIndex * toRegion * turn * fromCentre * toSource * toContinuous;
    // warpAffine takes the top two rows of the 3 x 3 product as its forward map from small to
    // result.
    const cv::Matx23d affine(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2));
    cv::Mat to = MatOf(result.rgb(), CV_8UC3);
    cv::warpAffine(small, to, affine, to.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return result;
}

Bitmap TurnedExpanded(const Bitmap& source, double angle, Resample filter, const QColor& background)
{
    // The result never carries alpha; an empty source comes back as its alpha-free copy.
    Bitmap opaque = source;
    opaque.setAlphaEnabled(false);
    if (source.isEmpty())
        return opaque;
    const int quarters = quarterTurns(angle);
    if (quarters >= 0) {
        // Indexed by the count from quarterTurns: 1 (90 degrees) turns counter-clockwise to match
        // the header's convention, and 0 needs no move at all.
        static const int codes[] = {-1, cv::ROTATE_90_COUNTERCLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_CLOCKWISE};
        if (quarters == 0)
            return opaque;
        // Odd counts swap width and height: a 100 x 50 source turned 90 degrees becomes 50 x 100.
        const bool across = quarters % 2 == 1;
        Bitmap result(across ? source.height() : source.width(), across ? source.width() : source.height());
        cv::Mat to = MatOf(result.rgb(), CV_8UC3);
        cv::rotate(MatOf(opaque.rgb(), CV_8UC3), to, codes[quarters]);
        return result;
    }
    // Example: 100 x 50 at 45 degrees gives ceil(150 x 0.7071) = 107 each way. centre is (50, 25)
    // and offset is (3.5, 28.5), which puts the source's middle on the box's middle (53.5, 53.5).
    const QSize box = TurnedBoxSize(source.size(), angle);
    Bitmap result(box.width(), box.height());
    result.fill(background);
    const QPointF centre(source.width() / 2.0, source.height() / 2.0);
    const QPointF offset(result.width() / 2.0 - centre.x(), result.height() / 2.0 - centre.y());
    DrawTurned(opaque, angle, centre, offset, result, filter);
    return result;
}

Bitmap ExtendedByEdgeStrips(const Bitmap& source, int left, int top, int right, int bottom, int depth)
{
    // Negative amounts count as 0; when nothing is added, the source itself is returned.
    left = std::max(0, left);
    top = std::max(0, top);
    right = std::max(0, right);
    bottom = std::max(0, bottom);
    if (source.isEmpty() || (left == 0 && top == 0 && right == 0 && bottom == 0))
        return source;
    const int w = source.width(), h = source.height();
    const int across = std::min(depth, w);
    Bitmap wide(w + left + right, h);
    // The source is copied in first, so the strips then overwrite both the added pixels and their
    // own place. Example: w 10, depth 4, left 6: columns 0-3 are stretched to 10 columns and cover
    // wide columns 0-9, replacing the copy's columns 6-9.
    source.copyRectTo(wide, source.rect(), QPoint(left, 0));
    if (left > 0)
        stretchedStrip(source, QRect(0, 0, across, h), QSize(left + across, h)).copyRectTo(
            wide, QRect(0, 0, left + across, h), QPoint(0, 0));
    // The right strip is the source's last across columns and lands at left + w - across in wide.
    if (right > 0)
        stretchedStrip(source, QRect(w - across, 0, across, h), QSize(right + across, h))
            .copyRectTo(wide, QRect(0, 0, right + across, h), QPoint(left + w - across, 0));

    const int wideW = wide.width();
    // The vertical pass works on wide, so the corners come from the already stretched side strips,
    // stretched a second time.
    const int down = std::min(depth, h);
    Bitmap result(wideW, h + top + bottom);
    wide.copyRectTo(result, wide.rect(), QPoint(0, top));
    if (top > 0)
        stretchedStrip(wide, QRect(0, 0, wideW, down), QSize(wideW, top + down))
            .copyRectTo(result, QRect(0, 0, wideW, top + down), QPoint(0, 0));
    if (bottom > 0)
        stretchedStrip(wide, QRect(0, h - down, wideW, down), QSize(wideW, bottom + down))
            .copyRectTo(result, QRect(0, 0, wideW, bottom + down), QPoint(0, top + h - down));
    return result;
}

Bitmap ComposedLayers(const LayerStack& layers)
{
    // Layer 0 fixes the canvas size; with no layers or an empty first bitmap, the result is an
    // empty bitmap.
    if (layers.isEmpty() || layers.layer(0).bitmap.isEmpty())
        return {};
    QImage canvas(layers.layer(0).bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    // Black shows wherever no visible layer covers the canvas.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < layers.count(); ++i) {
        const Layer& layer = layers.layer(i);
        if (!layer.visible || layer.bitmap.isEmpty())
            continue;
        // save and restore around each layer keep one layer's translation, turn and opacity from
        // reaching the next.
        painter.save();
        painter.translate(layer.pos);
        if (layer.rotate != 0) {
            // The turn centre is the layer's size times rotateCenterX and rotateCenterY, so 0.5
            // and 0.5 turn the layer about its middle.
            const QPointF centre(layer.rotateCenterX * layer.bitmap.width(),
                                 layer.rotateCenterY * layer.bitmap.height());
            painter.translate(centre);
            painter.rotate(-layer.rotate); // Qt turns clockwise for positive angles
            painter.translate(-centre);
        }
        painter.setOpacity(layer.opacity);
        painter.drawImage(QPointF(0, 0), layer.bitmap.toImage());
        painter.restore();
    }
    // Painting must end before the canvas is read. The converted result is opaque RGB32 with alpha
    // switched off.
    painter.end();
    Bitmap result = Bitmap::fromImage(canvas.convertToFormat(QImage::Format_RGB32));
    result.setAlphaEnabled(false);
    return result;
}

SelectionMask MagicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance, bool maxFilter)
{
    SelectionMask selection(bitmap.width(), bitmap.height());
    if (!bitmap.rect().contains(seed))
        return selection;
    QImage copy = bitmap.rgb().copy();
    cv::Mat image = MatOf(copy, CV_8UC3);
    // OpenCV's flood fill needs a mask two pixels larger than the image in each direction; the
    // extra border is cut off below.
    cv::Mat mask = cv::Mat::zeros(image.rows + 2, image.cols + 2, CV_8UC1);
    const cv::Scalar range(tolerance, tolerance, tolerance);
    // Flags: 4-connected neighbours, mark only the mask, and compare each pixel with the seed's
    // colour rather than with its neighbour's (fixed range); 255 is written into the mask. The
    // same tolerance below and above each channel gives a band 2 x tolerance + 1 wide around the
    // seed.
    cv::floodFill(image, mask, cv::Point(seed.x(), seed.y()), cv::Scalar(), nullptr, range, range,
                  4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
    cv::Mat selected = mask(cv::Rect(1, 1, image.cols, image.rows)).clone();
    if (maxFilter)
        cv::dilate(selected, selected, cv::Mat::ones(3, 3, CV_8UC1));
    // target is a matrix over the selection's bytes, row by row. Its size and type match, so
    // copyTo writes into them instead of allocating.
    cv::Mat target(image.rows, image.cols, CV_8UC1, selection.data().data());
    selected.copyTo(target);
    return selection;
}

} // namespace platform

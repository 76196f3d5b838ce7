#include "platform/imaging/ImageOps.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <opencv2/imgproc.hpp>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

cv::Mat matOf(QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, image.bits(), size_t(image.bytesPerLine()));
}

cv::Mat matOf(const QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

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

QImage resizedPlane(const QImage& plane, int type, const cv::Size& size, int interpolation)
{
    QImage result(size.width, size.height, plane.format());
    cv::Mat target = matOf(result, type);
    cv::resize(matOf(plane, type), target, size, 0, 0, interpolation);
    return result;
}

// The affine map from source pixel indices to target pixel indices for a turn
// about centre (continuous coordinates) with the source origin at offset.
cv::Mat turnMatrix(double angle, const QPointF& centre, const QPointF& offset)
{
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // q = A (p + 0.5 - centre) + centre + offset - 0.5, with A the counter-clockwise turn in y-down coordinates.
    const double px = 0.5 - centre.x();
    const double py = 0.5 - centre.y();
    cv::Mat m = (cv::Mat_<double>(2, 3) << c, s, c * px + s * py + centre.x() + offset.x() - 0.5, -s, c,
                 -s * px + c * py + centre.y() + offset.y() - 0.5);
    return m;
}

// The fixed-point source positions that warpAffine works out for the target
// pixels at the given columns and rows (whole-target coordinates): per pixel
// the source pixel (CV_16SC2) and, unless nearest, the 1/32 pixel fraction
// index (CV_16UC1). The arithmetic is warpAffine's own, so that a remap with
// these maps gives the very pixels warpAffine gives there.
void sourceMapOfTurn(const cv::Mat& forward, const std::vector<int>& columns, const std::vector<int>& rows,
                     bool nearest, cv::Mat& sourceAt, cv::Mat& weightsAt)
{
    double m[6];
    for (int i = 0; i < 6; ++i)
        m[i] = forward.at<double>(i / 3, i % 3);
    // The inverse as warpAffine takes it.
    double d = m[0] * m[4] - m[1] * m[3];
    d = d != 0 ? 1. / d : 0;
    const double a11 = m[4] * d, a22 = m[0] * d;
    m[0] = a11;
    m[1] *= -d;
    m[3] *= -d;
    m[4] = a22;
    const double b1 = -m[0] * m[2] - m[1] * m[5];
    const double b2 = -m[3] * m[2] - m[4] * m[5];
    m[2] = b1;
    m[5] = b2;

    constexpr int kFractionBits = cv::INTER_BITS;
    constexpr int kPositionBits = 10;
    constexpr int kPositionScale = 1 << kPositionBits;
    constexpr int kFractions = 1 << kFractionBits;
    const int roundDelta = nearest ? kPositionScale / 2 : kPositionScale / kFractions / 2;
    const int width = int(columns.size());
    std::vector<int> stepX(columns.size()), stepY(columns.size());
    for (size_t x = 0; x < columns.size(); ++x) {
        stepX[x] = cv::saturate_cast<int>(m[0] * columns[x] * kPositionScale);
        stepY[x] = cv::saturate_cast<int>(m[3] * columns[x] * kPositionScale);
    }
    sourceAt.create(int(rows.size()), width, CV_16SC2);
    if (nearest)
        weightsAt.release();
    else
        weightsAt.create(int(rows.size()), width, CV_16UC1);
    for (int y = 0; y < int(rows.size()); ++y) {
        const int row = rows[size_t(y)];
        const int x0 = cv::saturate_cast<int>((m[1] * row + m[2]) * kPositionScale) + roundDelta;
        const int y0 = cv::saturate_cast<int>((m[4] * row + m[5]) * kPositionScale) + roundDelta;
        short* at = sourceAt.ptr<short>(y);
        if (nearest) {
            for (int x = 0; x < width; ++x) {
                at[2 * x] = cv::saturate_cast<short>((x0 + stepX[size_t(x)]) >> kPositionBits);
                at[2 * x + 1] = cv::saturate_cast<short>((y0 + stepY[size_t(x)]) >> kPositionBits);
            }
            continue;
        }
        ushort* weights = weightsAt.ptr<ushort>(y);
        for (int x = 0; x < width; ++x) {
            const int sx = (x0 + stepX[size_t(x)]) >> (kPositionBits - kFractionBits);
            const int sy = (y0 + stepY[size_t(x)]) >> (kPositionBits - kFractionBits);
            at[2 * x] = cv::saturate_cast<short>(sx >> kFractionBits);
            at[2 * x + 1] = cv::saturate_cast<short>(sy >> kFractionBits);
            weights[x] = ushort((sy & (kFractions - 1)) * kFractions + (sx & (kFractions - 1)));
        }
    }
}

// OpenCV's fixed-point bicubic weights, as its remap builds them: for each of
// the 32 x 32 fractions (y fraction major) the 4 x 4 weights, scaled by 2^15,
// rounded and made to add up to 2^15 exactly.
class BicubicWeights {
public:
    static const BicubicWeights& instance()
    {
        static const BicubicWeights weights;
        return weights;
    }
    const short* at(int fraction) const { return m_table[size_t(fraction)].data(); }

private:
    BicubicWeights()
    {
        constexpr int kSteps = 1 << cv::INTER_BITS;
        constexpr int kOne = 1 << 15;
        float oneD[kSteps][4];
        for (int i = 0; i < kSteps; ++i) {
            const float x = float(i) * (1.f / kSteps);
            const float a = -0.75f;
            float* c = oneD[i];
            c[0] = ((a * (x + 1) - 5 * a) * (x + 1) + 8 * a) * (x + 1) - 4 * a;
            c[1] = ((a + 2) * x - (a + 3)) * x * x + 1;
            c[2] = ((a + 2) * (1 - x) - (a + 3)) * (1 - x) * (1 - x) + 1;
            c[3] = 1.f - c[0] - c[1] - c[2];
        }
        m_table.resize(size_t(kSteps * kSteps));
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                short* w = m_table[size_t(i * kSteps + j)].data();
                int sum = 0;
                for (int k1 = 0; k1 < 4; ++k1)
                    for (int k2 = 0; k2 < 4; ++k2)
                        sum += w[k1 * 4 + k2] = cv::saturate_cast<short>(oneD[i][k1] * oneD[j][k2] * kOne);
                if (sum == kOne)
                    continue;
                int low = 2 * 4 + 2, high = 2 * 4 + 2;
                for (int k1 = 2; k1 < 4; ++k1)
                    for (int k2 = 2; k2 < 4; ++k2) {
                        if (w[k1 * 4 + k2] < w[low])
                            low = k1 * 4 + k2;
                        else if (w[k1 * 4 + k2] > w[high])
                            high = k1 * 4 + k2;
                    }
                const int excess = sum - kOne;
                if (excess < 0)
                    w[high] = short(w[high] - excess);
                else
                    w[low] = short(w[low] - excess);
            }
    }
    std::vector<std::array<short, 16>> m_table;
};

// One pixel of an RGB bicubic remap whose 4 x 4 source block starts at
// source (all inside): OpenCV's integer sum and rounding.
inline void bicubicPixel(const uchar* source, size_t step, const short* w, uchar* to)
{
    for (int k = 0; k < 3; ++k) {
        int sum = 0;
        for (int r = 0; r < 4; ++r) {
            const uchar* row = source + r * step + k;
            sum += row[0] * w[4 * r] + row[3] * w[4 * r + 1] + row[6] * w[4 * r + 2] + row[9] * w[4 * r + 3];
        }
        to[k] = cv::saturate_cast<uchar>((sum + (1 << 14)) >> 15);
    }
}

#ifdef __SSE2__
// The same with the four taps of a row in pairs of 16-bit lanes, one
// multiply-add per pair for all three channels. Reads one byte past each
// source pixel, so the block must not end at the buffer's last byte.
inline void bicubicPixelSse2(const uchar* source, size_t step, const short* w, uchar* to)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    for (int r = 0; r < 4; ++r) {
        const uchar* row = source + r * step;
        int p[4];
        std::memcpy(p, row, 4);
        std::memcpy(p + 1, row + 3, 4);
        std::memcpy(p + 2, row + 6, 4);
        std::memcpy(p + 3, row + 9, 4);
        const __m128i first = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(p[0]), zero),
                                                 _mm_unpacklo_epi8(_mm_cvtsi32_si128(p[1]), zero));
        const __m128i second = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(p[2]), zero),
                                                  _mm_unpacklo_epi8(_mm_cvtsi32_si128(p[3]), zero));
        const int w01 = int(ushort(w[4 * r])) | (int(w[4 * r + 1]) << 16);
        const int w23 = int(ushort(w[4 * r + 2])) | (int(w[4 * r + 3]) << 16);
        sum = _mm_add_epi32(sum, _mm_madd_epi16(first, _mm_set1_epi32(w01)));
        sum = _mm_add_epi32(sum, _mm_madd_epi16(second, _mm_set1_epi32(w23)));
    }
    sum = _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << 14)), 15);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(sum, zero), zero));
    std::memcpy(to, &packed, 3);
}
#endif

// cv::remap of an RGB picture with its fixed-point maps, bicubic, leaving
// target pixels whose source lies outside as they are: the same pixels, with
// the blocks wholly inside the source summed several lanes at a time.
void remapBicubic(const cv::Mat& source, cv::Mat& target, const cv::Mat& sourceAt, const cv::Mat& weightsAt)
{
    const BicubicWeights& table = BicubicWeights::instance();
    const unsigned innerWidth = unsigned(std::max(source.cols - 3, 0));
    const unsigned innerHeight = unsigned(std::max(source.rows - 3, 0));
    const size_t step = source.step;
    // Pixels near the source's edges go to OpenCV's own remap in one batch.
    std::vector<cv::Point> edge;
    for (int y = 0; y < target.rows; ++y) {
        const short* at = sourceAt.ptr<short>(y);
        const ushort* fraction = weightsAt.ptr<ushort>(y);
        uchar* to = target.ptr<uchar>(y);
        for (int x = 0; x < target.cols; ++x) {
            const int sx = at[2 * x] - 1, sy = at[2 * x + 1] - 1;
            if (unsigned(sx) >= innerWidth || unsigned(sy) >= innerHeight) {
                edge.push_back(cv::Point(x, y));
                continue;
            }
            const uchar* block = source.ptr<uchar>(sy) + 3 * sx;
            const short* w = table.at(fraction[x]);
#ifdef __SSE2__
            // The last row's last pixel has no byte after it to read.
            if (sy + 3 < source.rows - 1 || sx + 3 < source.cols - 1) {
                bicubicPixelSse2(block, step, w, to + 3 * x);
                continue;
            }
#endif
            bicubicPixel(block, step, w, to + 3 * x);
        }
    }
    if (edge.empty())
        return;
    cv::Mat edgeAt(1, int(edge.size()), CV_16SC2), edgeWeights(1, int(edge.size()), CV_16UC1);
    cv::Mat edgePixels(1, int(edge.size()), CV_8UC3);
    for (size_t i = 0; i < edge.size(); ++i) {
        const cv::Point& p = edge[i];
        edgeAt.at<cv::Vec2s>(0, int(i)) = sourceAt.at<cv::Vec2s>(p);
        edgeWeights.at<ushort>(0, int(i)) = weightsAt.at<ushort>(p);
        edgePixels.at<cv::Vec3b>(0, int(i)) = target.at<cv::Vec3b>(p);
    }
    cv::remap(source, edgePixels, edgeAt, edgeWeights, cv::INTER_CUBIC, cv::BORDER_TRANSPARENT);
    for (size_t i = 0; i < edge.size(); ++i)
        target.at<cv::Vec3b>(edge[i]) = edgePixels.at<cv::Vec3b>(0, int(i));
}

std::vector<int> runOf(int first, int count)
{
    std::vector<int> run(size_t(std::max(0, count)));
    for (size_t i = 0; i < run.size(); ++i)
        run[i] = first + int(i);
    return run;
}

bool isWholeNumber(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// Quarter turns are exact pixel moves; any other angle is interpolated.
int quarterTurns(double angle)
{
    const double quarters = angle / 90.0;
    if (!isWholeNumber(quarters))
        return -1;
    return ((int(std::lround(quarters)) % 4) + 4) % 4;
}

Bitmap stretchedStrip(const Bitmap& source, const QRect& strip, const QSize& size)
{
    Bitmap part(strip.width(), strip.height());
    source.copyRectTo(part, strip, QPoint(0, 0));
    return Resampled(part, size.width(), size.height(), Resample::Bilinear);
}

} // namespace

Bitmap Resampled(const Bitmap& source, int width, int height, Resample filter)
{
    const cv::Size size(std::max(1, width), std::max(1, height));
    Bitmap result;
    if (source.isEmpty()) {
        result.allocate(size.width, size.height);
        return result;
    }
    const int interpolation = interpolationOf(filter);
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
    return QPointF(c * d.x() + s * d.y(), -s * d.x() + c * d.y()) + centre;
}

void DrawTurned(const Bitmap& source, double angle, const QPointF& centre, const QPointF& offset, Bitmap& target,
                Resample filter, const QPoint& targetOrigin)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    if (angle == 0 && isWholeNumber(offset.x()) && isWholeNumber(offset.y())) {
        Bitmap opaque = source;
        opaque.setAlphaEnabled(false);
        const QPoint at(int(std::lround(offset.x())), int(std::lround(offset.y())));
        opaque.copyRectTo(target, source.rect(), at - targetOrigin);
        return;
    }
    cv::Mat to = matOf(target.rgb(), CV_8UC3);
    const cv::Mat from = matOf(source.rgb(), CV_8UC3);
    const cv::Mat turn = turnMatrix(angle, centre, offset);
    if (targetOrigin.isNull()) {
        cv::warpAffine(from, to, turn, to.size(), interpolationOf(filter), cv::BORDER_TRANSPARENT);
        return;
    }
    // Shifting the matrix by the origin would round each pixel's source
    // position differently from a draw onto the whole: the positions are
    // worked out in the whole picture's coordinates instead.
    cv::Mat sourceAt, weightsAt;
    sourceMapOfTurn(turn, runOf(targetOrigin.x(), to.cols), runOf(targetOrigin.y(), to.rows),
                    filter == Resample::Nearest, sourceAt, weightsAt);
    cv::remap(from, to, sourceAt, weightsAt, interpolationOf(filter), cv::BORDER_TRANSPARENT);
}

Bitmap TurnedRegion(const Bitmap& source, double angle, const QPointF& centre, const QRectF& region, double scale,
                    const QColor& fill)
{
    const int width = std::max(1, int(std::lround(region.width() * scale)));
    const int height = std::max(1, int(std::lround(region.height() * scale)));
    Bitmap result(width, height);
    result.fill(fill);
    if (source.isEmpty() || !(scale > 0))
        return result;
    // The source pixels the region needs: its corners turned back, with a margin for the filter.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const QPointF& corner : {region.topLeft(), region.topRight(), region.bottomLeft(), region.bottomRight()}) {
        const QPointF back = TurnedPoint(corner, centre, -angle);
        left = std::min(left, back.x());
        top = std::min(top, back.y());
        right = std::max(right, back.x());
        bottom = std::max(bottom, back.y());
    }
    const QRect box = QRectF(QPointF(left - 2, top - 2), QPointF(right + 2, bottom + 2)).toAlignedRect().intersected(source.rect());
    if (box.isEmpty())
        return result;
    cv::Mat part = matOf(source.rgb(), CV_8UC3)(cv::Rect(box.x(), box.y(), box.width(), box.height()));
    // Shrinking by a whole factor first averages the pixels at a fraction of the
    // cost of any other shrink; the turn then scales by what remains (at most 2).
    double sx = 1, sy = 1;
    cv::Mat small = part;
    const int factor = scale < 1 ? int(std::floor(1 / scale)) : 1;
    if (factor >= 2 && part.cols >= factor && part.rows >= factor) {
        const cv::Size size(part.cols / factor, part.rows / factor);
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
    const cv::Matx33d m = toIndex * toRegion * turn * fromCentre * toSource * toContinuous;
    const cv::Matx23d affine(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2));
    cv::Mat to = matOf(result.rgb(), CV_8UC3);
    cv::warpAffine(small, to, affine, to.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return result;
}

Bitmap TurnedExpanded(const Bitmap& source, double angle, Resample filter, const QColor& background)
{
    Bitmap opaque = source;
    opaque.setAlphaEnabled(false);
    if (source.isEmpty())
        return opaque;
    const int quarters = quarterTurns(angle);
    if (quarters >= 0) {
        static const int codes[] = {-1, cv::ROTATE_90_COUNTERCLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_CLOCKWISE};
        if (quarters == 0)
            return opaque;
        const bool across = quarters % 2 == 1;
        Bitmap result(across ? source.height() : source.width(), across ? source.width() : source.height());
        cv::Mat to = matOf(result.rgb(), CV_8UC3);
        cv::rotate(matOf(opaque.rgb(), CV_8UC3), to, codes[quarters]);
        return result;
    }
    const double radians = angle * M_PI / 180.0;
    const double w = source.width(), h = source.height();
    const double boxW = std::abs(w * std::cos(radians)) + std::abs(h * std::sin(radians));
    const double boxH = std::abs(w * std::sin(radians)) + std::abs(h * std::cos(radians));
    // A hair of tolerance so that rounding noise does not add a column.
    Bitmap result(int(std::ceil(boxW - 1e-6)), int(std::ceil(boxH - 1e-6)));
    result.fill(background);
    const QPointF centre(w / 2, h / 2);
    const QPointF offset(result.width() / 2.0 - centre.x(), result.height() / 2.0 - centre.y());
    DrawTurned(opaque, angle, centre, offset, result, filter);
    return result;
}

Bitmap ExtendedByEdgeStrips(const Bitmap& source, int left, int top, int right, int bottom, int depth)
{
    left = std::max(0, left);
    top = std::max(0, top);
    right = std::max(0, right);
    bottom = std::max(0, bottom);
    if (source.isEmpty() || (left == 0 && top == 0 && right == 0 && bottom == 0))
        return source;
    const int w = source.width(), h = source.height();
    const int across = std::min(depth, w);
    Bitmap wide(w + left + right, h);
    source.copyRectTo(wide, source.rect(), QPoint(left, 0));
    if (left > 0)
        stretchedStrip(source, QRect(0, 0, across, h), QSize(left + across, h)).copyRectTo(
            wide, QRect(0, 0, left + across, h), QPoint(0, 0));
    if (right > 0)
        stretchedStrip(source, QRect(w - across, 0, across, h), QSize(right + across, h))
            .copyRectTo(wide, QRect(0, 0, right + across, h), QPoint(left + w - across, 0));

    const int wideW = wide.width();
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

namespace {

// The source pixels (0 .. length - 1) a bicubic resample (cv::resize) from
// length to resampled pixels reads, in order: the four around each target
// pixel's centre, whose position it works out in single precision (taken in
// double precision too, should the two round apart).
std::vector<int> bicubicTaps(int length, int resampled)
{
    std::vector<bool> read(size_t(length), false);
    const double scale = 1. / (double(resampled) / length);
    for (int i = 0; i < resampled; ++i) {
        const double at = (i + 0.5) * scale - 0.5;
        for (const int first : {int(std::floor(float(at))), int(std::floor(at))})
            for (int k = first - 1; k <= first + 2; ++k)
                read[size_t(std::clamp(k, 0, length - 1))] = true;
    }
    std::vector<int> taps;
    for (int i = 0; i < length; ++i)
        if (read[size_t(i)])
            taps.push_back(i);
    return taps;
}

// Where the pixels of one axis of a picture widened by edge strips come
// from: a stretched strip at its start or end, or the picture itself.
struct StripAxis {
    int before = 0, after = 0; // pixels added on each side
    int length = 0;            // of the picture
    int strip = 0;             // depth of the strips, at most the length

    StripAxis(int added0, int added1, int pictureLength, int depth)
        : before(std::max(0, added0)), after(std::max(0, added1)), length(pictureLength),
          strip(std::min(depth, pictureLength))
    {
    }
    // The end strip is laid after the start strip, so it wins where they meet.
    bool inEndStrip(int widened) const { return after > 0 && widened >= before + length - strip; }
    bool inStartStrip(int widened) const { return before > 0 && widened < before + strip && !inEndStrip(widened); }
    // The picture's pixels that the given widened pixels read, in order.
    std::vector<int> pictureTaps(const std::vector<int>& widened) const
    {
        std::vector<bool> read(size_t(length), false);
        for (int w : widened) {
            if (inEndStrip(w))
                std::fill(read.end() - strip, read.end(), true);
            else if (inStartStrip(w))
                std::fill(read.begin(), read.begin() + strip, true);
            else
                read[size_t(w - before)] = true;
        }
        std::vector<int> taps;
        for (int i = 0; i < length; ++i)
            if (read[size_t(i)])
                taps.push_back(i);
        return taps;
    }
};

int indexIn(const std::vector<int>& sorted, int value)
{
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

// A zeroed matrix whose pages are only touched where it is written.
struct SparseMat {
    std::unique_ptr<uchar, decltype(&std::free)> memory{nullptr, &std::free};
    cv::Mat mat;

    SparseMat(int rows, int columns)
    {
        memory.reset(static_cast<uchar*>(std::calloc(size_t(rows) * size_t(columns) * 3, 1)));
        if (!memory)
            throw std::bad_alloc();
        mat = cv::Mat(rows, columns, CV_8UC3, memory.get());
    }
};

} // namespace

Bitmap ScaledCutOfTurned(const Bitmap& background, const Bitmap& source, double angle, const QPointF& centre,
                         const QPointF& offset, const QRect& cut, int stripDepth, const QSize& size)
{
    const QSize target(std::max(1, size.width()), std::max(1, size.height()));
    Bitmap result(target.width(), target.height());
    if (background.isEmpty() || cut.isEmpty())
        return result;
    const int width = background.width(), height = background.height();
    const StripAxis across(-cut.left(), cut.right() + 1 - width, width, stripDepth);
    const StripAxis down(-cut.top(), cut.bottom() + 1 - height, height, stripDepth);
    // The cut's pixels the resample reads, then the widened picture's and the shown picture's.
    const std::vector<int> cutColumns = bicubicTaps(cut.width(), target.width());
    const std::vector<int> cutRows = bicubicTaps(cut.height(), target.height());
    std::vector<int> wideColumns, wideRows;
    for (int c : cutColumns)
        wideColumns.push_back(c + cut.left() + across.before);
    for (int r : cutRows)
        wideRows.push_back(r + cut.top() + down.before);
    const std::vector<int> columns = across.pictureTaps(wideColumns);
    const std::vector<int> rows = down.pictureTaps(wideRows);

    // The shown picture at those pixels: the background, the turned source over it.
    cv::Mat shown(int(rows.size()), int(columns.size()), CV_8UC3);
    const cv::Mat back = matOf(background.rgb(), CV_8UC3);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < columns.size(); ++x)
            shown.at<cv::Vec3b>(int(y), int(x)) = back.at<cv::Vec3b>(rows[y], columns[x]);
    const cv::Mat from = matOf(source.rgb(), CV_8UC3);
    if (source.isEmpty()) {
    } else if (angle == 0 && isWholeNumber(offset.x()) && isWholeNumber(offset.y())) {
        // No turn is a plain copy, as DrawTurned makes it.
        const int dx = int(std::lround(offset.x())), dy = int(std::lround(offset.y()));
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < columns.size(); ++x) {
                const int sx = columns[x] - dx, sy = rows[y] - dy;
                if (sx >= 0 && sy >= 0 && sx < from.cols && sy < from.rows)
                    shown.at<cv::Vec3b>(int(y), int(x)) = from.at<cv::Vec3b>(sy, sx);
            }
    } else {
        cv::Mat sourceAt, weightsAt;
        sourceMapOfTurn(turnMatrix(angle, centre, offset), columns, rows, false, sourceAt, weightsAt);
        remapBicubic(from, shown, sourceAt, weightsAt);
    }

    // Widened across: the shown columns, or the side strips stretched as ExtendedByEdgeStrips stretches them.
    auto stretched = [](const cv::Mat& strip, const cv::Size& to) {
        cv::Mat out;
        cv::resize(strip, out, to, 0, 0, cv::INTER_LINEAR);
        return out;
    };
    auto any = [](const std::vector<int>& pixels, auto test) { return std::any_of(pixels.begin(), pixels.end(), test); };
    cv::Mat startStrip, endStrip;
    if (any(wideColumns, [&](int w) { return across.inStartStrip(w); }))
        startStrip = stretched(shown.colRange(0, across.strip), cv::Size(across.before + across.strip, shown.rows));
    if (any(wideColumns, [&](int w) { return across.inEndStrip(w); }))
        endStrip = stretched(shown.colRange(shown.cols - across.strip, shown.cols),
                             cv::Size(across.after + across.strip, shown.rows));
    // Per widened column: which of the three it is taken from, and where.
    std::vector<std::pair<int, int>> wideFrom;
    for (int w : wideColumns) {
        if (across.inEndStrip(w))
            wideFrom.push_back({2, w - (across.before + width - across.strip)});
        else if (across.inStartStrip(w))
            wideFrom.push_back({1, w});
        else
            wideFrom.push_back({0, indexIn(columns, w - across.before)});
    }
    cv::Mat wide(shown.rows, int(wideColumns.size()), CV_8UC3);
    for (int y = 0; y < shown.rows; ++y) {
        const cv::Vec3b* parts[3] = {shown.ptr<cv::Vec3b>(y), startStrip.empty() ? nullptr : startStrip.ptr<cv::Vec3b>(y),
                                     endStrip.empty() ? nullptr : endStrip.ptr<cv::Vec3b>(y)};
        cv::Vec3b* to = wide.ptr<cv::Vec3b>(y);
        for (size_t i = 0; i < wideFrom.size(); ++i)
            to[i] = parts[wideFrom[i].first][wideFrom[i].second];
    }
    // Then down, into the cut's own pixels.
    cv::Mat topStrip, bottomStrip;
    if (any(wideRows, [&](int w) { return down.inStartStrip(w); }))
        topStrip = stretched(wide.rowRange(0, down.strip), cv::Size(wide.cols, down.before + down.strip));
    if (any(wideRows, [&](int w) { return down.inEndStrip(w); }))
        bottomStrip = stretched(wide.rowRange(wide.rows - down.strip, wide.rows), cv::Size(wide.cols, down.after + down.strip));
    SparseMat cutPixels(cut.height(), cut.width());
    for (size_t j = 0; j < wideRows.size(); ++j) {
        const int w = wideRows[j];
        const cv::Vec3b* row = down.inEndStrip(w) ? bottomStrip.ptr<cv::Vec3b>(w - (down.before + height - down.strip))
                             : down.inStartStrip(w) ? topStrip.ptr<cv::Vec3b>(w)
                                                     : wide.ptr<cv::Vec3b>(indexIn(rows, w - down.before));
        cv::Vec3b* to = cutPixels.mat.ptr<cv::Vec3b>(cutRows[j]);
        for (size_t i = 0; i < cutColumns.size(); ++i)
            to[cutColumns[i]] = row[i];
    }
    cv::Mat resampled = matOf(result.rgb(), CV_8UC3);
    cv::resize(cutPixels.mat, resampled, resampled.size(), 0, 0, cv::INTER_CUBIC);
    return result;
}

Bitmap ComposedLayers(const LayerStack& layers)
{
    if (layers.isEmpty() || layers.layer(0).bitmap.isEmpty())
        return {};
    QImage canvas(layers.layer(0).bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < layers.count(); ++i) {
        const Layer& layer = layers.layer(i);
        if (!layer.visible || layer.bitmap.isEmpty())
            continue;
        painter.save();
        painter.translate(layer.pos);
        if (layer.rotate != 0) {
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
    painter.end();
    Bitmap result = Bitmap::fromImage(canvas.convertToFormat(QImage::Format_RGB32));
    result.setAlphaEnabled(false);
    return result;
}

SelectionMask::SelectionMask(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_data(size_t(m_width) * size_t(m_height), 0)
{
}

bool SelectionMask::isPointInside(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_data[size_t(y) * size_t(m_width) + size_t(x)] != 0;
}

void SelectionMask::setPixel(int x, int y, quint8 value)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_data[size_t(y) * size_t(m_width) + size_t(x)] = value;
}

void SelectionMask::invert()
{
    for (quint8& value : m_data)
        value = value ? 0 : 255;
}

bool SelectionMask::isEmpty() const
{
    return std::all_of(m_data.begin(), m_data.end(), [](quint8 value) { return value == 0; });
}

QRect SelectionMask::selectedRect() const
{
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        const quint8* row = m_data.data() + size_t(y) * size_t(m_width);
        for (int x = 0; x < m_width; ++x) {
            if (!row[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect(0, 0, m_width, m_height);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

SelectionMask MagicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance, bool maxFilter)
{
    SelectionMask selection(bitmap.width(), bitmap.height());
    if (!bitmap.rect().contains(seed))
        return selection;
    QImage copy = bitmap.rgb().copy();
    cv::Mat image = matOf(copy, CV_8UC3);
    cv::Mat mask = cv::Mat::zeros(image.rows + 2, image.cols + 2, CV_8UC1);
    const cv::Scalar range(tolerance, tolerance, tolerance);
    cv::floodFill(image, mask, cv::Point(seed.x(), seed.y()), cv::Scalar(), nullptr, range, range,
                  4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
    cv::Mat selected = mask(cv::Rect(1, 1, image.cols, image.rows)).clone();
    if (maxFilter)
        cv::dilate(selected, selected, cv::Mat::ones(3, 3, CV_8UC1));
    cv::Mat target(image.rows, image.cols, CV_8UC1, selection.data().data());
    selected.copyTo(target);
    return selection;
}

} // namespace platform

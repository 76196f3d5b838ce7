// Turns worked out as OpenCV's warpAffine works them out, for any pixels of
// the target.
#include "platform/imaging/TurnMaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

cv::Mat MatOf(QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, image.bits(), size_t(image.bytesPerLine()));
}

cv::Mat MatOf(const QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

bool IsWholeNumber(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// The affine map from source pixel indices to target pixel indices for a turn
// about centre (continuous coordinates) with the source origin at offset.
cv::Mat TurnMatrix(double angle, const QPointF& centre, const QPointF& offset)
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
void SourceMapOfTurn(const cv::Mat& forward, const std::vector<int>& columns, const std::vector<int>& rows,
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

namespace {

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

} // namespace

// cv::remap of an RGB picture with its fixed-point maps, bicubic, leaving
// target pixels whose source lies outside as they are: the same pixels, with
// the blocks wholly inside the source summed several lanes at a time.
void RemapBicubic(const cv::Mat& source, cv::Mat& target, const cv::Mat& sourceAt, const cv::Mat& weightsAt)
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

std::vector<int> RunOf(int first, int count)
{
    std::vector<int> run(size_t(std::max(0, count)));
    for (size_t i = 0; i < run.size(); ++i)
        run[i] = first + int(i);
    return run;
}

} // namespace platform

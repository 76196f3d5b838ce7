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
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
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

namespace {

// The source positions warpAffine works out for target pixels, a row at a
// time: its inverse of the forward map, in its fixed-point arithmetic.
class TurnPositions {
public:
    TurnPositions(const cv::Mat& forward, const std::vector<int>& columns, bool nearest) : m_nearest(nearest)
    {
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
        m_stepX.resize(columns.size());
        m_stepY.resize(columns.size());
        for (size_t x = 0; x < columns.size(); ++x) {
            m_stepX[x] = cv::saturate_cast<int>(m[0] * columns[x] * kPositionScale);
            m_stepY[x] = cv::saturate_cast<int>(m[3] * columns[x] * kPositionScale);
        }
    }

    // Per pixel of the target row: the source pixel, and unless nearest the
    // 1/32 pixel fraction index (y fraction major).
    void mapRow(int row, short* at, ushort* weights) const
    {
        const int roundDelta = m_nearest ? kPositionScale / 2 : kPositionScale / kFractions / 2;
        const int x0 = cv::saturate_cast<int>((m[1] * row + m[2]) * kPositionScale) + roundDelta;
        const int y0 = cv::saturate_cast<int>((m[4] * row + m[5]) * kPositionScale) + roundDelta;
        const int width = int(m_stepX.size());
        if (m_nearest) {
            for (int x = 0; x < width; ++x) {
                at[2 * x] = cv::saturate_cast<short>((x0 + m_stepX[size_t(x)]) >> kPositionBits);
                at[2 * x + 1] = cv::saturate_cast<short>((y0 + m_stepY[size_t(x)]) >> kPositionBits);
            }
            return;
        }
        for (int x = 0; x < width; ++x) {
            const int sx = (x0 + m_stepX[size_t(x)]) >> (kPositionBits - kFractionBits);
            const int sy = (y0 + m_stepY[size_t(x)]) >> (kPositionBits - kFractionBits);
            at[2 * x] = cv::saturate_cast<short>(sx >> kFractionBits);
            at[2 * x + 1] = cv::saturate_cast<short>(sy >> kFractionBits);
            weights[x] = ushort((sy & (kFractions - 1)) * kFractions + (sx & (kFractions - 1)));
        }
    }

private:
    static constexpr int kFractionBits = cv::INTER_BITS;
    static constexpr int kPositionBits = 10;
    static constexpr int kPositionScale = 1 << kPositionBits;
    static constexpr int kFractions = 1 << kFractionBits;
    double m[6];
    bool m_nearest;
    std::vector<int> m_stepX, m_stepY;
};

} // namespace

// The fixed-point source positions that warpAffine works out for the target
// pixels at the given columns and rows (whole-target coordinates): per pixel
// the source pixel (CV_16SC2) and, unless nearest, the 1/32 pixel fraction
// index (CV_16UC1). The arithmetic is warpAffine's own, so that a remap with
// these maps gives the very pixels warpAffine gives there.
void SourceMapOfTurn(const cv::Mat& forward, const std::vector<int>& columns, const std::vector<int>& rows,
                     bool nearest, cv::Mat& sourceAt, cv::Mat& weightsAt)
{
    const TurnPositions positions(forward, columns, nearest);
    sourceAt.create(int(rows.size()), int(columns.size()), CV_16SC2);
    if (nearest)
        weightsAt.release();
    else
        weightsAt.create(int(rows.size()), int(columns.size()), CV_16UC1);
    for (int y = 0; y < int(rows.size()); ++y)
        positions.mapRow(rows[size_t(y)], sourceAt.ptr<short>(y), nearest ? nullptr : weightsAt.ptr<ushort>(y));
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

#if defined(__x86_64__) || defined(__i386__)
#define VORLANE_TURN_AVX2 1
// Rows r and r + 2 of a block, sixteen bytes of each, in the two halves:
// the halves of the block's 16 weights are rows 0 and 1, and rows 2 and 3,
// so each row's weights lie in the half of its pixels.
__attribute__((target("avx2"))) inline __m256i rowsApart(const uchar* source, size_t step, int r)
{
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + size_t(r) * step));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + size_t(r + 2) * step));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
}

// The same with rows 0 and 2 of the block in the two halves of a 256-bit
// register, then rows 1 and 3: one 16-byte read per row, its taps spread to
// 16-bit lanes by byte shuffles and summed in pairs. Reads four bytes past
// each block row.
__attribute__((target("avx2"))) inline void bicubicPixelAvx2(const uchar* source, size_t step, const short* w,
                                                             uchar* to)
{
    // Per channel, the first and second tap (near) or the third and fourth (far) side by side.
    const __m256i near = _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1, //
                                          0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    const __m256i far = _mm256_setr_epi8(6, -1, 9, -1, 7, -1, 10, -1, 8, -1, 11, -1, -1, -1, -1, -1, //
                                         6, -1, 9, -1, 7, -1, 10, -1, 8, -1, 11, -1, -1, -1, -1, -1);
    const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w));
    // Weight pairs as 32-bit elements: per half, 0 and 1 the upper row's near
    // and far pair, 2 and 3 the lower row's.
    const __m256i even = rowsApart(source, step, 0), odd = rowsApart(source, step, 1);
    __m256i sum = _mm256_madd_epi16(_mm256_shuffle_epi8(even, near), _mm256_shuffle_epi32(weights, 0x00));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_shuffle_epi8(even, far), _mm256_shuffle_epi32(weights, 0x55)));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_shuffle_epi8(odd, near), _mm256_shuffle_epi32(weights, 0xAA)));
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_shuffle_epi8(odd, far), _mm256_shuffle_epi32(weights, 0xFF)));
    __m128i total = _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
    total = _mm_srai_epi32(_mm_add_epi32(total, _mm_set1_epi32(1 << 14)), 15);
    const __m128i zero = _mm_setzero_si128();
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(total, zero), zero));
    std::memcpy(to, &packed, 3);
}
#endif

// One row of a bicubic remap: the pixels whose 4 x 4 block lies inside the
// source are summed into to; the indices of the others are added to edge.
template <bool Avx2>
inline void remapRowWith(const cv::Mat& source, const short* at, const ushort* fraction, int count, uchar* to,
                         std::vector<int>& edge)
{
    const BicubicWeights& table = BicubicWeights::instance();
    const unsigned innerWidth = unsigned(std::max(source.cols - 3, 0));
    const unsigned innerHeight = unsigned(std::max(source.rows - 3, 0));
    const size_t step = source.step;
    for (int x = 0; x < count; ++x) {
        const int sx = at[2 * x] - 1, sy = at[2 * x + 1] - 1;
        if (unsigned(sx) >= innerWidth || unsigned(sy) >= innerHeight) {
            edge.push_back(x);
            continue;
        }
        const uchar* block = source.ptr<uchar>(sy) + 3 * sx;
        const short* w = table.at(fraction[x]);
        // Blocks on the last row read past it only where the row has room.
        const bool lastRow = sy + 3 >= source.rows - 1;
#ifdef VORLANE_TURN_AVX2
        if constexpr (Avx2) {
            if (!lastRow || sx + 6 <= source.cols) {
                bicubicPixelAvx2(block, step, w, to + 3 * x);
                continue;
            }
        }
#endif
#ifdef __SSE2__
        if (!lastRow || sx + 3 < source.cols - 1) {
            bicubicPixelSse2(block, step, w, to + 3 * x);
            continue;
        }
#endif
        bicubicPixel(block, step, w, to + 3 * x);
    }
}

#ifdef VORLANE_TURN_AVX2
// Flattened, so that the pixel kernel is inlined here, where 256-bit lanes are allowed.
__attribute__((target("avx2"), flatten)) void remapRowAvx2(const cv::Mat& source, const short* at,
                                                           const ushort* fraction, int count, uchar* to,
                                                           std::vector<int>& edge)
{
    remapRowWith<true>(source, at, fraction, count, to, edge);
}
#endif

void remapRowPlain(const cv::Mat& source, const short* at, const ushort* fraction, int count, uchar* to,
                   std::vector<int>& edge)
{
    remapRowWith<false>(source, at, fraction, count, to, edge);
}

using RemapRow = void (*)(const cv::Mat&, const short*, const ushort*, int, uchar*, std::vector<int>&);

// The widest row kernel this processor runs.
RemapRow remapRow()
{
#ifdef VORLANE_TURN_AVX2
    static const RemapRow chosen = __builtin_cpu_supports("avx2") ? &remapRowAvx2 : &remapRowPlain;
    return chosen;
#else
    return &remapRowPlain;
#endif
}

// Target pixels near or beyond the source's edges, with their source
// positions, for OpenCV's own remap with one border mode.
class EdgePixels {
public:
    explicit EdgePixels(int border) : m_border(border) {}

    void add(const cv::Point& target, const short* at, ushort fraction)
    {
        m_targets.push_back(target);
        m_at.push_back(cv::Vec2s(at[0], at[1]));
        m_fractions.push_back(fraction);
    }
    // In batches, because remap refuses maps of SHRT_MAX pixels or more in a row.
    void remap(const cv::Mat& source, cv::Mat& target) const
    {
        for (size_t first = 0; first < m_targets.size(); first += kBatch) {
            const int count = int(std::min(kBatch, m_targets.size() - first));
            const cv::Mat at(1, count, CV_16SC2, const_cast<cv::Vec2s*>(m_at.data() + first));
            const cv::Mat fractions(1, count, CV_16UC1, const_cast<ushort*>(m_fractions.data() + first));
            cv::Mat pixels(1, count, CV_8UC3);
            for (int i = 0; i < count; ++i)
                pixels.at<cv::Vec3b>(0, i) = target.at<cv::Vec3b>(m_targets[first + size_t(i)]);
            cv::remap(source, pixels, at, fractions, cv::INTER_CUBIC, m_border);
            for (int i = 0; i < count; ++i)
                target.at<cv::Vec3b>(m_targets[first + size_t(i)]) = pixels.at<cv::Vec3b>(0, i);
        }
    }

private:
    static constexpr size_t kBatch = 16384;
    int m_border;
    std::vector<cv::Point> m_targets;
    std::vector<cv::Vec2s> m_at;
    std::vector<ushort> m_fractions;
};

} // namespace

void TurnBicubicFilled(const cv::Mat& source, const cv::Mat& forward, const std::vector<int>& columns,
                       const std::vector<int>& rows, cv::Mat& target, const cv::Point& origin)
{
    const int width = int(columns.size());
    const TurnPositions positions(forward, columns, false);
    const RemapRow row = remapRow();
    cv::Mat sourceAt(1, width, CV_16SC2), weightsAt(1, width, CV_16UC1), pixels(1, width, CV_8UC3);
    short* at = sourceAt.ptr<short>();
    ushort* fraction = weightsAt.ptr<ushort>();
    cv::Vec3b* made = pixels.ptr<cv::Vec3b>();
    // A pixel whose source position lies inside the source is the turn's own,
    // its taps beyond the edge reflected as warpAffine reflects them; one the
    // turn leaves uncovered takes the source's nearest edge pixels.
    EdgePixels covered(cv::BORDER_TRANSPARENT), uncovered(cv::BORDER_REPLICATE);
    const auto inside = [&source](const short* position) {
        return unsigned(position[0]) < unsigned(source.cols) && unsigned(position[1]) < unsigned(source.rows);
    };
    std::vector<int> edge;
    for (const int y : rows) {
        positions.mapRow(y, at, fraction);
        edge.clear();
        row(source, at, fraction, width, reinterpret_cast<uchar*>(made), edge);
        for (const int x : edge) {
            made[x] = cv::Vec3b();
            const cv::Point pixel = cv::Point(columns[size_t(x)], y) - origin;
            (inside(at + 2 * x) ? covered : uncovered).add(pixel, at + 2 * x, fraction[x]);
        }
        cv::Vec3b* to = target.ptr<cv::Vec3b>(y - origin.y) - origin.x;
        for (int x = 0; x < width; ++x)
            to[columns[size_t(x)]] = made[x];
    }
    covered.remap(source, target);
    uncovered.remap(source, target);
}

std::vector<int> RunOf(int first, int count)
{
    std::vector<int> run(size_t(std::max(0, count)));
    for (size_t i = 0; i < run.size(); ++i)
        run[i] = first + int(i);
    return run;
}

} // namespace platform

#include "platform/imaging/Filters.h"

#include "platform/Exception.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

cv::Mat rgbMat(QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC3, image.bits(), size_t(image.bytesPerLine()));
}

cv::Mat rgbMat(const QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

cv::Mat grayMat(QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC1, image.bits(), size_t(image.bytesPerLine()));
}

cv::Mat grayMat(const QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC1, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

// Rounds to the nearest integer, halves to even (the default rounding mode).
int roundEven(double value)
{
    return int(std::nearbyint(value));
}

quint8 clampByte(int value)
{
    return quint8(std::clamp(value, 0, 255));
}

// Runs body(firstRow, endRow) over the rows in parallel stripes.
template <typename Body>
void forRows(int rows, const Body& body)
{
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) { body(range.start, range.end); });
}

// Writable rows of an image for worker threads. QImage::scanLine detaches and
// bumps the image's serial on every call, which must not happen concurrently:
// the image is detached once here and the threads only compute row addresses.
class Rows {
public:
    explicit Rows(QImage& image) : m_bits(image.bits()), m_stride(size_t(image.bytesPerLine())) {}
    uchar* row(int y) const { return m_bits + size_t(y) * m_stride; }

private:
    uchar* m_bits;
    size_t m_stride;
};

// One row of RGB pixels through the channels' tables.
void lutRowPlain(const uchar* in, uchar* out, int width, const RgbLuts& luts)
{
    for (int x = 0; x < width; ++x) {
        out[3 * x] = luts[0][in[3 * x]];
        out[3 * x + 1] = luts[1][in[3 * x + 1]];
        out[3 * x + 2] = luts[2][in[3 * x + 2]];
    }
}

#if defined(__x86_64__)
#define VORLANE_LUT_VBMI 1
// The same 64 bytes at a time: each table looked up as two byte permutes of
// 128 entries, the half chosen by each byte's top bit, and each byte taken
// from its channel's table (the channels' pattern shifts by one byte from one
// 64-byte block to the next).
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void lutRowVbmi(const uchar* in, uchar* out, int width,
                                                                       const RgbLuts& luts)
{
    __m512i quarter[3][4];
    for (int c = 0; c < 3; ++c)
        for (int q = 0; q < 4; ++q)
            quarter[c][q] = _mm512_loadu_si512(luts[size_t(c)].data() + 64 * q);
    // channelOf[phase][c]: the bytes of channel c in a block starting at channel phase.
    __mmask64 channelOf[3][3];
    for (int phase = 0; phase < 3; ++phase)
        for (int c = 0; c < 3; ++c) {
            __mmask64 mask = 0;
            for (int j = 0; j < 64; ++j)
                if ((phase + j) % 3 == c)
                    mask |= __mmask64(1) << j;
            channelOf[phase][c] = mask;
        }
    const size_t bytes = size_t(width) * 3;
    size_t i = 0;
    for (int phase = 0; i + 64 <= bytes; i += 64, phase = (phase + 1) % 3) {
        const __m512i v = _mm512_loadu_si512(in + i);
        const __mmask64 upper = _mm512_movepi8_mask(v);
        __m512i result = _mm512_setzero_si512();
        for (int c = 0; c < 3; ++c) {
            const __m512i low = _mm512_permutex2var_epi8(quarter[c][0], v, quarter[c][1]);
            const __m512i high = _mm512_permutex2var_epi8(quarter[c][2], v, quarter[c][3]);
            result = _mm512_mask_mov_epi8(result, channelOf[phase][c], _mm512_mask_mov_epi8(low, upper, high));
        }
        _mm512_storeu_si512(out + i, result);
    }
    for (; i < bytes; ++i)
        out[i] = luts[i % 3][in[i]];
}
#endif

using LutRow = void (*)(const uchar*, uchar*, int, const RgbLuts&);

// The widest row kernel this processor runs.
LutRow chosenLutRow()
{
#ifdef VORLANE_LUT_VBMI
    static const LutRow chosen = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw")
                                     ? &lutRowVbmi
                                     : &lutRowPlain;
    return chosen;
#else
    return &lutRowPlain;
#endif
}

} // namespace

void applyLuts(const Bitmap& source, Bitmap& target, const RgbLuts& luts)
{
    if (target.size() != source.size())
        target = source;
    if (source.isEmpty())
        return;
    const ChannelLut identity = identityLut();
    if (luts[0] == identity && luts[1] == identity && luts[2] == identity) {
        target.rgb() = source.rgb();
        return;
    }
    // Every target pixel is written below: pixels it shares with another
    // image (often the source) are not worth copying out first.
    QImage kept;
    if (!target.rgb().isDetached()) {
        kept = source.rgb(); // the source's pixels, should the target have held the only other reference
        target.rgb() = QImage(source.size(), QImage::Format_RGB888);
        if (target.rgb().isNull())
            throw std::bad_alloc();
    }
    const QImage& from = kept.isNull() ? source.rgb() : kept;
    const Rows to(target.rgb());
    const int width = source.width();
    const LutRow lutRow = chosenLutRow();
    forRows(source.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            lutRow(from.constScanLine(y), to.row(y), width, luts);
    });
}

void applyLuts(Bitmap& bitmap, const RgbLuts& luts)
{
    applyLuts(bitmap, bitmap, luts);
}

void applyLutsWeighted(Bitmap& bitmap, const RgbLuts& luts, const QImage& weight)
{
    const Rows rgb(bitmap.rgb());
    const int width = bitmap.width();
    forRows(bitmap.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = rgb.row(y);
            const uchar* w = weight.constScanLine(y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int v = row[3 * x + c];
                    const int changed = luts[size_t(c)][size_t(v)];
                    row[3 * x + c] = quint8(v + ((changed - v) * w[x] + (changed >= v ? 127 : -127)) / 255);
                }
        }
    });
}

namespace {

// Rows converted to HLS and back per piece of work: small enough that the
// floating-point copies stay in the cache.
constexpr int kHslRows = 8;

// The change of one pixel in the HLS model: hue in degrees (kept within
// 0..360, which the vectorised conversion back needs), lightness and
// saturation from 0 to 1.
struct HlsChange {
    float hue; // 0..360
    float saturation;
    float lightness;

    void apply(float* hls, size_t pixels) const
    {
        for (size_t i = 0; i < pixels; ++i) {
            float* p = hls + 3 * i;
            const float h = p[0] + hue;
            p[0] = h >= 360.0f ? h - 360.0f : h;
            const float l = p[1];
            p[1] = lightness >= 0 ? l + (1 - l) * lightness : l * (1 + lightness);
            p[2] = std::min(1.0f, p[2] * saturation);
        }
    }
};

} // namespace

void hslVar(Bitmap& bitmap, int hue, int saturation, int lightness)
{
    if (hue == 0 && saturation == 0 && lightness == 0)
        return;
    // The turn taken within 0..360, so that one step brings each hue back into the circle.
    const int turn = ((hue % 360) + 360) % 360;
    const HlsChange change{float(turn), 1.0f + float(saturation) / 100.0f, float(lightness) / 100.0f};
    cv::Mat picture = rgbMat(bitmap.rgb());
    const int pieces = (picture.rows + kHslRows - 1) / kHslRows;
    // OpenCV's vectorised conversions, a few rows at a time on each thread.
    cv::parallel_for_(cv::Range(0, pieces), [&](const cv::Range& range) {
        cv::Mat rgb, hls;
        for (int piece = range.start; piece < range.end; ++piece) {
            cv::Mat rows = picture.rowRange(piece * kHslRows, std::min(picture.rows, (piece + 1) * kHslRows));
            rows.convertTo(rgb, CV_32FC3, 1.0 / 255.0);
            cv::cvtColor(rgb, hls, cv::COLOR_RGB2HLS);
            change.apply(hls.ptr<float>(), hls.total());
            cv::cvtColor(hls, rgb, cv::COLOR_HLS2RGB);
            rgb.convertTo(rows, CV_8UC3, 255.0);
        }
    });
}

void unsharpMask(Bitmap& bitmap, double radius, double amount, double threshold)
{
    if (bitmap.isEmpty())
        return;
    cv::Mat picture = rgbMat(bitmap.rgb());
    cv::Mat blurred;
    try {
        cv::GaussianBlur(picture, blurred, cv::Size(), radius, radius, cv::BORDER_REPLICATE);
    } catch (const cv::Exception& error) {
        throw Exception(QCoreApplication::translate("ImageFilters", "Sharpening failed: %1")
                            .arg(QString::fromStdString(error.msg)));
    }
    // The result of each (value, blurred value) pair, computed once.
    std::vector<quint8> table(256 * 256);
    const double limit = threshold * 255.0;
    for (int v = 0; v < 256; ++v)
        for (int b = 0; b < 256; ++b) {
            const int d = v - b;
            table[size_t(v * 256 + b)] = 2.0 * std::abs(d) >= limit ? clampByte(roundEven(v + amount * d)) : quint8(v);
        }
    const int values = bitmap.width() * 3;
    forRows(bitmap.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = picture.ptr<uchar>(y);
            const uchar* soft = blurred.ptr<uchar>(y);
            for (int i = 0; i < values; ++i)
                row[i] = table[size_t(row[i]) * 256 + soft[i]];
        }
    });
}

namespace {

unsigned grayLevel(const uchar* pixel)
{
    return (299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2] + 500u) / 1000u;
}

} // namespace

std::array<int, 256> grayHistogram(const Bitmap& bitmap, const QImage& mask)
{
    // Neighbouring pixels of a flat area fall on one level; counting them into
    // four interleaved tables keeps the increments independent of each other.
    std::array<std::array<int, 256>, 4> partial{};
    const QImage& rgb = bitmap.rgb();
    const int width = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        const uchar* row = rgb.constScanLine(y);
        if (mask.isNull()) {
            for (int x = 0; x < width; ++x)
                ++partial[size_t(x & 3)][grayLevel(row + 3 * x)];
            continue;
        }
        const uchar* selected = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (selected[x] != 0)
                ++partial[size_t(x & 3)][grayLevel(row + 3 * x)];
    }
    std::array<int, 256> counts{};
    for (size_t level = 0; level < 256; ++level)
        counts[level] = partial[0][level] + partial[1][level] + partial[2][level] + partial[3][level];
    return counts;
}

QImage featherMask(const QImage& mask, double radius)
{
    QImage result = mask.copy();
    if (radius < 0.1 || mask.isNull())
        return result;
    const cv::Mat source = grayMat(mask);
    cv::Mat target = grayMat(result);
    if (radius <= 20) {
        const int half = int(std::ceil(radius * 1.5));
        cv::GaussianBlur(source, target, cv::Size(2 * half + 1, 2 * half + 1), radius / 2, radius / 2,
                         cv::BORDER_REPLICATE);
        return result;
    }
    // Large radii: three box passes (cost independent of the radius) give a
    // near-Gaussian with sigma about half the box width.
    const int box = int(std::lround(radius)) | 1;
    cv::blur(source, target, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::blur(target, target, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::blur(target, target, cv::Size(box, box), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    return result;
}

void featherAlphaEdges(Bitmap& bitmap, int width)
{
    if (bitmap.isEmpty() || !bitmap.hasAlpha() || width <= 0)
        return;
    cv::Mat alpha = grayMat(bitmap.alpha());
    // A transparent frame around the bitmap makes its edges count as transparent.
    cv::Mat framed(alpha.rows + 2, alpha.cols + 2, CV_8UC1, cv::Scalar(0));
    cv::Mat inner = framed(cv::Rect(1, 1, alpha.cols, alpha.rows));
    cv::threshold(alpha, inner, 0, 255, cv::THRESH_BINARY);
    cv::Mat distance;
    cv::distanceTransform(framed, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    for (int y = 0; y < alpha.rows; ++y) {
        uchar* row = alpha.ptr<uchar>(y);
        const float* d = distance.ptr<float>(y + 1) + 1;
        for (int x = 0; x < alpha.cols; ++x)
            row[x] = uchar(std::lround(row[x] * std::min(1.0f, d[x] / float(width))));
    }
}

Bitmap resizeBicubic(const Bitmap& bitmap, int width, int height)
{
    if (bitmap.isEmpty() || width <= 0 || height <= 0)
        throw RangeError(QCoreApplication::translate("ImageFilters", "Cannot scale a picture to %1 x %2 pixels")
                             .arg(width)
                             .arg(height));
    Bitmap result(width, height);
    cv::Mat target = rgbMat(result.rgb());
    cv::resize(rgbMat(bitmap.rgb()), target, target.size(), 0, 0, cv::INTER_CUBIC);
    if (bitmap.hasAlpha()) {
        result.setAlphaEnabled(true);
        cv::Mat alpha = grayMat(result.alpha());
        cv::resize(grayMat(bitmap.alpha()), alpha, alpha.size(), 0, 0, cv::INTER_CUBIC);
    }
    return result;
}

void mergeOver(Bitmap& base, const Bitmap& top)
{
    if (base.size() != top.size())
        throw RangeError(QCoreApplication::translate("ImageFilters", "Layers of different sizes cannot be merged"));
    const Rows rows(base.rgb());
    const int width = base.width();
    forRows(base.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* out = rows.row(y);
            const uchar* in = top.rgb().constScanLine(y);
            const uchar* alpha = top.hasAlpha() ? top.alpha().constScanLine(y) : nullptr;
            for (int x = 0; x < width; ++x) {
                const int a = alpha ? alpha[x] : 255;
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = uchar((in[3 * x + c] * a + out[3 * x + c] * (255 - a) + 127) / 255);
            }
        }
    });
}

} // namespace platform

#include "engine/adjust/Brisolt.Unsharp.h"

#include "platform/imaging/Filters.h"
#include "platform/imaging/Selection.h"

#include <cmath>

namespace {

struct UnsharpParameters {
    double radius;
    double amount;
    double threshold;
};

// Pixels at these values or above in every channel count as bright background.
constexpr int kBrightFrom = 180;
constexpr int kBrightChannel = 220;
// A gray level needs this many pixels to count as the dark or light end.
constexpr int kPopulatedLevel = 50;

QImage nonBrightSelection(const platform::Bitmap& bitmap)
{
    QImage mask(bitmap.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < bitmap.height(); ++y) {
        const uchar* row = bitmap.rgb().constScanLine(y);
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool bright = row[3 * x] >= kBrightFrom && row[3 * x + 1] >= kBrightFrom && row[3 * x + 2] >= kBrightFrom;
            out[x] = bright ? 0 : 255;
        }
    }
    return mask;
}

platform::RgbLuts sameForAll(const platform::ChannelLut& lut)
{
    return {lut, lut, lut};
}

} // namespace

void ApplyUnsharpLevel(TUnsharpMask Level, platform::Bitmap& Bitmap)
{
    UnsharpParameters parameters{};
    switch (Level) {
    case TUnsharpMask::umUnsharp1: parameters = {1.0, 0.35, 0.05}; break;
    case TUnsharpMask::umUnsharp2: parameters = {10.0, 0.4, 0.05}; break;
    case TUnsharpMask::umUnsharp3: parameters = {15.0, 0.5, 0.05}; break;
    default: return;
    }
    platform::unsharpMask(Bitmap, parameters.radius, parameters.amount, parameters.threshold);
}

int BrightPixelPercent(const platform::Bitmap& Bitmap)
{
    if (Bitmap.isEmpty())
        return 0;
    qint64 count = 0;
    for (int y = 0; y < Bitmap.height(); ++y) {
        const uchar* row = Bitmap.rgb().constScanLine(y);
        for (int x = 0; x < Bitmap.width(); ++x) {
            const int bright = (row[3 * x] >= kBrightChannel) + (row[3 * x + 1] >= kBrightChannel)
                + (row[3 * x + 2] >= kBrightChannel);
            count += bright >= 2;
        }
    }
    return int(std::floor(double(count) * 100.0 / (double(Bitmap.width()) * Bitmap.height())));
}

double PerfectTouchGamma(int brightPercent)
{
    return (100 - brightPercent) * 0.0115 + 0.4;
}

TGrayRange WellPopulatedGrayRange(const std::array<int, 256>& histogram)
{
    TGrayRange range;
    range.Low = 0;
    while (range.Low < 255 && histogram[size_t(range.Low)] < kPopulatedLevel)
        ++range.Low;
    range.High = 255;
    while (range.High > 0 && histogram[size_t(range.High)] < kPopulatedLevel)
        --range.High;
    return range;
}

void ApplyPerfectTouch(platform::Bitmap& Bitmap)
{
    if (Bitmap.isEmpty())
        return;
    const int p = BrightPixelPercent(Bitmap);
    const platform::RgbLuts gamma = sameForAll(platform::gammaLut(PerfectTouchGamma(p)));
    QImage selection;
    // Mostly bright pictures (a light background) or ones with no bright pixel
    // at all are corrected only away from the bright areas, with a soft edge.
    if (p > 11 || p == 0) {
        const double radius = double(Bitmap.width()) * Bitmap.height() / 10000.0;
        selection = platform::featherMask(nonBrightSelection(Bitmap), radius);
        platform::applyLutsWeighted(Bitmap, gamma, selection);
    } else {
        platform::applyLuts(Bitmap, gamma);
    }
    const TGrayRange range = WellPopulatedGrayRange(platform::grayHistogram(Bitmap, selection));
    // Without a well-populated range (tiny pictures) the stretch would map
    // every pixel to black: leave the picture as the gamma made it.
    if (range.Low >= range.High)
        return;
    platform::applyLuts(Bitmap, sameForAll(platform::inputLevelsLut(range.Low, range.High)));
}

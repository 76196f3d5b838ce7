/*
 * Builds 256-entry per-channel lookup tables by filling each entry from a formula, with results
 * rounded half to even and clamped to 0..255 as the formula requires. Tables can be chained with
 * composeLut, so that several point operations become one lookup.
 */
#include "platform/imaging/Luts.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounds to the nearest integer, halves to even (the default rounding mode).
int roundEven(double value)
{
    return int(std::nearbyint(value));
}

quint8 clampByte(int value)
{
    return quint8(std::clamp(value, 0, 255));
}

} // namespace

ChannelLut identityLut()
{
    ChannelLut lut;
    for (int v = 0; v < 256; ++v)
        lut[size_t(v)] = quint8(v);
    return lut;
}

ChannelLut composeLut(const ChannelLut& first, const ChannelLut& then)
{
    ChannelLut lut;
    for (size_t v = 0; v < 256; ++v)
        lut[v] = then[first[v]];
    return lut;
}

RgbLuts composeLuts(const RgbLuts& first, const RgbLuts& then)
{
    return {composeLut(first[0], then[0]), composeLut(first[1], then[1]), composeLut(first[2], then[2])};
}

ChannelLut inputLevelsLut(int low, int high)
{
    low = std::clamp(low, 0, 255);
    high = std::clamp(high, 1, 255);
    // With low at 255 the divisor would be zero. Using 1 maps 255 to 0 and everything below it to
    // 0 after clamping.
    const double divisor = low == 255 ? 1.0 : 255.0 - low;
    ChannelLut lut;
    for (int v = 0; v < 256; ++v) {
        // Example with low 50 and high 200, for v = 100: 50 * 255 / 205 = 62.2 gives 62, then 62 *
        // 255 / 200 = 79.05 gives 79.
        const int a = clampByte(roundEven((v - low) * 255.0 / divisor));
        lut[size_t(v)] = clampByte(roundEven(a * 255.0 / high));
    }
    return lut;
}

ChannelLut outputLevelsLut(int low, int high)
{
    ChannelLut lut;
    // Integer division truncates. With low 20 and high 220, v = 128 gives 20 + 25600 / 255 = 20 +
    // 100 = 120.
    for (int v = 0; v < 256; ++v)
        lut[size_t(v)] = clampByte(low + v * (high - low) / 255);
    return lut;
}

ChannelLut addLut(int delta)
{
    ChannelLut lut;
    for (int v = 0; v < 256; ++v)
        lut[size_t(v)] = clampByte(v + delta);
    return lut;
}

ChannelLut contrastLut(double amount)
{
    amount = std::clamp(amount, -255.0, 255.0);
    // Amount 0 gives factor 1. Clamping to 255 keeps the denominator at least 4, which gives
    // factor 129.5 at the top.
    const double factor = 259.0 * (amount + 255.0) / (255.0 * (259.0 - amount));
    ChannelLut lut;
    for (int v = 0; v < 256; ++v)
        lut[size_t(v)] = clampByte(roundEven(factor * (v - 128) + 128));
    return lut;
}

ChannelLut gammaLut(double gamma)
{
    ChannelLut lut;
    for (int v = 0; v < 256; ++v)
        lut[size_t(v)] = clampByte(roundEven(255.0 * std::pow(v / 255.0, 1.0 / gamma)));
    return lut;
}

} // namespace platform

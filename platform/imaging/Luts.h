#pragma once
// Per-channel lookup tables for point operations on colour values. Channel
// order in every table triple is red, green, blue. Plain arithmetic, built by
// the program itself (the filters that apply them live in the imaging module).
#include <QtGlobal>
#include <array>

namespace platform {

using ChannelLut = std::array<quint8, 256>;
using RgbLuts = std::array<ChannelLut, 3>;

ChannelLut identityLut();
// b[v] = a applied first, then b (b ∘ a).
ChannelLut composeLut(const ChannelLut& first, const ChannelLut& then);
RgbLuts composeLuts(const RgbLuts& first, const RgbLuts& then);

// Input-levels stretch of one channel with black point low and white point
// high (high taken as at least 1): v -> B(A(v)), A(v) = (v - low) * 255 / (255 - low)
// (divisor 1 when low is 255), B(u) = u * 255 / high, each step rounded (halves
// to even) and clamped to 0..255.
ChannelLut inputLevelsLut(int low, int high);
// Output levels: the tone range 0..255 is mapped onto low..high,
// v -> low + v * (high - low) / 255, truncated.
ChannelLut outputLevelsLut(int low, int high);
// Adds delta to every value, saturating at 0 and 255.
ChannelLut addLut(int delta);
// Contrast about the middle grey: -255..255, 0 leaves values unchanged,
// positive values spread them, negative ones pull them towards 128.
ChannelLut contrastLut(double amount);
// Gamma correction: v -> 255 * (v / 255)^(1 / gamma), rounded and clamped.
ChannelLut gammaLut(double gamma);

} // namespace platform

#pragma once
// The three fixed sharpening levels ("Unsharp L1" .. "Unsharp L3") and the
// automatic tone correction ("PerfectTouch"). Each changes the bitmap in place
// and keeps nothing between calls.
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"

#include <array>

// Sharpens with the parameters of the level; umNone (or any other value)
// leaves the bitmap unchanged.
void ApplyUnsharpLevel(TUnsharpMask Level, platform::Bitmap& Bitmap);

// Brightens the picture with a gamma chosen from its share of bright pixels,
// then stretches its well-populated gray range to the full range.
void ApplyPerfectTouch(platform::Bitmap& Bitmap);

// Share of pixels with at least two channels at 220 or more, in percent,
// rounded down.
int BrightPixelPercent(const platform::Bitmap& Bitmap);

// The gamma the tone correction uses for a bright-pixel share p (percent).
double PerfectTouchGamma(int brightPercent);

// First gray level from the dark end, and from the light end, that holds at
// least 50 pixels of the histogram (255 and 0 when none does).
struct TGrayRange {
    int Low = 255;
    int High = 0;
};
TGrayRange WellPopulatedGrayRange(const std::array<int, 256>& histogram);

#pragma once
// The picture operations that run on OpenCV (filters, resampling, turning,
// selections) live in the module "libvorlane-imaging.so" beside the program,
// loaded on first use, so that starting the program does not load OpenCV and
// the libraries it brings. The program's own definitions of these operations
// hand each call on to the module; callers see no difference.
#include "platform/imaging/Filters.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/Selection.h"
#include "platform/imaging/TurnedCut.h"

namespace platform {

// The module's operations, one for each of the headers' functions.
struct ImagingModule {
    void (*applyLutsTo)(const Bitmap& source, Bitmap& target, const RgbLuts& luts);
    void (*applyLutsInPlace)(Bitmap& bitmap, const RgbLuts& luts);
    decltype(&::platform::applyLutsWeighted) applyLutsWeighted;
    decltype(&::platform::hslVar) hslVar;
    decltype(&::platform::unsharpMask) unsharpMask;
    decltype(&::platform::grayHistogram) grayHistogram;
    decltype(&::platform::featherMask) featherMask;
    decltype(&::platform::featherAlphaEdges) featherAlphaEdges;
    decltype(&::platform::resizeBicubic) resizeBicubic;
    decltype(&::platform::mergeOver) mergeOver;

    decltype(&::platform::Resampled) Resampled;
    decltype(&::platform::TurnedPoint) TurnedPoint;
    decltype(&::platform::DrawTurned) DrawTurned;
    decltype(&::platform::TurnedRegion) TurnedRegion;
    decltype(&::platform::TurnedExpanded) TurnedExpanded;
    decltype(&::platform::ExtendedByEdgeStrips) ExtendedByEdgeStrips;
    decltype(&::platform::ComposedLayers) ComposedLayers;
    decltype(&::platform::MagicWand) MagicWand;

    decltype(&::platform::emptySelection) emptySelection;
    decltype(&::platform::magicWand) magicWand;
    decltype(&::platform::addSelection) addSelection;
    decltype(&::platform::averageColor) averageColor;

    decltype(&::platform::ScaledCutOfTurned) ScaledCutOfTurned;
    decltype(&::platform::TurnedExpandedFilled) TurnedExpandedFilled;
};

// The module, loaded on the first call. Raises IOError when it is missing or
// does not load.
[[nodiscard]] const ImagingModule& TheImagingModule();

// The entry the module exports (extern "C"); its name changes with the
// operations above, so that a module of another build is refused.
inline constexpr char kImagingModuleEntry[] = "VorlaneImagingModuleV3";

} // namespace platform

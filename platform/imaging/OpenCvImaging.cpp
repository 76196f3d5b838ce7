// The imaging module's entry: the operations built into the module.
#include "platform/imaging/ImagingModule.h"

// Hands the program a table of the module's operations through an unmangled, exported name, so the
// loader can find it by that name. The table is a function-local static, built on the first call
// and kept until the program ends, so every call returns the same pointer. applyLuts is
// overloaded, so each of its two entries uses a static_cast to pick the overload that matches its
// slot.
extern "C" __attribute__((visibility("default"))) const platform::ImagingModule* VorlaneImagingModuleV3()
{
    using namespace platform;
    static const ImagingModule module{
        .applyLutsTo = static_cast<void (*)(const Bitmap&, Bitmap&, const RgbLuts&)>(&applyLuts),
        .applyLutsInPlace = static_cast<void (*)(Bitmap&, const RgbLuts&)>(&applyLuts),
        .applyLutsWeighted = &applyLutsWeighted,
        .hslVar = &hslVar,
        .unsharpMask = &unsharpMask,
        .grayHistogram = &grayHistogram,
        .featherMask = &featherMask,
        .featherAlphaEdges = &featherAlphaEdges,
        .resizeBicubic = &resizeBicubic,
        .mergeOver = &mergeOver,
        .Resampled = &Resampled,
        .TurnedPoint = &TurnedPoint,
        .DrawTurned = &DrawTurned,
        .TurnedRegion = &TurnedRegion,
        .TurnedExpanded = &TurnedExpanded,
        .ExtendedByEdgeStrips = &ExtendedByEdgeStrips,
        .ComposedLayers = &ComposedLayers,
        .MagicWand = &MagicWand,
        .emptySelection = &emptySelection,
        .magicWand = &magicWand,
        .addSelection = &addSelection,
        .averageColor = &averageColor,
        .ScaledCutOfTurned = &ScaledCutOfTurned,
        .TurnedExpandedFilled = &TurnedExpandedFilled,
    };
    return &module;
}

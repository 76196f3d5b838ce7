// The program's side of the imaging operations: each call goes on to the
// imaging module, loaded the first time one is made.
#include "platform/imaging/ImagingModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

// Returns the table of the module's operations, found under kImagingModuleEntry. Every function
// below goes through it, so any of them can raise the IOError that the header describes for a
// module that fails to load.
const ImagingModule& TheImagingModule()
{
    return ProgramModuleInterface<ImagingModule>(QStringLiteral("libvorlane-imaging.so"), kImagingModuleEntry);
}

// The two applyLuts overloads map to fields with different names, because decltype cannot take the
// address of an overloaded name.
void applyLuts(const Bitmap& source, Bitmap& target, const RgbLuts& luts)
{
    TheImagingModule().applyLutsTo(source, target, luts);
}

// The in-place overload reaches the module through applyLutsInPlace.
void applyLuts(Bitmap& bitmap, const RgbLuts& luts)
{
    TheImagingModule().applyLutsInPlace(bitmap, luts);
}

void applyLutsWeighted(Bitmap& bitmap, const RgbLuts& luts, const QImage& weight)
{
    TheImagingModule().applyLutsWeighted(bitmap, luts, weight);
}

void hslVar(Bitmap& bitmap, int hue, int saturation, int lightness)
{
    TheImagingModule().hslVar(bitmap, hue, saturation, lightness);
}

void unsharpMask(Bitmap& bitmap, double radius, double amount, double threshold)
{
    TheImagingModule().unsharpMask(bitmap, radius, amount, threshold);
}

// Each forward passes its arguments on unchanged and returns the module's result as it is.
std::array<int, 256> grayHistogram(const Bitmap& bitmap, const QImage& mask)
{
    return TheImagingModule().grayHistogram(bitmap, mask);
}

QImage featherMask(const QImage& mask, double radius)
{
    return TheImagingModule().featherMask(mask, radius);
}

void featherAlphaEdges(Bitmap& bitmap, int width)
{
    TheImagingModule().featherAlphaEdges(bitmap, width);
}

Bitmap resizeBicubic(const Bitmap& bitmap, int width, int height)
{
    return TheImagingModule().resizeBicubic(bitmap, width, height);
}

void mergeOver(Bitmap& base, const Bitmap& top)
{
    TheImagingModule().mergeOver(base, top);
}

// The table's member types come from these same declarations through decltype, so a change to a
// signature must reach both the header and the module table.
Bitmap Resampled(const Bitmap& source, int width, int height, Resample filter)
{
    return TheImagingModule().Resampled(source, width, height, filter);
}

QPointF TurnedPoint(const QPointF& point, const QPointF& centre, double angle)
{
    return TheImagingModule().TurnedPoint(point, centre, angle);
}

// The default for targetOrigin belongs to the declaration only; the definition passes on whatever
// the caller gave.
void DrawTurned(const Bitmap& source, double angle, const QPointF& centre, const QPointF& offset, Bitmap& target,
                Resample filter, const QPoint& targetOrigin)
{
    TheImagingModule().DrawTurned(source, angle, centre, offset, target, filter, targetOrigin);
}

Bitmap TurnedRegion(const Bitmap& source, double angle, const QPointF& centre, const QRectF& region, double scale,
                    const QColor& fill)
{
    return TheImagingModule().TurnedRegion(source, angle, centre, region, scale, fill);
}

Bitmap TurnedExpanded(const Bitmap& source, double angle, Resample filter, const QColor& background)
{
    return TheImagingModule().TurnedExpanded(source, angle, filter, background);
}

Bitmap ExtendedByEdgeStrips(const Bitmap& source, int left, int top, int right, int bottom, int depth)
{
    return TheImagingModule().ExtendedByEdgeStrips(source, left, top, right, bottom, depth);
}

Bitmap ComposedLayers(const LayerStack& layers)
{
    return TheImagingModule().ComposedLayers(layers);
}

// MagicWand returns a SelectionMask and magicWand a QImage mask; they are separate fields of the
// table and separate calls into the module.
SelectionMask MagicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance, bool maxFilter)
{
    return TheImagingModule().MagicWand(bitmap, seed, tolerance, maxFilter);
}

QImage emptySelection(const QSize& size)
{
    return TheImagingModule().emptySelection(size);
}

QImage magicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance)
{
    return TheImagingModule().magicWand(bitmap, seed, tolerance);
}

void addSelection(QImage& mask, const QImage& other)
{
    TheImagingModule().addSelection(mask, other);
}

QRgb averageColor(const Bitmap& bitmap, const QImage& mask)
{
    return TheImagingModule().averageColor(bitmap, mask);
}

// The eight arguments go on in declaration order, matching the field's decltype.
Bitmap ScaledCutOfTurned(const Bitmap& background, const Bitmap& source, double angle, const QPointF& centre,
                         const QPointF& offset, const QRect& cut, int stripDepth, const QSize& size)
{
    return TheImagingModule().ScaledCutOfTurned(background, source, angle, centre, offset, cut, stripDepth, size);
}

Bitmap TurnedExpandedFilled(const Bitmap& source, double angle)
{
    return TheImagingModule().TurnedExpandedFilled(source, angle);
}

} // namespace platform

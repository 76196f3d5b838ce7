#pragma once
// The cut the crop export takes from a turned picture.
#include "platform/imaging/Bitmap.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace platform {

// What the export of a cut gives, made from the pixels it reads alone: source
// drawn turned over the background's area as DrawTurned draws it (bicubic),
// every pixel the turn leaves uncovered taken from source's nearest edge
// pixels instead (bicubic over replicated edges), so that the background shows
// only without a source; that widened as ExtendedByEdgeStrips widens it by how
// far cut reaches beyond the background on each side, the rectangle cut
// (background coordinates) taken out of that and resampled to size (bicubic,
// at least 1 x 1). The work follows the resampled size, not the cut's.
[[nodiscard]] Bitmap ScaledCutOfTurned(const Bitmap& background, const Bitmap& source, double angle,
                                       const QPointF& centre, const QPointF& offset, const QRect& cut, int stripDepth,
                                       const QSize& size);

// The whole of source turned by angle about its middle, in the smallest upright
// box that holds it (TurnedBoxSize), bicubic; the corners the turn leaves are
// taken from source's nearest edge pixels, as ScaledCutOfTurned takes them.
// Empty for an empty source.
[[nodiscard]] Bitmap TurnedExpandedFilled(const Bitmap& source, double angle);

} // namespace platform

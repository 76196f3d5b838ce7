#pragma once
// Healing of small spots from their surroundings.
#include "platform/imaging/Bitmap.h"

#include <QRect>

namespace platform {

// Fills the brush area (an ellipse inscribed in brush, clipped to area) from the
// pixels around it, looking at most range pixels away. Only pixels inside area
// (clipped to the bitmap) change. Raises platform::Exception when the brush
// has no pixels or the in-painting fails.
void inpaint(Bitmap& bitmap, const QRect& area, const QRect& brush, double range);

} // namespace platform

/*
 * Computes the layout settings fields' rules without widgets. Each field has a button step that
 * depends on the unit, a floor, and a flag for whether it is a count. A click goes through
 * SteppedLayoutValue, which combines all three. A typed value is checked by LayoutFieldTakes,
 * which applies the same floor and count range.
 */
#include "app/workarea/Brisolt.LayoutSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>

double LayoutFieldStep(TLayoutField field, TUnitOfMeasure unit)
{
    switch (field) {
    case TLayoutField::lfBorderTB:
    case TLayoutField::lfBorderLR:
    case TLayoutField::lfHorizSpace:
        return unit == TUnitOfMeasure::uomInch ? 0.1 : 1;
    case TLayoutField::lfIDBleed:
        switch (unit) {
        case TUnitOfMeasure::uomMM:
            return 0.25;
        case TUnitOfMeasure::uomInch:
            return 0.01;
        case TUnitOfMeasure::uomPixel:
            return 1;
        }
        // Reached only when unit holds a value outside the three cases; the step is then 1.
        return 1;
    case TLayoutField::lfNumberOfPhotos:
    case TLayoutField::lfMaxRows:
        return 1;
    }
    return 1;
}

double LayoutFieldFloor(TLayoutField field)
{
    return field == TLayoutField::lfMaxRows ? 1 : 0;
}

bool LayoutFieldIsCount(TLayoutField field)
{
    return field == TLayoutField::lfNumberOfPhotos || field == TLayoutField::lfMaxRows;
}

namespace {

// The largest value a count may reach, 2147483647. Both the buttons and typed values are held to
// it.
constexpr double kLargestCount = std::numeric_limits<qint32>::max();

} // namespace

double SteppedLayoutValue(TLayoutField field, TUnitOfMeasure unit, double value, int tag)
{
    // Example: a photo count of 2.5 with tag 1 rounds to 2 (half to even) and steps to 3. A row
    // count of 1 with tag -1 gives 0, which is raised to the floor of 1.
    const double start = LayoutFieldIsCount(field) ? RoundHalfEven(value) : value;
    const double stepped = std::max(start + tag * LayoutFieldStep(field, unit), LayoutFieldFloor(field));
    if (!LayoutFieldIsCount(field))
        return stepped;
    // Also catches a value that is no number, which max passes on.
    return std::isnan(stepped) ? LayoutFieldFloor(field) : std::min(stepped, kLargestCount);
}

bool LayoutFieldTakes(TLayoutField field, double value)
{
    if (!std::isfinite(value) || value < LayoutFieldFloor(field))
        return false;
    // A length only has to be finite and not below its floor. A count of 3.0 is taken; 3.5 or 3e9
    // is refused.
    return !LayoutFieldIsCount(field) || (value == std::trunc(value) && value <= kLargestCount);
}

int LayoutLengthDecimals(TUnitOfMeasure unit)
{
    return unit == TUnitOfMeasure::uomInch ? 2 : 0;
}

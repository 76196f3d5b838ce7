#pragma once
// The number fields of the layout settings page, as pure computations: each
// field's step in the layout's unit of measure for its up and down buttons,
// its limits for a typed value, and the decimals its editor shows.
#include "kit/Brisolt.Common.h"

#include <cstdint>

// The number fields that have up and down buttons.
enum class TLayoutField : std::uint8_t {
    lfBorderTB = 0,      // page borders, top and bottom
    lfBorderLR = 1,      // page borders, left and right
    lfHorizSpace = 2,    // space between the photos of a row
    lfIDBleed = 3,       // bleed around each photo
    lfNumberOfPhotos = 4,
    lfMaxRows = 5,
};

// What one click of the field's up button adds in the unit (the down button
// subtracts it): borders and the space 1, 0.1 in inches; the bleed 0.25 mm,
// 0.01 inch or 1 pixel; the counts 1.
[[nodiscard]] double LayoutFieldStep(TLayoutField field, TUnitOfMeasure unit);

// The smallest value the buttons give: 1 for the row count, 0 otherwise.
[[nodiscard]] double LayoutFieldFloor(TLayoutField field);

// True for the counts, which hold whole numbers.
[[nodiscard]] bool LayoutFieldIsCount(TLayoutField field);

// The field's value after a click: value + tag x step, raised to the floor.
// A count is first rounded to a whole number (halves to even), and stays
// within the range of a stored count (at most 2147483647).
[[nodiscard]] double SteppedLayoutValue(TLayoutField field, TUnitOfMeasure unit, double value, int tag);

// True when a value typed into the field is taken: not below the field's
// floor, and for a count a whole number within the range of a stored count.
[[nodiscard]] bool LayoutFieldTakes(TLayoutField field, double value);

// Decimals of the length fields (borders, space, paper length): 2 in inches,
// none in millimetres and pixels. The bleed always shows 2.
[[nodiscard]] int LayoutLengthDecimals(TUnitOfMeasure unit);

// The layout page's number fields: steps, floors, typed values and decimals by unit.
#include "app/workarea/Brisolt.LayoutSteps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using F = TLayoutField;
using U = TUnitOfMeasure;

struct StepCase {
    F field;
    U unit;
    double value;
    int tag;
    double expected;
};

} // namespace

// Each field's step in each unit, and the floor it never goes below: 0 for
// lengths and the number of photos, 1 for the row count.
TEST(LayoutSteps, StepsAndFloors)
{
    const StepCase cases[] = {
        {F::lfBorderTB, U::uomMM, 6, 1, 7},
        {F::lfBorderTB, U::uomInch, 0.2, 1, 0.3},
        {F::lfBorderTB, U::uomInch, 0.05, -1, 0},
        {F::lfBorderLR, U::uomPixel, 0, -1, 0},
        {F::lfBorderLR, U::uomInch, 0.25, -1, 0.15},
        {F::lfHorizSpace, U::uomMM, 4, -1, 3},
        {F::lfHorizSpace, U::uomInch, 0.1, 1, 0.2},
        {F::lfIDBleed, U::uomMM, 0.25, -1, 0},
        {F::lfIDBleed, U::uomMM, 0.25, 1, 0.5},
        {F::lfIDBleed, U::uomInch, 0.01, 1, 0.02},
        {F::lfIDBleed, U::uomPixel, 3, -1, 2},
        {F::lfNumberOfPhotos, U::uomMM, 1, -1, 0},
        {F::lfNumberOfPhotos, U::uomMM, 0, -1, 0},
        {F::lfNumberOfPhotos, U::uomInch, 2.5, 1, 3}, // 2.5 rounds to 2 first
        {F::lfNumberOfPhotos, U::uomInch, 3.5, -1, 3}, // 3.5 rounds to 4 first
        {F::lfMaxRows, U::uomMM, 1, -1, 1},
        {F::lfMaxRows, U::uomMM, 0, -1, 1},
        {F::lfMaxRows, U::uomPixel, -7, 1, 1},
        {F::lfMaxRows, U::uomMM, 2, 1, 3},
        // Counts stay within a stored whole number, whatever is typed.
        {F::lfNumberOfPhotos, U::uomMM, 1e12, 1, 2147483647},
        {F::lfMaxRows, U::uomMM, 2147483647, 1, 2147483647},
        {F::lfNumberOfPhotos, U::uomMM, std::nan(""), 1, 0},
    };
    for (const StepCase& c : cases)
        EXPECT_NEAR(SteppedLayoutValue(c.field, c.unit, c.value, c.tag), c.expected, 1e-9)
            << int(c.field) << " unit " << int(c.unit) << " from " << c.value << " tag " << c.tag;
}

// Inches show two decimals; millimetres and pixels none.
TEST(LayoutSteps, LengthDecimals)
{
    EXPECT_EQ(LayoutLengthDecimals(U::uomInch), 2);
    EXPECT_EQ(LayoutLengthDecimals(U::uomMM), 0);
    EXPECT_EQ(LayoutLengthDecimals(U::uomPixel), 0);
}

// A typed value is taken within the field's limits: lengths from 0, rows
// from 1, counts as whole numbers up to the largest stored count.
TEST(LayoutSteps, TypedValuesWithinTheFieldsLimits)
{
    struct Case {
        F field;
        double value;
        bool taken;
    };
    const Case cases[] = {
        {F::lfBorderTB, 2, true},
        {F::lfBorderTB, 0, true},
        {F::lfBorderLR, 0.05, true},
        {F::lfHorizSpace, -1, false},
        {F::lfIDBleed, -0.25, false},
        {F::lfIDBleed, 0.25, true},
        {F::lfNumberOfPhotos, 0, true},
        {F::lfNumberOfPhotos, 2.5, false},
        {F::lfNumberOfPhotos, 2147483647, true},
        {F::lfNumberOfPhotos, 2147483648.0, false},
        {F::lfMaxRows, 0, false},
        {F::lfMaxRows, 1, true},
        {F::lfBorderTB, std::nan(""), false},
        {F::lfBorderTB, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutFieldTakes(c.field, c.value), c.taken) << int(c.field) << " value " << c.value;
}

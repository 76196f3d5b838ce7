#include "kit/Brisolt.Common.h"

#include <gtest/gtest.h>

using U = TUnitOfMeasure;

struct ConversionCase {
    const char* name;
    U from;
    U to;
    double value;
    double dpi;
    double expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConvertMeasureTable : public testing::TestWithParam<ConversionCase> {};

// Each pair of units converts through the right routine, pixels rounded half to even.
TEST_P(ConvertMeasureTable, Converts)
{
    const ConversionCase& c = GetParam();
    EXPECT_NEAR(ConvertMeasure(c.from, c.to, c.value, c.dpi), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ConvertMeasureTable,
    testing::Values(ConversionCase{"35mm_at_300_is_413px", U::uomMM, U::uomPixel, 35, 300, 413},
                    ConversionCase{"413px_at_300_in_mm", U::uomPixel, U::uomMM, 413, 300, 25.4 * 413 / 300},
                    ConversionCase{"1.5in_at_300_is_450px", U::uomInch, U::uomPixel, 1.5, 300, 450},
                    ConversionCase{"450px_at_300_is_1.5in", U::uomPixel, U::uomInch, 450, 300, 1.5},
                    ConversionCase{"25.4mm_is_1in", U::uomMM, U::uomInch, 25.4, 300, 1},
                    ConversionCase{"2in_is_50.8mm", U::uomInch, U::uomMM, 2, 0, 50.8},
                    ConversionCase{"mm_to_mm_unchanged", U::uomMM, U::uomMM, 12.3456, 300, 12.3456},
                    ConversionCase{"inch_to_inch_unchanged", U::uomInch, U::uomInch, 1.37, 300, 1.37},
                    ConversionCase{"px_to_px_not_rounded", U::uomPixel, U::uomPixel, 10.5, 300, 10.5},
                    ConversionCase{"unknown_unit_gives_0", OrdToEnum<U>(7), U::uomMM, 10, 300, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

struct RoundingCase {
    double millimetres;
    double dpi;
    double pixels;
};

// Exact halves go to the even neighbour, never away from zero.
TEST(Conversions, HalvesRoundToEven)
{
    const RoundingCase cases[] = {
        {25.4, 2.5, 2},   // 2.5 -> 2
        {25.4, 3.5, 4},   // 3.5 -> 4
        {50.8, 0.25, 0},  // 0.5 -> 0
        {25.4, 0.5, 0},   // 0.5 -> 0
        {25.4, 1.5, 2},   // 1.5 -> 2
    };
    for (const RoundingCase& c : cases)
        EXPECT_EQ(MMToPixels(c.millimetres, c.dpi), c.pixels) << c.millimetres << " mm at " << c.dpi;
    EXPECT_EQ(InchesToPixels(0.5, 5), 2);  // 2.5
    EXPECT_EQ(InchesToPixels(1.5, 1), 2);  // 1.5
    EXPECT_EQ(InchesToPixels(-0.5, 1), 0); // -0.5
}

// A pixel count that does not fit 32 bits is a range error, not a wrapped number.
TEST(Conversions, InchesToPixelsOutOfRangeRaises)
{
    EXPECT_THROW(InchesToPixels(1e7, 1e3), platform::RangeError);
    EXPECT_THROW(ConvertMeasure(U::uomInch, U::uomPixel, std::nan(""), 300), platform::RangeError);
    EXPECT_EQ(InchesToPixels(2147483647.0, 1), 2147483647);
}

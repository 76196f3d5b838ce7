// Limits of the rules editor's number fields, the fields that follow from them,
// and the change of a rule's unit of measure.
#include "app/rules/ID.Management.Limits.h"

#include "support/TestRules.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using U = TUnitOfMeasure;
using F = TRuleField;
using M = TFaceDetectionMethod;

// A 35 x 45 rule: head 34 with 4 above it and 7 below the chin, facial area
// 14, eye distances 3 to 8, facial range 70 to 80 percent, at 300 dpi.
TIDInformation Rule(U unit = U::uomMM, M method = M::fdmTwoPoints)
{
    TIDInformation rule = PassportRule();
    rule.FacialArea = 14;
    rule.FacialAreaFrom = 70;
    rule.FacialAreaTo = 80;
    rule.EyeDistanceFrom = 3;
    rule.EyeDistanceTo = 8;
    rule.NumberOfPhotos = 4;
    rule.UnitMeasure_ID = unit;
    rule.FaceDetectionMethod = method;
    if (unit == U::uomPixel) {
        // The same rule in pixels at 300 dpi, margins rounded to whole pixels.
        rule.Width = 413;
        rule.Height = 531;
        rule.TopMargin = 47;
        rule.BottomMargin = 83;
        rule.HeadSize = 401;
        rule.FacialArea = 165;
    }
    return rule;
}

struct LimitCase {
    const char* name;
    TIDInformation rule;
    F field;
    double typed;
    F checked;        // the field whose result is checked
    double expected;
    F dependent;      // a field that follows, and its expected value
    double dependentExpected;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class RuleLimits : public testing::TestWithParam<LimitCase> {};

// Each setter limits its value against the reserve and the rule's other values,
// and recomputes the field that follows from it.
TEST_P(RuleLimits, LimitsTheValueAndRecomputesItsDependent)
{
    const LimitCase& c = GetParam();
    TIDInformation rule = c.rule;
    SetRuleValue(rule, c.field, c.typed);
    EXPECT_NEAR(RuleValue(rule, c.checked), c.expected, 1e-9);
    EXPECT_NEAR(RuleValue(rule, c.dependent), c.dependentExpected, 1e-9);
}

TIDInformation Narrow(double width, U unit)
{
    TIDInformation rule = Rule(unit);
    rule.Width = width;
    return rule;
}

TIDInformation WithMargins(double top, double bottom)
{
    TIDInformation rule = Rule();
    rule.TopMargin = top;
    rule.BottomMargin = bottom;
    rule.HeadSize = rule.Height - top - bottom;
    return rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleLimits,
    testing::Values(
        LimitCase{"WidthZeroMm", Rule(), F::rfWidth, 0, F::rfWidth, 1, F::rfHeight, 45},
        LimitCase{"WidthNegativePixel", Rule(U::uomPixel), F::rfWidth, -5, F::rfWidth, 1, F::rfHeight, 531},
        LimitCase{"WidthZeroInch", Rule(U::uomInch), F::rfWidth, 0, F::rfWidth, 0.01, F::rfHeight, 45},
        LimitCase{"WidthHasNoUpperLimit", Rule(), F::rfWidth, 5000, F::rfWidth, 5000, F::rfHeight, 45},
        LimitCase{"HeightBelowReserveMm", Rule(), F::rfHeight, 5, F::rfHeight, 10, F::rfHeadSize, -1},
        LimitCase{"HeightBelowReservePixel", Rule(U::uomPixel), F::rfHeight, 50, F::rfHeight, 118, F::rfHeadSize, -12},
        LimitCase{"HeightBelowReserveInch", Rule(U::uomInch), F::rfHeight, 0.2, F::rfHeight, 10 / 25.4, F::rfWidth, 35},
        LimitCase{"TwoPointHeightGrowsHead", Rule(), F::rfHeight, 46, F::rfHeight, 46, F::rfHeadSize, 35},
        LimitCase{"ThreePointHeightKeepsHead", Rule(U::uomMM, M::fdmTrheePoint), F::rfHeight, 46, F::rfHeight, 46,
                  F::rfHeadSize, 34},
        LimitCase{"TwoPointBottomLimited", Rule(), F::rfBottomMargin, 40, F::rfBottomMargin, 31, F::rfHeadSize, 10},
        LimitCase{"BottomNegative", Rule(), F::rfBottomMargin, -3, F::rfBottomMargin, 0, F::rfHeadSize, 41},
        LimitCase{"TwoPointTopLimited", Rule(), F::rfTopMargin, 40, F::rfTopMargin, 28, F::rfHeadSize, 10},
        LimitCase{"TwoPointTopUpperBelowZero", WithMargins(4, 40), F::rfTopMargin, 3, F::rfTopMargin, 0,
                  F::rfHeadSize, 5},
        LimitCase{"ThreePointTopLimited", Rule(U::uomMM, M::fdmTrheePoint), F::rfTopMargin, 40, F::rfTopMargin, 35,
                  F::rfHeadSize, 34},
        LimitCase{"TwoPointHeadLimited", Rule(), F::rfHeadSize, 50, F::rfHeadSize, 38, F::rfTopMargin, 0},
        LimitCase{"HeadBelowReserve", Rule(), F::rfHeadSize, 5, F::rfHeadSize, 10, F::rfTopMargin, 28},
        LimitCase{"HeadCeilingBelowReserveWins", WithMargins(0, 40), F::rfHeadSize, 20, F::rfHeadSize, 5,
                  F::rfTopMargin, 0},
        LimitCase{"PixelHeadLimited", Rule(U::uomPixel), F::rfHeadSize, 600, F::rfHeadSize, 448, F::rfTopMargin, 0},
        LimitCase{"FacialAreaBelowReserve", Rule(), F::rfFacialArea, 5, F::rfFacialArea, 10, F::rfHeight, 45},
        LimitCase{"FacialAreaAboveHeight", Rule(), F::rfFacialArea, 60, F::rfFacialArea, 45, F::rfHeight, 45},
        LimitCase{"FacialAreaBelowReservePixel", Rule(U::uomPixel), F::rfFacialArea, 100, F::rfFacialArea, 118,
                  F::rfHeight, 531},
        LimitCase{"RangeZero", Rule(), F::rfFacialAreaFrom, 0, F::rfFacialAreaFrom, 1, F::rfFacialAreaTo, 80},
        LimitCase{"RangeAbove99", Rule(), F::rfFacialAreaTo, 150, F::rfFacialAreaTo, 99, F::rfFacialAreaFrom, 70},
        LimitCase{"RangeFromAboveToAccepted", Rule(), F::rfFacialAreaFrom, 90, F::rfFacialAreaFrom, 90,
                  F::rfFacialAreaTo, 80},
        LimitCase{"EyeFromZero", Rule(), F::rfEyeDistanceFrom, 0, F::rfEyeDistanceFrom, 1, F::rfEyeDistanceTo, 8},
        LimitCase{"EyeFromAboveWidth", Rule(), F::rfEyeDistanceFrom, 40, F::rfEyeDistanceFrom, 33,
                  F::rfEyeDistanceTo, 8},
        LimitCase{"EyeToAboveWidth", Rule(), F::rfEyeDistanceTo, 40, F::rfEyeDistanceTo, 34, F::rfEyeDistanceFrom, 3},
        LimitCase{"EyeToAboveWidthPixel", Rule(U::uomPixel), F::rfEyeDistanceTo, 500, F::rfEyeDistanceTo, 412,
                  F::rfEyeDistanceFrom, 3},
        LimitCase{"EyeFromInchKeepsAPositiveRange", Narrow(1.38, U::uomInch), F::rfEyeDistanceFrom, 2,
                  F::rfEyeDistanceFrom, 1.38 - 2 / 25.4, F::rfWidth, 1.38},
        LimitCase{"EyeFromZeroInch", Narrow(1.38, U::uomInch), F::rfEyeDistanceFrom, 0, F::rfEyeDistanceFrom, 1,
                  F::rfWidth, 1.38},
        LimitCase{"PhotosBelowOne", Rule(), F::rfNumberOfPhotos, 0, F::rfNumberOfPhotos, 1, F::rfWidth, 35},
        LimitCase{"PhotosBeyondColumn", Rule(), F::rfNumberOfPhotos, 1e9, F::rfNumberOfPhotos, 32767, F::rfWidth, 35}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The top margin follows the method chosen in the editor, and stores nothing
// when none is chosen.
TEST(RuleLimitsMethod, TopMarginReadsTheChosenMethod)
{
    TIDInformation rule = Rule();
    SetRuleValue(rule, F::rfTopMargin, 40, M::fdmTrheePoint);
    EXPECT_EQ(rule.TopMargin, 35);
    EXPECT_EQ(rule.HeadSize, 34);

    TIDInformation untouched = Rule();
    SetRuleValue(untouched, F::rfTopMargin, 8, std::nullopt);
    EXPECT_EQ(untouched, Rule());
}

// A value may be taken while typing only when its limit leaves it as typed.
TEST(RuleLimitsTyping, WithinLimitsOnlyWhenUnchanged)
{
    const TIDInformation rule = Rule();
    EXPECT_FALSE(WithinRuleLimits(rule, F::rfFacialArea, 1));  // "1" on the way to "12"
    EXPECT_TRUE(WithinRuleLimits(rule, F::rfFacialArea, 12));
    EXPECT_TRUE(WithinRuleLimits(rule, F::rfHeight, 46));      // the head size may follow
    EXPECT_FALSE(WithinRuleLimits(rule, F::rfWidth, 0));
    EXPECT_FALSE(WithinRuleLimits(rule, F::rfWidth, std::nan("")));
    EXPECT_FALSE(WithinRuleLimits(rule, F::rfNumberOfPhotos, 2.5));
}

// Steps and decimals follow the unit for lengths only.
TEST(RuleLimitsSteps, StepAndDecimalsByUnit)
{
    EXPECT_EQ(RuleStep(F::rfHeight, U::uomInch), 0.01);
    EXPECT_EQ(RuleStep(F::rfHeight, U::uomMM), 1);
    EXPECT_EQ(RuleStep(F::rfEyeDistanceTo, U::uomInch), 0.01);
    EXPECT_EQ(RuleStep(F::rfFacialAreaFrom, U::uomInch), 1);
    EXPECT_EQ(RuleStep(F::rfNumberOfPhotos, U::uomInch), 1);
    EXPECT_EQ(RuleDecimals(F::rfFacialAreaTo, U::uomInch), 2);
    EXPECT_EQ(RuleDecimals(F::rfFacialAreaTo, U::uomPixel), 0);
    EXPECT_EQ(RuleDecimals(F::rfNumberOfPhotos, U::uomInch), 0);
}

// 35 x 45 mm goes to 1.38 x 1.77 inches and back to 35 x 45 mm, and to 413 x 531
// pixels at 300 dpi, with every other length converted and the sum kept.
TEST(RuleUnitChange, RoundTripsMillimetresInchesAndPixels)
{
    TIDInformation rule = Rule();
    ChangeRuleUnit(rule, U::uomInch);
    EXPECT_EQ(rule.UnitMeasure_ID, U::uomInch);
    EXPECT_NEAR(rule.Width, 1.38, 0.005);
    EXPECT_NEAR(rule.Height, 1.77, 0.005);
    EXPECT_NEAR(rule.HeadSize, 34 / 25.4, 1e-9);
    EXPECT_NEAR(rule.EyeDistanceTo, 8 / 25.4, 1e-9);

    ChangeRuleUnit(rule, U::uomMM);
    const TIDInformation back = Rule();
    EXPECT_EQ(rule, back);

    ChangeRuleUnit(rule, U::uomPixel);
    EXPECT_EQ(rule.Width, 413);
    EXPECT_EQ(rule.Height, 531);
    EXPECT_EQ(rule.TopMargin, 47);
    EXPECT_EQ(rule.BottomMargin, 83);
    EXPECT_EQ(rule.HeadSize, 401);
    EXPECT_EQ(rule.TopMargin + rule.HeadSize + rule.BottomMargin, rule.Height);
    EXPECT_EQ(rule.EyeDistanceFrom, 35);
}

// The percent range is rounded to whole numbers (halves to even); the number of
// photos and a change to the same unit leave everything as it was.
TEST(RuleUnitChange, RoundsTheRangeAndKeepsTheRest)
{
    TIDInformation rule = Rule(U::uomInch);
    rule.FacialAreaFrom = 70.5;
    rule.FacialAreaTo = 79.6;
    rule.NumberOfPhotos = 6;
    TIDInformation same = rule;
    ChangeRuleUnit(same, U::uomInch);
    EXPECT_EQ(same, rule);

    ChangeRuleUnit(rule, U::uomPixel);
    EXPECT_EQ(rule.FacialAreaFrom, 70);
    EXPECT_EQ(rule.FacialAreaTo, 80);
    EXPECT_EQ(rule.NumberOfPhotos, 6);
}

// The replayed limits use the converted height: a head size that no longer
// fits is cut and the top margin recomputed from it.
TEST(RuleUnitChange, ReplaysLimitsAgainstTheConvertedValues)
{
    TIDInformation rule = Rule(U::uomPixel);
    rule.DpiResolution = 300;
    rule.Height = 130;   // 11 mm
    rule.TopMargin = 0;
    rule.BottomMargin = 0;
    rule.HeadSize = 130;
    rule.FacialArea = 20; // below the reserve once in millimetres
    ChangeRuleUnit(rule, U::uomMM);
    EXPECT_EQ(rule.Height, 11);
    EXPECT_EQ(rule.FacialArea, 10);
    EXPECT_EQ(rule.HeadSize, 11);
    EXPECT_EQ(rule.TopMargin, 0);
}

// A stored unit that is none of the three is read as pixels on the way to
// millimetres.
TEST(RuleUnitChange, UnknownStoredUnitCountsAsPixels)
{
    TIDInformation rule = Rule(U::uomPixel);
    rule.UnitMeasure_ID = OrdToEnum<U>(7);
    ChangeRuleUnit(rule, U::uomMM);
    EXPECT_EQ(rule.UnitMeasure_ID, U::uomMM);
    EXPECT_EQ(rule.Width, 35);
    EXPECT_EQ(rule.Height, 45);
}

} // namespace

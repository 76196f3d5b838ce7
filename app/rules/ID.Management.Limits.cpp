/*
 * Limits and converts the number fields of a document rule, with no widgets involved. SetRuleValue
 * limits a value by the rule's other fields, the reserve in its unit and the face-detection
 * method, and updates the fields that depend on it, such as the head size under the two-points
 * method. WithinRuleLimits tries a value on a copy, and RuleStep and RuleDecimals give the editing
 * step and precision for each unit. ChangeRuleUnit converts every length, then limits each field
 * again in field order.
 */
#include "app/rules/ID.Management.Limits.h"

#include <algorithm>
#include <cmath>

namespace {

using U = TUnitOfMeasure;
using F = TRuleField;
using M = TFaceDetectionMethod;

// The least size kept for the height, facial area and head size, and the least room left between
// the margins, in millimetres; RuleReserve converts it to the rule's unit.
constexpr double kReserveMM = 10;
// The number of photos is kept in a 16-bit column; a sheet needs at least one.
constexpr double kMinPhotos = 1;
constexpr double kMaxPhotos = 32767;
// The facial-area range in percent.
constexpr double kMinPercent = 1;
constexpr double kMaxPercent = 99;
// How far the eye distances stay below the photo width: 2 and 1 in millimetres
// and pixels. In inches the same offsets would leave nothing for a photo
// narrower than 2 inches, so they are taken as millimetres there.
constexpr double kEyeFromOffset = 2;
constexpr double kEyeToOffset = 1;

bool IsKnownUnit(U unit)
{
    return EnumToOrd(unit) <= EnumToOrd(U::uomPixel);
}

double& FieldRef(TIDInformation& rule, F field)
{
    // The number of photos is an integer and has no double member here; every caller handles it
    // before reaching this.
    switch (field) {
    case F::rfWidth: return rule.Width;
    case F::rfHeight: return rule.Height;
    case F::rfTopMargin: return rule.TopMargin;
    case F::rfBottomMargin: return rule.BottomMargin;
    case F::rfFacialArea: return rule.FacialArea;
    case F::rfHeadSize: return rule.HeadSize;
    case F::rfFacialAreaFrom: return rule.FacialAreaFrom;
    case F::rfFacialAreaTo: return rule.FacialAreaTo;
    case F::rfEyeDistanceFrom: return rule.EyeDistanceFrom;
    case F::rfEyeDistanceTo: return rule.EyeDistanceTo;
    case F::rfNumberOfPhotos: break;
    }
    return rule.Width; // not reached: the number of photos is an integer field
}

// Limits a margin to 0 .. upper, an upper limit below 0 giving 0.
double LimitMargin(double value, double upper)
{
    return std::clamp(value, 0.0, std::max(upper, 0.0));
}

void RecomputeHeadSize(TIDInformation& rule)
{
    // With height 45, top 4 and bottom 7 this gives 34.
    rule.HeadSize = rule.Height - rule.TopMargin - rule.BottomMargin;
}

double EyeOffset(const TIDInformation& rule, double offset)
{
    // The offsets are millimetres turned into inches, 2 becoming about 0.079; in pixels they are
    // taken as pixels.
    return rule.UnitMeasure_ID == U::uomInch ? offset / 25.4 : offset;
}

double LimitEyeDistance(const TIDInformation& rule, double value, double offset)
{
    // For a width of 35 the from-distance is capped at 33 and the to-distance at 34; zero or below
    // becomes 1.
    const double upper = rule.Width - EyeOffset(rule, offset);
    if (value >= upper)
        return upper;
    return value <= 0 ? 1 : value;
}

double LimitPercent(double value)
{
    // Zero or below gives 1, and 99 or above gives 99; fractions in between are kept.
    if (value <= 0)
        return kMinPercent;
    return value >= kMaxPercent ? kMaxPercent : value;
}

void SetTopMargin(TIDInformation& rule, double value, std::optional<M> method)
{
    // In millimetres with two points, height 45, bottom 7 and reserve 10 allow a top margin up to
    // 28, so 30 becomes 28 and the head size 10. With no known method, the margin is left
    // unchanged.
    const double reserve = RuleReserve(rule);
    if (method == M::fdmTwoPoints) {
        rule.TopMargin = LimitMargin(value, rule.Height - rule.BottomMargin - reserve);
        RecomputeHeadSize(rule);
    } else if (method == M::fdmTrheePoint) {
        rule.TopMargin = LimitMargin(value, rule.Height - reserve);
    }
}

void SetHeadSize(TIDInformation& rule, double value)
{
    // The head size stays between the reserve and the height less the bottom margin, and the top
    // margin takes the rest: height 45, bottom 7 and head 40 give a head of 38 and a top of 0.
    value = std::max(value, RuleReserve(rule));
    value = std::min(value, rule.Height - rule.BottomMargin);
    rule.HeadSize = value;
    rule.TopMargin = rule.Height - value - rule.BottomMargin;
}

} // namespace

double RuleReserve(const TIDInformation& rule)
{
    switch (rule.UnitMeasure_ID) {
    case U::uomMM: return kReserveMM;
    case U::uomInch: return kReserveMM / 25.4;
    case U::uomPixel: return ConvertMeasure(U::uomMM, U::uomPixel, kReserveMM, rule.DpiResolution);
    }
    // An unknown unit falls back to the millimetre reserve.
    return kReserveMM;
}

double RuleValue(const TIDInformation& rule, TRuleField field)
{
    if (field == F::rfNumberOfPhotos)
        return rule.NumberOfPhotos;
    // The cast only lets FieldRef be shared; the value is read, not written.
    return FieldRef(const_cast<TIDInformation&>(rule), field);
}

void SetRuleValue(TIDInformation& rule, TRuleField field, double Value, std::optional<M> Method)
{
    const double reserve = RuleReserve(rule);
    switch (field) {
    case F::rfWidth:
        // Zero or below gives the smallest step, 0.01 in inches and 1 otherwise.
        rule.Width = Value > 0 ? Value : (rule.UnitMeasure_ID == U::uomInch ? 0.01 : 1);
        break;
    case F::rfHeight:
        rule.Height = std::max(Value, reserve);
        // Only the two-points method recomputes the head size; the margins are not limited again
        // against the new height here.
        if (rule.FaceDetectionMethod == M::fdmTwoPoints)
            RecomputeHeadSize(rule);
        break;
    case F::rfTopMargin:
        SetTopMargin(rule, Value, Method);
        break;
    case F::rfBottomMargin:
        rule.BottomMargin = LimitMargin(Value, rule.Height - rule.TopMargin - reserve);
        // The head size follows under any method.
        RecomputeHeadSize(rule);
        break;
    case F::rfFacialArea:
        rule.FacialArea = std::min(std::max(Value, reserve), rule.Height);
        break;
    case F::rfHeadSize:
        SetHeadSize(rule, Value);
        break;
    case F::rfFacialAreaFrom:
    case F::rfFacialAreaTo:
        FieldRef(rule, field) = LimitPercent(Value);
        break;
    case F::rfEyeDistanceFrom:
        rule.EyeDistanceFrom = LimitEyeDistance(rule, Value, kEyeFromOffset);
        break;
    case F::rfEyeDistanceTo:
        rule.EyeDistanceTo = LimitEyeDistance(rule, Value, kEyeToOffset);
        break;
    case F::rfNumberOfPhotos:
        // Truncated, then clamped: 3.7 gives 3, 0 gives 1 and 40000 gives 32767.
        rule.NumberOfPhotos = qint32(std::clamp(std::trunc(Value), kMinPhotos, kMaxPhotos));
        break;
    }
}

void SetRuleValue(TIDInformation& rule, TRuleField field, double Value)
{
    const M method = rule.FaceDetectionMethod;
    // A method other than the two known ones passes none, so a top margin set through this
    // overload stays unchanged.
    const bool known = method == M::fdmTwoPoints || method == M::fdmTrheePoint;
    SetRuleValue(rule, field, Value, known ? std::optional<M>(method) : std::nullopt);
}

bool WithinRuleLimits(const TIDInformation& rule, TRuleField field, double Value)
{
    if (!std::isfinite(Value))
        return false;
    // Tried on a copy: with width 35, a typed eye from-distance of 34 becomes 33 and fails, while
    // 20 stays and passes.
    TIDInformation trial = rule;
    SetRuleValue(trial, field, Value);
    // Only the typed field must keep the value as typed; its dependent field may change.
    return RuleValue(trial, field) == Value;
}

double RuleStep(TRuleField field, TUnitOfMeasure unit)
{
    return IsRuleLength(field) && unit == U::uomInch ? 0.01 : 1;
}

int RuleDecimals(TRuleField field, TUnitOfMeasure unit)
{
    if (field == F::rfNumberOfPhotos)
        return 0;
    // Inches show two decimals for every field except the number of photos, percentages included.
    return unit == U::uomInch ? 2 : 0;
}

bool IsRuleLength(TRuleField field)
{
    switch (field) {
    case F::rfFacialAreaFrom:
    case F::rfFacialAreaTo:
    case F::rfNumberOfPhotos:
        return false;
    default:
        return true;
    }
}

void ChangeRuleUnit(TIDInformation& rule, TUnitOfMeasure NewUnit)
{
    const U oldUnit = rule.UnitMeasure_ID;
    // The same unit or an unknown target changes nothing.
    if (NewUnit == oldUnit || !IsKnownUnit(NewUnit))
        return;
    // An unknown current unit is read as millimetres when going to pixels, and as pixels
    // otherwise.
    const U from = IsKnownUnit(oldUnit) ? oldUnit : (NewUnit == U::uomPixel ? U::uomMM : U::uomPixel);
    for (int i = 0; i < kRuleFieldCount; ++i) {
        const auto field = F(i);
        if (IsRuleLength(field))
            FieldRef(rule, field) = ConvertMeasure(from, NewUnit, RuleValue(rule, field), rule.DpiResolution);
        else if (field != F::rfNumberOfPhotos)
            FieldRef(rule, field) = RoundHalfEven(RuleValue(rule, field));
    }
    rule.UnitMeasure_ID = NewUnit;
    // The second pass runs after the unit is set, so the limits use the new reserve and offsets.
    // Fields are limited again in field order, each against those already limited, and millimetre
    // lengths are rounded first.
    for (int i = 0; i < kRuleFieldCount; ++i) {
        const auto field = F(i);
        if (field == F::rfNumberOfPhotos)
            continue;
        const double value = RuleValue(rule, field);
        SetRuleValue(rule, field, NewUnit == U::uomMM && IsRuleLength(field) ? RoundHalfEven(value) : value);
    }
}

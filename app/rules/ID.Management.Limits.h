#pragma once
// The value rules of the rules editor, without widgets: the limits each number
// field of a document rule keeps, the values that follow from each other
// (height = top margin + head size + bottom margin for two-point rules), the
// steps of the up and down buttons, the decimals the editors show, and the
// change of a rule's unit of measure.
//
// Lengths are in the rule's own unit (UnitMeasure_ID) at its DpiResolution; the
// facial-area range is in percent of the photo width.
#include "kit/Brisolt.Common.h"

#include <optional>

// The number fields of a rule, in the order a unit change replays them.
enum class TRuleField : std::uint8_t {
    rfWidth = 0,
    rfHeight = 1,
    rfTopMargin = 2,
    rfBottomMargin = 3,
    rfFacialArea = 4,
    rfHeadSize = 5,
    rfFacialAreaFrom = 6,
    rfFacialAreaTo = 7,
    rfEyeDistanceFrom = 8,
    rfEyeDistanceTo = 9,
    rfNumberOfPhotos = 10,
};
inline constexpr int kRuleFieldCount = 11;

// The reserve: 10 millimetres in the rule's unit (118 pixels at 300 dpi). No
// length that bounds the photo's content may come closer to its edge or to
// zero than this.
[[nodiscard]] double RuleReserve(const TIDInformation& rule);

// The value of one field of the rule.
[[nodiscard]] double RuleValue(const TIDInformation& rule, TRuleField field);

// Stores Value in the field under the field's limits and recomputes the field
// that follows from it (the head size after the height or a margin, the top
// margin after the head size). Method is the face-detection method chosen in
// the editor; the top margin alone reads it (nothing is stored without one),
// every other field reads the rule's own method.
void SetRuleValue(TIDInformation& rule, TRuleField field, double Value,
                  std::optional<TFaceDetectionMethod> Method);
// The same with the rule's own method.
void SetRuleValue(TIDInformation& rule, TRuleField field, double Value);

// True when SetRuleValue would store Value unchanged, with no field adjusted
// by a limit; the value may then be taken while the user is still typing.
[[nodiscard]] bool WithinRuleLimits(const TIDInformation& rule, TRuleField field, double Value);

// The step of the field's up and down buttons: 0.01 for lengths in inches,
// else 1.
[[nodiscard]] double RuleStep(TRuleField field, TUnitOfMeasure unit);

// Decimals an editor shows: 2 for lengths and the percent range in inches, 0
// otherwise (the number of photos is always whole).
[[nodiscard]] int RuleDecimals(TRuleField field, TUnitOfMeasure unit);

// Whether the field is a length in the rule's unit (converted on a unit change).
[[nodiscard]] bool IsRuleLength(TRuleField field);

// Changes the rule's unit to NewUnit: every length is converted at the rule's
// resolution and, in millimetres, rounded to whole numbers; the percent range
// is rounded to whole numbers; then every value passes again through its
// limits in field order, so that the margins and head size are limited by the
// converted height and the head size set last decides the top margin. A rule
// already in NewUnit is left as it is. A stored unit that is none of the three
// counts as pixels when converting to millimetres or inches, and as millimetres
// when converting to pixels.
void ChangeRuleUnit(TIDInformation& rule, TUnitOfMeasure NewUnit);

#pragma once
// Document rules the engine tests work with.
#include "kit/Brisolt.Common.h"

// The 35 x 45 mm two-point passport rule at 300 dpi: head 34 mm, 4 mm above it,
// 7 mm below the chin.
inline TIDInformation PassportRule()
{
    TIDInformation rule;
    rule.Width = 35;
    rule.Height = 45;
    rule.HeadSize = 34;
    rule.TopMargin = 4;
    rule.BottomMargin = 7;
    rule.DpiResolution = 300;
    rule.UnitMeasure_ID = TUnitOfMeasure::uomMM;
    rule.FaceDetectionMethod = TFaceDetectionMethod::fdmTwoPoints;
    return rule;
}

#pragma once
// The crop geometry of a document rule: from the rule and the guide-line
// positions (picture pixels) come the scale in pixels per unit of the rule,
// the margins, the photo's size in pixels, the crop rectangle and the measures.
// Rounding is to the nearest integer, halves to even.
#include "kit/Brisolt.Common.h"

#include <optional>

struct TGuideLinePositions {
    qint32 HeadTopY = 0;
    qint32 EyesY = 0;
    qint32 HeadBottomY = 0; // chin
    qint32 MiddleX = 0;
};

struct TCropGeometry {
    double PixelPerSingleMU = 0;
    qint32 OffsetTop = 0;          // crop margin above the head-top line, pixels
    qint32 OffsetBottom = 0;       // crop margin below the chin line, pixels
    qint32 CalculatedIDWidth = 0;
    qint32 CalculatedIDHeight = 0;
    // Crop rectangle: left and top included, right and bottom excluded.
    qint32 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Nothing when the scale is zero, negative or not finite (a head size or facial
// area of 0, lines that coincide or cross), or when a length does not fit an int.
[[nodiscard]] std::optional<TCropGeometry> ComputeCropGeometry(const TIDInformation& rule,
                                                               const TGuideLinePositions& lines);

// A guide line of the given kind at (x, y) in its own colour ($00BBGGRR):
// red head top and chin, green eyes, yellow middle, blue face sides.
[[nodiscard]] TGuideLine MakeGuideLine(TGuideLineType type, qint32 x, qint32 y, qint32 size);

// Rounds half to even into an int; nothing when the value is not finite or too large.
[[nodiscard]] std::optional<qint32> RoundToInt(double value);

// Horizontal eye distance in the rule's unit; 0 without a photo width.
[[nodiscard]] double EyesDistanceOf(qint32 eye1X, qint32 eye2X, double ruleWidth, qint32 calculatedIDWidth);
// Face width in whole percent of the photo width; 0 without a photo width.
[[nodiscard]] qint32 FacialAreaPercentOf(qint32 faceLeftX, qint32 faceRightX, qint32 calculatedIDWidth);
// True without a facial-area check, else whether the percentage lies in the range (bounds included).
[[nodiscard]] bool FacialAreaInRange(const TIDInformation& rule, qint32 percent);
// Head height in whole percent of the crop's height; 0 when the crop has no height.
[[nodiscard]] qint32 HeadSizePercentOf(qint32 headTopY, qint32 headBottomY, qint32 offsetTop, qint32 offsetBottom);

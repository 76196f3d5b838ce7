/*
 * Builds the guide lines and turns a document rule and the guide-line positions into the crop
 * rectangle and the measures shown to the user. ComputeCropGeometry derives one scale in pixels
 * per rule unit, then the margins, the photo's size and the rectangle from it. The measure helpers
 * take the photo width or margins it produced. All rounding passes through RoundToInt, so a value
 * that does not fit an int becomes nothing for the geometry and 0 for a percentage.
 */
#include "engine/crop/ID.Geometry.h"

#include <cmath>
#include <limits>

TGuideLine MakeGuideLine(TGuideLineType type, qint32 x, qint32 y, qint32 size)
{
    TGuideLine line;
    line.GuideType = type;
    line.PosX = x;
    line.PosY = y;
    line.Size = size;
    switch (type) {
    case TGuideLineType::glHorizHeadBottom:
    case TGuideLineType::glHorizHeadTop: line.Color = 0x0000FF; break;
    case TGuideLineType::glHorizEyes: line.Color = 0x00BF36; break;
    case TGuideLineType::glVertMiddle: line.Color = 0x00E4FF; break;
    case TGuideLineType::glFaceLeft:
    case TGuideLineType::glFaceRight: line.Color = 0xA34D00; break;
    case TGuideLineType::glNone: break;
    }
    return line;
}

std::optional<qint32> RoundToInt(double value)
{
    // The negated range test below also rejects NaN, which fails every comparison.
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

std::optional<TCropGeometry> ComputeCropGeometry(const TIDInformation& rule, const TGuideLinePositions& lines)
{
    const double head = double(lines.HeadBottomY) - lines.HeadTopY;
    const bool twoPoints = rule.FaceDetectionMethod == TFaceDetectionMethod::fdmTwoPoints;
    // Two points: head 400 px over a rule head size of 32 gives 12.5 px per unit. Otherwise the
    // eyes-to-chin distance over the facial area sets the scale.
    const double scale = twoPoints ? head / rule.HeadSize : (double(lines.HeadBottomY) - lines.EyesY) / rule.FacialArea;
    // Catches 0/0 (NaN fails scale > 0) and x/0 (infinite) as well as crossed lines.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;

    const auto offsetTop = RoundToInt(scale * rule.TopMargin);
    // Here the bottom margin is what the height leaves after the top margin and the head: height
    // 45, top 5, head 32 units gives 8 units, 100 px at 12.5.
    const auto offsetBottom = twoPoints ? RoundToInt(scale * rule.BottomMargin)
                                        : RoundToInt(scale * (rule.Height - rule.TopMargin - head / scale));
    const auto width = RoundToInt(scale * rule.Width);
    const auto height = RoundToInt(scale * rule.Height);
    if (!offsetTop || !offsetBottom || !width || !height)
        return std::nullopt;

    TCropGeometry g;
    g.PixelPerSingleMU = scale;
    g.OffsetTop = *offsetTop;
    g.OffsetBottom = *offsetBottom;
    g.CalculatedIDWidth = *width;
    g.CalculatedIDHeight = *height;
    // An odd width loses a pixel: 437 gives half 218, so the rectangle spans 436 px.
    const qint64 half = g.CalculatedIDWidth / 2; // truncates toward zero
    const qint64 x1 = lines.MiddleX - half, x2 = lines.MiddleX + half;
    const qint64 y1 = qint64(lines.HeadTopY) - g.OffsetTop, y2 = qint64(lines.HeadBottomY) + g.OffsetBottom;
    // The sums are made in 64 bits so that a line near the int limits cannot wrap before this
    // check.
    for (qint64 v : {x1, x2, y1, y2})
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return std::nullopt;
    g.X1 = qint32(x1);
    g.Y1 = qint32(y1);
    g.X2 = qint32(x2);
    g.Y2 = qint32(y2);
    return g;
}

double EyesDistanceOf(qint32 eye1X, qint32 eye2X, double ruleWidth, qint32 calculatedIDWidth)
{
    if (calculatedIDWidth <= 0)
        return 0;
    // Eyes 120 px apart in a 437 px photo of rule width 35 give 120 * 35 / 437 ≈ 9.61.
    return std::abs(double(eye1X) - eye2X) * ruleWidth / calculatedIDWidth;
}

qint32 FacialAreaPercentOf(qint32 faceLeftX, qint32 faceRightX, qint32 calculatedIDWidth)
{
    if (calculatedIDWidth <= 0)
        return 0;
    // A face 300 px wide in a 437 px photo gives 68.65, rounded to 69.
    return RoundToInt(100.0 * (double(faceRightX) - faceLeftX) / calculatedIDWidth).value_or(0);
}

bool FacialAreaInRange(const TIDInformation& rule, qint32 percent)
{
    if (!rule.CheckFacialArea)
        return true;
    return rule.FacialAreaFrom <= percent && percent <= rule.FacialAreaTo;
}

qint32 HeadSizePercentOf(qint32 headTopY, qint32 headBottomY, qint32 offsetTop, qint32 offsetBottom)
{
    // From the head top less the top margin to the chin plus the bottom margin, in doubles so no
    // int sum overflows.
    const double cropHeight = (double(headBottomY) + offsetBottom) - (double(headTopY) - offsetTop);
    if (cropHeight == 0)
        return 0;
    return RoundToInt(100.0 * (double(headBottomY) - headTopY) / cropHeight).value_or(0);
}

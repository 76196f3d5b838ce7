#pragma once
// Pure computations of the picture turns and the cropped export.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Brings an angle in degrees into [0, 360).
double NormalizeAngle(double Angle);
// Turns Points[0 .. LastIndex] in place by Angle degrees (positive
// counter-clockwise on screen) about (CenterX, CenterY); coordinates are
// truncated toward zero.
void RotatePoints(std::vector<QPoint>& Points, int LastIndex, int CenterX, int CenterY, double Angle);

// The turn that brings two eye centres level. Angle in degrees, positive
// counter-clockwise: arcsin(dy / d) with d the eye distance rounded (halves to
// even), positive when the higher eye lies left of the other, 0 for level eyes.
// The pivot is the higher eye (Eye2 when level); MiddleX the middle between the
// eyes, truncated toward zero.
struct TEyeLevelTurn {
    double Angle = 0;
    QPoint Pivot;
    qint32 MiddleX = 0;
};
[[nodiscard]] TEyeLevelTurn EyeLevelTurn(const QPoint& Eye1, const QPoint& Eye2);

// The next quarter turn clockwise from a layer angle r: the multiple of 90
// nearest to r - 90 (a tie decided by rounding halves to even), between -270
// and 0. Never -0.
[[nodiscard]] double NextQuarterTurn(double r);

// How far the crop rectangle (right and bottom excluded) reaches beyond a
// picture of the given size on each side; 0 where it stays inside.
struct TCropOverhang {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
[[nodiscard]] TCropOverhang CropOverhang(const QRect& crop, const QSize& picture);

// The exported photo's size: a crop at least as wide as high is scaled to the
// canvas's width, otherwise to its height; the other side follows the
// proportions, truncated toward zero.
[[nodiscard]] QSize ExportedPhotoSize(const QSize& crop, const QSize& canvas);

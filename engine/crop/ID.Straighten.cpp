// Free helpers of the picture turns and the cropped export.
#include "engine/crop/ID.Straighten.h"

#include <algorithm>
#include <cmath>

namespace {

// Angles up to this many degrees are brought into [0, 360) by whole turns.
constexpr double kLongestAngleLoop = 360.0 * 1024;

} // namespace

double NormalizeAngle(double Angle)
{
    if (!std::isfinite(Angle))
        return Angle;
    // Far out, subtracting 360 stops changing a double and the loops below
    // would never end; the remainder is exact, so those angles take it first.
    if (std::abs(Angle) >= kLongestAngleLoop)
        Angle = std::fmod(Angle, 360.0);
    while (Angle >= 360)
        Angle -= 360;
    while (Angle < 0)
        Angle += 360;
    // A tiny negative angle plus 360 rounds to 360 itself.
    return Angle < 360 ? Angle : 0.0;
}

void RotatePoints(std::vector<QPoint>& Points, int LastIndex, int CenterX, int CenterY, double Angle)
{
    const double a = -Angle * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const int last = std::min(LastIndex, int(Points.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const double dx = Points[size_t(i)].x() - CenterX;
        const double dy = Points[size_t(i)].y() - CenterY;
        Points[size_t(i)] = QPoint(int(std::trunc(c * dx - s * dy)) + CenterX, int(std::trunc(s * dx + c * dy)) + CenterY);
    }
}

TEyeLevelTurn EyeLevelTurn(const QPoint& Eye1, const QPoint& Eye2)
{
    TEyeLevelTurn turn;
    const double dx = std::abs(Eye1.x() - Eye2.x());
    const double dy = std::abs(Eye1.y() - Eye2.y());
    const double d = std::nearbyint(std::sqrt(dx * dx + dy * dy));
    turn.Angle = (dy == 0 || d == 0) ? 0.0 : std::asin(dy / d) * 180.0 / M_PI;
    turn.Pivot = Eye1.y() < Eye2.y() ? Eye1 : Eye2;
    const QPoint& other = Eye1.y() < Eye2.y() ? Eye2 : Eye1;
    if (turn.Pivot.x() >= other.x())
        turn.Angle = -turn.Angle;
    // Negating a level turn gives -0, which would show as "-0.0".
    if (!std::isfinite(turn.Angle) || turn.Angle == 0)
        turn.Angle = 0.0;
    turn.MiddleX = qint32(std::trunc((double(Eye2.x()) - Eye1.x()) / 2 + Eye1.x()));
    return turn;
}

double NextQuarterTurn(double r)
{
    const double k = std::nearbyint((90 - r) / 90);
    const double turned = -NormalizeAngle(k * 90);
    return turned == 0 ? 0.0 : turned;
}

TCropOverhang CropOverhang(const QRect& crop, const QSize& picture)
{
    TCropOverhang overhang;
    overhang.Left = std::max(0, -crop.left());
    overhang.Top = std::max(0, -crop.top());
    overhang.Right = std::max(0, crop.left() + crop.width() - picture.width());
    overhang.Bottom = std::max(0, crop.top() + crop.height() - picture.height());
    return overhang;
}

QSize ExportedPhotoSize(const QSize& crop, const QSize& canvas)
{
    if (crop.width() <= 0 || crop.height() <= 0)
        return {};
    if (crop.width() >= crop.height())
        return {canvas.width(), int(std::trunc(double(crop.height()) * canvas.width() / crop.width()))};
    return {int(std::trunc(double(crop.width()) * canvas.height() / crop.height())), canvas.height()};
}

/*
 * Checks each manual click against the irises placed before it and gives the message for a
 * refusal. The right iris is compared with the left one as clicked. The head top, chin and face
 * sides are compared with Levelled, which keeps the higher iris fixed and sets the other on its
 * row at their straight-line distance, as the picture will lie after levelling.
 */
#include "engine/crop/ID.ManualMarks.h"

#include <QCoreApplication>
#include <cmath>

namespace {

using FS = TIDFrameState;

// The irises once the picture is levelled: the higher one stays where it is
// and the other comes up (or down) to its line, at their distance beside it.
struct TLevelledIrises {
    double Row = 0;
    double Left = 0;
    double Right = 0;
};

TLevelledIrises Levelled(const TPlacedIrises& irises)
{
    // Left (100,200) and Right (160,180) are about 63.25 apart. The right one is higher, so Row
    // 180, Left 96.75 and Right 160.
    const double distance =
        std::hypot(double(irises.Right.x() - irises.Left.x()), double(irises.Right.y() - irises.Left.y()));
    // Higher means the smaller y. When both share a row, the right branch gives the same Left as
    // clicked when the right iris lies to the right.
    if (irises.Left.y() < irises.Right.y())
        return {double(irises.Left.y()), double(irises.Left.x()), irises.Left.x() + distance};
    return {double(irises.Right.y()), irises.Right.x() - distance, double(irises.Right.x())};
}

} // namespace

std::optional<TMarkFault> RefusedMark(TIDFrameState placing, const QPoint& at, const TPlacedIrises& irises)
{
    switch (placing) {
    case FS::idfsRightEyeSel:
        // An equal column is refused too.
        if (at.x() <= irises.Left.x())
            return TMarkFault::mfRightEyeNotRightOfLeft;
        break;
    case FS::idfsTopHeadLine:
        if (at.y() >= Levelled(irises).Row)
            return TMarkFault::mfHeadTopNotAboveEyes;
        break;
    case FS::idfsBottomHeadLIne:
        if (at.y() <= Levelled(irises).Row)
            return TMarkFault::mfChinNotBelowEyes;
        break;
    case FS::idfsFacialLeftLine:
        if (at.x() >= Levelled(irises).Left)
            return TMarkFault::mfFaceLeftNotLeftOfEyes;
        break;
    case FS::idfsFacialRightLine:
        if (at.x() <= Levelled(irises).Right)
            return TMarkFault::mfFaceRightNotRightOfEyes;
        break;
    // States that place no point, the left iris among them, accept any click.
    case FS::idfsNone:
    case FS::idfsNormal:
    case FS::idfsPreview:
    case FS::idfsRotation:
    case FS::idfsLeftEyeSel:
        break;
    }
    return std::nullopt;
}

QString MarkFaultText(TMarkFault fault)
{
    switch (fault) {
    case TMarkFault::mfRightEyeNotRightOfLeft:
        return QCoreApplication::translate("ID.ManualMarks",
                                           "The right iris must lie to the right of the left iris. Please click again.");
    case TMarkFault::mfHeadTopNotAboveEyes:
        return QCoreApplication::translate("ID.ManualMarks",
                                           "The top of the head must lie above the eyes. Please click again.");
    case TMarkFault::mfChinNotBelowEyes:
        return QCoreApplication::translate("ID.ManualMarks",
                                           "The bottom of the chin must lie below the eyes. Please click again.");
    case TMarkFault::mfFaceLeftNotLeftOfEyes:
        return QCoreApplication::translate(
            "ID.ManualMarks", "The left side of the head must lie to the left of the eyes. Please click again.");
    case TMarkFault::mfFaceRightNotRightOfEyes:
        return QCoreApplication::translate(
            "ID.ManualMarks", "The right side of the head must lie to the right of the eyes. Please click again.");
    }
    // A value outside the listed faults gets an empty text.
    return {};
}

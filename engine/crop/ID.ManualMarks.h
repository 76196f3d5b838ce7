#pragma once
// Whether a point the user places in the manual crop can belong to a face,
// judged against the points placed before it: the right iris right of the left
// one, the top of the head above the eyes, the chin below them, and the sides
// of the face outside the eyes. The irises are judged as they were clicked;
// the later points in the picture as it is levelled by the irises (turned
// about the higher one until both lie on one line).
#include "kit/Brisolt.Common.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

enum class TMarkFault : std::uint8_t {
    mfRightEyeNotRightOfLeft,
    mfHeadTopNotAboveEyes,
    mfChinNotBelowEyes,
    mfFaceLeftNotLeftOfEyes,
    mfFaceRightNotRightOfEyes,
};

// The irises as placed, in the crop view's picture coordinates.
struct TPlacedIrises {
    QPoint Left;
    QPoint Right;
};

// What is wrong with placing a point at `at` while the crop view waits in the
// pointing state `placing`; nothing when the point can belong to the face, or
// when the state places no point.
std::optional<TMarkFault> RefusedMark(TIDFrameState placing, const QPoint& at, const TPlacedIrises& irises);

// The message that tells the user why the point was refused and what to do.
QString MarkFaultText(TMarkFault fault);

using TOnMarkRefused = std::function<void(TMarkFault Fault)>;

#pragma once
// Pure computations of the eye, face and head-top detection (picture pixels).
#include <QPoint>
#include <QRect>

namespace platform {
class SelectionMask;
}

// Centre of a detected rectangle: (x + width / 2, y + height / 2), halves taken
// in floating point and rounded to the nearest integer, halves to even.
[[nodiscard]] QPoint DetectedCentre(const QRect& rect);

// Removes from the selection whatever stands above the head, separated from it
// by a clear row: going up from Row, the first row in which at least X2 - X1 of
// the pixels X1 .. X2 (both included) are not selected is cleared entirely, and
// so is every row above it. Rows below it keep their selection; when no such
// row exists nothing is cleared.
void ClearMaskAboveHead(platform::SelectionMask& Mask, int Row, int X1, int X2);

// The head-top line: the top of the selection when it lies above the face's top
// row, otherwise the face's top row.
[[nodiscard]] int HeadTopFrom(const QRect& selectedRect, int faceTop);

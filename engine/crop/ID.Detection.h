#pragma once
// Pure computations of the eye, face and head-top detection (picture pixels).
#include <QPoint>
#include <QRect>

namespace platform {
class Bitmap;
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

// The top of the hair: the picture's background is selected with the magic
// wand from a point beside the head (tolerance 40, with its maximum filter),
// the rest is taken as the person, whatever stands above the head is cleared
// (ClearMaskAboveHead from the face's top row across its columns FaceX ..
// FaceX2), and the result is HeadTopFrom. The maximum filter grows the
// background by one pixel into the head; the head's outline is given back that
// row, so the line lies on the first row of hair.
[[nodiscard]] int HairTopRow(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2);

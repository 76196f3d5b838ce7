// Free helpers of the eye, face and head-top detection.
#include "engine/crop/ID.Detection.h"

#include "platform/imaging/ImageOps.h"

#include <algorithm>
#include <cmath>

namespace {

// The magic wand's seed is taken to show the background beside the head.
const QPoint kBackgroundSeed(10, 80);
constexpr int kMagicWandTolerance = 40;

} // namespace

QPoint DetectedCentre(const QRect& rect)
{
    return QPoint(int(std::nearbyint(rect.x() + rect.width() / 2.0)), int(std::nearbyint(rect.y() + rect.height() / 2.0)));
}

void ClearMaskAboveHead(platform::SelectionMask& Mask, int Row, int X1, int X2)
{
    bool found = false;
    for (int y = Row; y >= 0; --y) {
        if (!found) {
            int clear = 0;
            for (int x = X1; x <= X2; ++x)
                if (!Mask.isPointInside(x, y))
                    ++clear;
            found = clear >= X2 - X1;
        }
        if (found)
            for (int x = 0; x < Mask.width(); ++x)
                Mask.setPixel(x, y, 0);
    }
}

int HeadTopFrom(const QRect& selectedRect, int faceTop)
{
    return selectedRect.top() < faceTop ? selectedRect.top() : faceTop;
}

int HairTopRow(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2)
{
    platform::SelectionMask selection = platform::MagicWand(picture, kBackgroundSeed, kMagicWandTolerance, true);
    selection.invert();
    ClearMaskAboveHead(selection, FaceY, FaceX, FaceX2);
    QRect person = selection.selectedRect();
    if (!selection.isEmpty())
        person.setTop(std::max(0, person.top() - 1));
    return HeadTopFrom(person, FaceY);
}

/*
 * Computes the thumbnail grid's geometry from plain values, without widgets. Its functions cover
 * the cell size for a step and view metrics, the default step, the sources panel height, the
 * scroll position and the rectangles around a picture. Callers pass the view's measurements in;
 * nothing is stored between calls.
 */
#include "app/workarea/Brisolt.ThumbGrid.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

constexpr int kPictureInset = 3;
constexpr int kCaptionHeight = 18;

// A rectangle from its left, top, right and bottom edges, right and bottom excluded.
QRect edges(int left, int top, int right, int bottom)
{
    // For example, edges(10, 20, 30, 25) is 20 x 5 at (10, 20) and covers x 10 to 29.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace

QSize ThumbCellSize(int step, const TThumbViewMetrics& view)
{
    const TThumbGrid grid = ThumbGridOfStep(std::clamp(step, kMinThumbStep, kMaxThumbStep));
    // The scroll bar's room is taken only when more pictures exist than the step's columns times
    // rows.
    const int scrollRoom = view.ImageCount > grid.Columns * grid.Rows ? kThumbScrollBarRoom : 0;
    // For step 6 (4 columns, 3 rows), a width of 400, a border of 4 and scroll room: (400 - 20 -
    // 14) / 4 = 91.
    const int width = (view.Width - view.HorizBorder * (grid.Columns + 1) - scrollRoom) / grid.Columns;
    const int height = (view.ClientHeight - view.UpperGap - view.VertBorder * (grid.Rows + 1)) / grid.Rows;
    return QSize(std::max(width, 1), std::max(height, 1));
}

int DefaultThumbStep(const TThumbViewMetrics& view)
{
    TThumbViewMetrics full = view;
    // A huge count makes ThumbCellSize assume the scroll bar is shown.
    full.ImageCount = std::numeric_limits<int>::max();
    // Lower steps mean fewer columns and larger pictures; step 1 is not tested and is returned as
    // the fallback.
    for (int step = kStandardThumbStep; step > kMinThumbStep; --step) {
        const QSize picture = ThumbPictureRect(QRect(QPoint(0, 0), ThumbCellSize(step, full))).size();
        if (picture.width() >= kMinThumbPicture && picture.height() >= kMinThumbPicture)
            return step;
    }
    return kMinThumbStep;
}

int SourcesPanelHeight(int room, int minimum)
{
    // With room 600: min(452, 373) = 373; with room 800: 452; minimum then sets the floor.
    return std::max(std::min(kSourcesPanelHeight, room - kThumbListRoom), minimum);
}

int ThumbScrollTop(int step, int cellHeight, int vertBorder, int upperGap, int selectedImage)
{
    const TThumbGrid grid = ThumbGridOfStep(std::clamp(step, kMinThumbStep, kMaxThumbStep));
    const int rowPitch = cellHeight + vertBorder;
    // The selected row's top, less the rows above it on screen. For step 6 (4 columns, 3 rows)
    // with a 100-pixel pitch and picture 9: 100 * 2 - 100 * 2 = 0.
    const int top = rowPitch * (std::max(selectedImage, 0) / grid.Columns) + upperGap - rowPitch * (grid.Rows - 1);
    return std::max(top, 0);
}

QRect ThumbPictureRect(const QRect& cell)
{
    return cell.adjusted(kPictureInset, kPictureInset, -kPictureInset, -kCaptionHeight);
}

TThumbCaptionFrame ThumbCaptionFrame(const QRect& picture, int columns)
{
    // With 4 columns m = 4, so both bars are 4 pixels wide; with 6 columns m = 2, giving a = 2 and
    // b = 3.
    const int m = 8 - columns;
    const int a = std::max(m, 2);
    const int b = std::max(m, 3);
    const int left = picture.left();
    const int top = picture.top();
    // Right and bottom are computed as left + width and top + height, the first pixel past the
    // picture, as edges expects.
    const int right = picture.left() + picture.width();
    const int bottom = picture.top() + picture.height();
    TThumbCaptionFrame frame;
    frame.Band = edges(left - a, bottom, right + b, bottom + kCaptionHeight);
    frame.LeftBar = edges(left - a, top, left, bottom);
    frame.RightBar = edges(right, top, right + b, bottom);
    frame.TopBar = edges(left - a, top - b, right + b, top);
    frame.Text = frame.Band.adjusted(kPictureInset, 0, -kPictureInset, 0);
    return frame;
}

QString ThumbCaption(const QString& filePath)
{
    // completeBaseName drops only the last suffix: "a.b.jpg" becomes "a.b".
    return QFileInfo(filePath).completeBaseName();
}

/*
 * Widget-free arithmetic behind the comparison grid: the row and column count with cell sizes, the
 * cell rectangles in flow order, the add decision and centring.
 */
#include "app/compare/ComparePicture.Common.h"

#include "kit/Brisolt.Common.h"

#include <algorithm>

namespace compare {

namespace {

// Halves round to even: 5 / 2 = 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
int RoundedShare(int length, int parts)
{
    return static_cast<int>(RoundHalfEven(static_cast<double>(length) / parts));
}

} // namespace

TGridGeometry GridGeometry(int cellCount, int maxCol, int maxRow, QSize client, int margin)
{
    if (cellCount <= 0)
        return {};
    maxCol = std::max(maxCol, 1);
    maxRow = std::max(maxRow, 1);
    TGridGeometry grid;
    // Example: 5 cells, 3 columns at most, 4 rows at most: rows = min(4, 7 / 3 = 2) = 2 and cols =
    // min(5, 3) = 3.
    grid.rows = std::min(maxRow, (cellCount + maxCol - 1) / maxCol);
    grid.cols = std::min(cellCount, maxCol);
    // Client height 601 over 2 rows with margin 4: 300.5 rounds to 300, less 4 and 1 gives 295.
    grid.cellHeight = std::max(0, RoundedShare(client.height(), grid.rows) - margin - 1);
    grid.cellWidth = std::max(0, RoundedShare(client.width(), grid.cols) - margin - 1);
    return grid;
}

QRect CellRect(const TGridGeometry& grid, int index, int margin)
{
    // An empty grid has no columns, and the guard avoids dividing by zero.
    if (grid.cols <= 0)
        return {};
    // Index 4 in 3 columns lands in column 1 of row 1.
    const int column = index % grid.cols;
    const int row = index / grid.cols;
    return {margin + column * (grid.cellWidth + margin), margin + row * (grid.cellHeight + margin),
            grid.cellWidth, grid.cellHeight};
}

TAddDecision DecideAdd(int cellCount, int maxPhotos, bool alreadyShown, int currentIndex)
{
    if (alreadyShown || cellCount > maxPhotos)
        return {TAddAction::Refuse, -1};
    if (cellCount == maxPhotos) {
        if (cellCount == 0)
            return {TAddAction::Refuse, -1};
        // A current index out of range, -1 included, falls back to the last cell.
        const bool currentExists = currentIndex >= 0 && currentIndex < cellCount;
        return {TAddAction::Replace, currentExists ? currentIndex : cellCount - 1};
    }
    return {TAddAction::Create, cellCount};
}

int CentredLeft(int containerWidth, int itemWidth)
{
    return std::max(0, static_cast<int>(RoundHalfEven(containerWidth / 2.0 - itemWidth / 2.0)));
}

} // namespace compare

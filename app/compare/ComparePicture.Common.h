#pragma once
// The comparison screen's events and the decisions of its grid that need no
// widget: how many rows and columns the cells take, how large each cell is,
// where it sits, and what adding a picture does to a grid.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// A cell became the current one.
using TOnCurrentFrameChange = std::function<void(int ListID)>;
// A cell's picture was chosen or un-chosen.
using TOnPictureSelectionChange = std::function<void(const QString& PictureFileName, bool Selected)>;
// A cell asks to be closed.
using TOnPictureDelete = std::function<void(const QString& PictureFileName, bool Selected)>;
// The "Next" button was pressed.
using TOnNextClick = std::function<void()>;

namespace compare {

struct TGridGeometry {
    int rows = 0;
    int cols = 0;
    int cellWidth = 0;
    int cellHeight = 0;

    friend bool operator==(const TGridGeometry&, const TGridGeometry&) = default;
};

// The grid for cellCount cells in at most maxCol x maxRow (each at least 1):
// cols = min(cellCount, maxCol), rows = min(maxRow, cellCount / maxCol rounded
// up); a cell is the client's width / cols (height / rows), rounded halves to
// even, less the margin before it and one pixel, never below 0. No cells give
// all zero.
[[nodiscard]] TGridGeometry GridGeometry(int cellCount, int maxCol, int maxRow, QSize client, int margin);

// The place of the cell at index in the flow: left to right, then top to
// bottom, each cell after a margin on its left and above it.
[[nodiscard]] QRect CellRect(const TGridGeometry& grid, int index, int margin);

enum class TAddAction { Refuse, Replace, Create };

struct TAddDecision {
    TAddAction action = TAddAction::Refuse;
    int index = -1; // the cell whose picture is replaced
};

// What adding a picture does to a grid of cellCount cells keeping at most
// maxPhotos: refused when a cell shows it already or the grid holds more cells
// than it keeps; with a full grid the current cell (currentIndex, -1 for none),
// or else the last, shows it instead; otherwise a new cell is made.
[[nodiscard]] TAddDecision DecideAdd(int cellCount, int maxPhotos, bool alreadyShown, int currentIndex);

// Left edge that centres a width inside a container width, rounded halves to
// even; never negative, so a narrow container keeps the item at its left.
[[nodiscard]] int CentredLeft(int containerWidth, int itemWidth);

} // namespace compare

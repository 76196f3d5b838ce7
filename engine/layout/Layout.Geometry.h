#pragma once
// The arrangement of copies of one photo on a sheet cut from a band of paper,
// as pure computations. Every length is in sheet pixels; the band's width is
// the sheet's height, and the sheet grows in length (its width) with the copies.
#include <QPoint>
#include <QSize>
#include <vector>

struct TSheetPlan {
    int Rows = 0;       // rows of copies across the band
    int VertStep = 0;   // space between two rows
    int Columns = 0;    // copies in the longest row
    int SheetWidth = 1; // always positive, and never less than both side margins
    std::vector<QPoint> Positions; // top-left corner of each copy, in placing order
};

// A photo taller than the band but not wider than it is laid out turned.
[[nodiscard]] bool NeedsQuarterTurn(QSize photo, int bandHeight);

// Largest r with r*photoHeight + (r-1)*marginTB <= available, at most maxRows
// (0 when maxRows <= 0).
[[nodiscard]] int CountRows(qint64 available, int photoHeight, int marginTB, int maxRows);

// True when margins and gap, in pixels, leave room for the photo as it is
// laid out (turned as NeedsQuarterTurn says): one row of it between the top
// and bottom margins of the band, and, within longestSheet, two copies side
// by side with the gap between them and the side margins around them. The
// lengths may be any size a user can type; a negative length or one that is
// no number leaves no room.
[[nodiscard]] bool LeavesRoomForPhotos(int bandHeight, QSize photo, double marginTB, double marginLR, double gap,
                                       double longestSheet);

// Rows fill the band between the top and bottom margins; a single row sits at
// the top margin. Copies are placed row by row, left to right, until numOfIds
// are placed; with no row that fits, nothing is placed and the sheet is sized
// for one column. Raises platform::RangeError when a copy's place does not fit
// an int.
[[nodiscard]] TSheetPlan PlanSheet(int bandHeight, QSize photo, int marginTB, int marginLR, int gap, int maxRows,
                                   int numOfIds);
// The same plan without the copies' places (Positions stays empty): the sheet
// can be made, or found too large, before any of numOfIds copies is placed.
[[nodiscard]] TSheetPlan PlanSheetSize(int bandHeight, QSize photo, int marginTB, int marginLR, int gap, int maxRows,
                                       int numOfIds);

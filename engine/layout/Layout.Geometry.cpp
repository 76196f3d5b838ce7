/*
 * Computes in 64-bit sums how many rows of copies fit across the band, the space between the rows,
 * the sheet's length and each copy's top-left corner. PlanSheetSize works out rows, row step,
 * columns and width. PlanSheet reuses that plan and then walks the rows and columns to list the
 * places. Each place goes through checkedPixels, so one that no int holds raises RangeError
 * instead of wrapping.
 */
#include "engine/layout/Layout.Geometry.h"

#include "kit/Brisolt.Common.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>

bool NeedsQuarterTurn(QSize photo, int bandHeight)
{
    return photo.height() > bandHeight && photo.width() <= bandHeight;
}

int CountRows(qint64 available, int photoHeight, int marginTB, int maxRows)
{
    // Example: available 100, photoHeight 30, marginTB 5, maxRows 5 goes 70 (1 row), 65, 35 (2),
    // 30, 0 (3). Then 0 < 5 stops the loop with 3 rows, and 3*30 + 2*5 = 100 fits exactly.
    int rows = 0;
    qint64 remainder = available;
    while (rows < maxRows) {
        remainder -= photoHeight;
        if (remainder < 0)
            break;
        ++rows;
        if (remainder < marginTB)
            break;
        remainder -= marginTB;
    }
    return rows;
}

bool LeavesRoomForPhotos(int bandHeight, QSize photo, double marginTB, double marginLR, double gap,
                         double longestSheet)
{
    // The negated test also returns false for NaN, since every comparison with NaN is false.
    // isfinite on the sum rejects infinities.
    if (!(marginTB >= 0 && marginLR >= 0 && gap >= 0 && std::isfinite(marginTB + marginLR + gap)))
        return false;
    // The photo is judged in the orientation in which it will be placed.
    const QSize laidOut = NeedsQuarterTurn(photo, bandHeight) ? photo.transposed() : photo;
    const bool rowFits = 2 * marginTB + laidOut.height() <= bandHeight;
    const bool twoFit = 2 * marginLR + 2.0 * laidOut.width() + gap <= longestSheet;
    return rowFits && twoFit;
}

namespace {

int columnsFor(int numOfIds, int rows)
{
    if (rows <= 0)
        return 1;
    // Example: 7 copies on 3 rows need ceil(7/3) = 3 columns.
    return int(std::ceil(double(numOfIds) / rows));
}

// The geometry is summed in 64 bits; a place that no int can hold means the
// lengths cannot make a sheet at all.
int checkedPixels(qint64 value)
{
    if (value < INT_MIN || value > INT_MAX)
        throw platform::RangeError(QCoreApplication::translate("Layout.Geometry", "Range check error: the sheet is too large."));
    return int(value);
}

} // namespace

TSheetPlan PlanSheetSize(int bandHeight, QSize photo, int marginTB, int marginLR, int gap, int maxRows, int numOfIds)
{
    const qint64 w = photo.width();
    const qint64 h = photo.height();
    // When the margins take more than the band, available is negative and CountRows gives 0 rows.
    const qint64 available = qint64(bandHeight) - 2 * qint64(marginTB);
    TSheetPlan plan;
    plan.Rows = CountRows(available, int(h), marginTB, maxRows);
    if (plan.Rows >= 2)
        plan.VertStep = checkedPixels(qint64(RoundHalfEven(double(available - plan.Rows * h) / (plan.Rows - 1))));
    plan.Columns = columnsFor(numOfIds, plan.Rows);
    // With no copies the formula gives 2*mLR - gap; the sheet never shrinks below its margins.
    const qint64 width = 2 * qint64(marginLR) + plan.Columns * w + qint64(plan.Columns - 1) * gap;
    // The lower bound is at least 1, for zero margins. The upper bound keeps the cast to int from
    // wrapping.
    plan.SheetWidth = int(std::clamp<qint64>(width, std::max(2 * qint64(marginLR), qint64(1)), INT_MAX));
    return plan;
}

TSheetPlan PlanSheet(int bandHeight, QSize photo, int marginTB, int marginLR, int gap, int maxRows, int numOfIds)
{
    const qint64 w = photo.width();
    const qint64 h = photo.height();
    TSheetPlan plan = PlanSheetSize(bandHeight, photo, marginTB, marginLR, gap, maxRows, numOfIds);
    qint64 y = marginTB;
    int placed = 0;
    // The loop stops at numOfIds, so the last row may be partial. Example: 7 copies on 3 rows of 3
    // fill 3, 3 and 1.
    for (int row = 0; row < plan.Rows && placed < numOfIds; ++row) {
        if (row > 0)
            y += h + plan.VertStep;
        qint64 x = marginLR;
        for (int column = 0; column < plan.Columns && placed < numOfIds; ++column, ++placed) {
            if (column > 0)
                x += w + gap;
            plan.Positions.emplace_back(checkedPixels(x), checkedPixels(y));
        }
    }
    return plan;
}

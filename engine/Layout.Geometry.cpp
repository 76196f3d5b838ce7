#include "engine/Layout.Geometry.h"

#include "kit/Brisolt.Common.h"

#include <algorithm>
#include <climits>
#include <cmath>

bool NeedsQuarterTurn(QSize photo, int bandHeight)
{
    return photo.height() > bandHeight && photo.width() <= bandHeight;
}

int CountRows(int available, int photoHeight, int marginTB, int maxRows)
{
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

namespace {

int columnsFor(int numOfIds, int rows)
{
    if (rows <= 0)
        return 1;
    return int(std::ceil(double(numOfIds) / rows));
}

} // namespace

TSheetPlan PlanSheet(int bandHeight, QSize photo, int marginTB, int marginLR, int gap, int maxRows, int numOfIds)
{
    const int w = photo.width();
    const int h = photo.height();
    const int available = bandHeight - 2 * marginTB;
    TSheetPlan plan;
    plan.Rows = CountRows(available, h, marginTB, maxRows);
    if (plan.Rows >= 2)
        plan.VertStep = int(RoundHalfEven(double(available - qint64(plan.Rows) * h) / (plan.Rows - 1)));
    plan.Columns = columnsFor(numOfIds, plan.Rows);
    // With no copies the formula gives 2*mLR - gap; the sheet never shrinks below its margins.
    const qint64 width = 2 * qint64(marginLR) + qint64(plan.Columns) * w + qint64(plan.Columns - 1) * gap;
    plan.SheetWidth = int(std::clamp<qint64>(width, std::max(2 * qint64(marginLR), qint64(1)), INT_MAX));

    int y = marginTB;
    int placed = 0;
    for (int row = 0; row < plan.Rows && placed < numOfIds; ++row) {
        if (row > 0)
            y += h + plan.VertStep;
        int x = marginLR;
        for (int column = 0; column < plan.Columns && placed < numOfIds; ++column, ++placed) {
            if (column > 0)
                x += w + gap;
            plan.Positions.emplace_back(x, y);
        }
    }
    return plan;
}

#include "platform/views/RulerBox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::RulerBox;

namespace {

// A levels ruler as the adjust panel uses it: 0..255 fitted to 268 pixels, so
// one unit is one pixel and value v sits at x = 6 + v.
struct LevelsRuler : testing::Test {
    RulerBox ruler;

    LevelsRuler()
    {
        ruler.setRange(0, 255);
        ruler.setFitInView(true);
        ruler.setGripCount(2);
        ruler.setGripPos(0, 0);
        ruler.setGripPos(1, 255);
        ruler.resize(268, 20);
        ruler.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ruler));
    }

    QPoint at(double value) const { return QPoint(int(ruler.valueToX(value)), 15); }

    // Press at from, move through the points, release at the last one.
    void drag(const QPoint& from, const std::vector<QPoint>& through)
    {
        QTest::mousePress(&ruler, Qt::LeftButton, {}, from);
        for (const QPoint& point : through) {
            QMouseEvent move(QEvent::MouseMove, point, ruler.mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&ruler, &move);
        }
        QTest::mouseRelease(&ruler, Qt::LeftButton, {}, through.empty() ? from : through.back());
    }
};

} // namespace

// Fitted, the whole range lies inside the widget with room for a grip at
// either end, and screen positions map back to the same values.
TEST_F(LevelsRuler, FittedRangeSpansTheWidthInsideTheMargins)
{
    EXPECT_DOUBLE_EQ(ruler.valueToX(0), RulerBox::kGripHalfWidth);
    EXPECT_DOUBLE_EQ(ruler.valueToX(255), ruler.width() - RulerBox::kGripHalfWidth - 1);
    EXPECT_DOUBLE_EQ(ruler.xToValue(ruler.valueToX(100.5)), 100.5);
    ruler.resize(523, 20);
    EXPECT_DOUBLE_EQ(ruler.valueToX(255), ruler.width() - RulerBox::kGripHalfWidth - 1);
    ruler.setFitInView(false);
    ruler.setDotPerUnit(0.5);
    EXPECT_DOUBLE_EQ(ruler.valueToX(100), RulerBox::kGripHalfWidth + 50);
}

// Dragging the high grip moves it under the pointer and reports each move of
// that grip only.
TEST_F(LevelsRuler, DraggingAGripMovesItAndReportsIt)
{
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    drag(at(255), {at(230), at(200)});
    EXPECT_DOUBLE_EQ(ruler.gripPos(1), 200);
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 0);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
    EXPECT_EQ(moved.at(1).at(0).toInt(), 1);
}

// A grip grabbed off its centre does not jump to the pointer; it keeps the
// distance at which it was grabbed.
TEST_F(LevelsRuler, GrabbingOffCentreKeepsTheOffset)
{
    ruler.setGripPos(0, 100);
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    const QPoint grabbed = at(100) + QPoint(4, 0);
    drag(grabbed, {grabbed});
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 100);
    EXPECT_EQ(moved.count(), 0);
    drag(grabbed, {grabbed + QPoint(10, 0)});
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 110);
}

// Grips stop at the ends of the range however far the pointer goes; a grip
// that cannot move is not reported.
TEST_F(LevelsRuler, DraggingPastTheEndsStopsAtTheRange)
{
    ruler.setGripPos(0, 10);
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    drag(at(10), {QPoint(-40, 15)});
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 0);
    drag(at(255), {QPoint(ruler.width() + 40, 15)});
    EXPECT_DOUBLE_EQ(ruler.gripPos(1), 255);
    EXPECT_EQ(moved.count(), 1);
}

// A press away from every grip moves nothing.
TEST_F(LevelsRuler, PressAwayFromTheGripsMovesNothing)
{
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    drag(at(128), {at(60)});
    EXPECT_EQ(moved.count(), 0);
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 0);
    EXPECT_DOUBLE_EQ(ruler.gripPos(1), 255);
}

struct StackedCase {
    const char* name;
    double stackedAt;
    double dragTo;
    int expectedGrip;
};

void PrintTo(const StackedCase& c, std::ostream* os)
{
    *os << c.name;
}

class StackedGrips : public LevelsRuler, public testing::WithParamInterface<StackedCase> {};

// Two grips on one spot can be parted at either end of the range: a drag to
// the left takes the low grip, a drag to the right the high one.
TEST_P(StackedGrips, DragDirectionPicksTheGrip)
{
    const StackedCase& c = GetParam();
    ruler.setGripPos(0, c.stackedAt);
    ruler.setGripPos(1, c.stackedAt);
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    drag(at(c.stackedAt), {at(c.dragTo)});
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), c.expectedGrip);
    EXPECT_DOUBLE_EQ(ruler.gripPos(c.expectedGrip), c.dragTo);
    EXPECT_DOUBLE_EQ(ruler.gripPos(1 - c.expectedGrip), c.stackedAt);
}

INSTANTIATE_TEST_SUITE_P(RulerBox, StackedGrips,
                         testing::Values(StackedCase{"both at 255, drag left", 255, 200, 0},
                                         StackedCase{"both at 0, drag right", 0, 40, 1},
                                         StackedCase{"both at 128, drag left", 128, 90, 0},
                                         StackedCase{"both at 128, drag right", 128, 170, 1}));

// Placing a grip in code is reported only when it really moves, and values
// outside the range are kept inside it.
TEST_F(LevelsRuler, PlacingGripsInCode)
{
    QSignalSpy moved(&ruler, &RulerBox::gripMoved);
    ruler.setGripPos(1, 255);
    EXPECT_EQ(moved.count(), 0);
    ruler.setGripPos(1, 300);
    EXPECT_EQ(moved.count(), 0);
    ruler.setGripPos(0, -5);
    EXPECT_EQ(moved.count(), 0);
    ruler.setGripPos(0, std::nan(""));
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 0);
    ruler.setGripPos(0, 40.5);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_DOUBLE_EQ(ruler.gripPos(0), 40.5);
}

// A narrower range pulls the grips into it; an empty or reversed one is refused.
TEST_F(LevelsRuler, RangeChanges)
{
    ruler.setRange(0, 100);
    EXPECT_DOUBLE_EQ(ruler.gripPos(1), 100);
    EXPECT_THROW(ruler.setRange(50, 50), std::invalid_argument);
    EXPECT_THROW(ruler.setRange(60, 10), std::invalid_argument);
    EXPECT_DOUBLE_EQ(ruler.maximum(), 100);
}

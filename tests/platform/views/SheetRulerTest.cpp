#include "platform/views/SheetRuler.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using platform::SheetRuler;

TEST(SheetRulerText, ShowsAtMostTwoDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {5, "5"}, {-0.001, "0"}, {2.5, "2.5"}, {0.6666667, "0.67"}, {101.6, "101.6"}, {-20, "-20"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SheetRuler::labelText(value).toStdString(), text) << value;
}

struct TickCase {
    const char* name;
    SheetRuler::Direction direction;
    double offset;
    double viewPos;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

// A ruler of 400 x 38 pixels (or 38 x 400) at 10 pixels per unit, a tick every
// unit and a value every 5 units. Value v lies at offset + (v - viewPos) * 10.
class SheetRulerTicks : public testing::TestWithParam<TickCase> {
protected:
    void SetUp() override
    {
        const TickCase& c = GetParam();
        horizontal = c.direction == SheetRuler::Direction::Horizontal;
        ruler = std::make_unique<SheetRuler>(c.direction);
        ruler->resize(horizontal ? QSize(400, 38) : QSize(38, 400));
        ruler->setBackgroundColor(Qt::gray);
        ruler->setRulerColor(Qt::gray);
        ruler->setMarkColor(Qt::white);
        ruler->setDotPerUnit(10);
        ruler->setFrequency(1);
        ruler->setLabelFrequency(5);
        ruler->setOffset(c.offset);
        ruler->setViewPos(c.viewPos);
        ruler->setGripPos(-1000); // out of sight
        picture = ruler->grab().toImage();
    }

    // Whether the pixel at `along` on the ruler, `across` pixels from the edge
    // away from the view, is a mark.
    bool marked(int along, int across) const
    {
        const QPoint at = horizontal ? QPoint(along, across) : QPoint(across, along);
        return picture.pixelColor(at).lightness() > 200;
    }

    bool horizontal = true;
    std::unique_ptr<SheetRuler> ruler;
    QImage picture;
};

// Value ticks cross the whole ruler, unit ticks only its quarter next to the
// view, and nothing is drawn between ticks.
TEST_P(SheetRulerTicks, TicksLieWhereTheirValuesAre)
{
    const TickCase& c = GetParam();
    const auto at = [&](double value) { return int(std::lround(c.offset + (value - c.viewPos) * 10)); };
    const double firstValue = std::ceil((c.viewPos - c.offset / 10) / 5) * 5;
    int labelTicks = 0;
    for (double value = firstValue; at(value) < 400; value += 5) {
        if (at(value) < 0)
            continue;
        ++labelTicks;
        EXPECT_TRUE(marked(at(value), 25)) << "value " << value;
        EXPECT_TRUE(marked(at(value), 35)) << "value " << value;
        EXPECT_FALSE(marked(at(value + 1), 25)) << "unit tick beside " << value;
        EXPECT_TRUE(marked(at(value + 1), 35)) << "unit tick beside " << value;
        EXPECT_FALSE(marked(at(value + 1) + 5, 35)) << "between ticks after " << value;
    }
    EXPECT_GE(labelTicks, 7);
}

INSTANTIATE_TEST_SUITE_P(Rulers, SheetRulerTicks,
                         testing::Values(TickCase{"centred", SheetRuler::Direction::Horizontal, 20, 0},
                                         TickCase{"scrolled", SheetRuler::Direction::Horizontal, 0, 12.3},
                                         TickCase{"vertical", SheetRuler::Direction::Vertical, 35, 0},
                                         TickCase{"vertical_scrolled", SheetRuler::Direction::Vertical, 0, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Marks closer than 2 pixels would fill the ruler: they are left out.
TEST(SheetRulerMarks, TooDenseOrInvalidStepsDrawNothing)
{
    for (double frequency : {0.1, 0.0, -1.0, std::numeric_limits<double>::infinity()}) {
        SheetRuler ruler(SheetRuler::Direction::Horizontal);
        ruler.resize(200, 38);
        ruler.setBackgroundColor(Qt::gray);
        ruler.setRulerColor(Qt::gray);
        ruler.setDotPerUnit(10);
        ruler.setFrequency(frequency);
        ruler.setLabelFrequency(frequency);
        ruler.setGripPos(-1000);
        const QImage picture = ruler.grab().toImage();
        for (int x = 0; x < 200; ++x)
            ASSERT_LT(picture.pixelColor(x, 35).lightness(), 200) << "frequency " << frequency << " x " << x;
    }
}

} // namespace

namespace {

// A value's text starts after its tick; near the ruler's end it moves before
// the tick, and where that would touch the previous label it ends at the end.
TEST(SheetRulerText, LastLabelStaysOnTheRuler)
{
    const struct {
        const char* name;
        double tick, textLength, spacing, length, start;
    } cases[] = {
        {"room after the tick", 100.5, 20, 50, 400, 103.5},
        {"exactly up to the end", 100.5, 20, 50, 123.5, 103.5},
        {"flips before the tick", 390.5, 20, 50, 400, 367.5},
        {"too close to the previous label: ends at the end", 390.5, 24, 50, 400, 376},
        {"no room at all: after the previous label", 395.5, 30, 40, 400, 391.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SheetRuler::labelStart(c.tick, c.textLength, c.spacing, c.length), c.start) << c.name;
}

// Drawn, the last value of a ruler whose end lies just after its tick shows
// whole: ink before the tick, none cut at the ruler's end.
TEST(SheetRulerText, LastValueIsDrawnBeforeItsTick)
{
    SheetRuler ruler(SheetRuler::Direction::Horizontal);
    ruler.resize(206, 38);
    ruler.setBackgroundColor(Qt::gray);
    ruler.setRulerColor(Qt::gray);
    ruler.setMarkColor(Qt::white);
    ruler.setDotPerUnit(1);
    ruler.setFrequency(10);
    ruler.setLabelFrequency(100);
    ruler.setGripPos(-1000);
    const QImage picture = ruler.grab().toImage();
    const auto inkIn = [&](int from, int to) {
        int ink = 0;
        for (int x = from; x < to; ++x)
            for (int y = 2; y < 20; ++y)
                ink += picture.pixelColor(x, y).lightness() > 200;
        return ink;
    };
    EXPECT_GT(inkIn(170, 199), 0) << "\"200\" before its tick";
    EXPECT_EQ(inkIn(202, 206), 0) << "nothing runs into the ruler's end";
}

} // namespace

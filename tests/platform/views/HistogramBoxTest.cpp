#include "platform/views/HistogramBox.h"

#include "platform/views/LayerView.h"

#include <QColor>
#include <gtest/gtest.h>

using platform::Bitmap;
using platform::HistogramBox;

namespace {

using Counts = std::array<int, 256>;

// A 100-pixel-wide picture: the left columns in one colour, the rest in another.
Bitmap twoColours(QRgb left, int leftColumns, QRgb right)
{
    Bitmap bitmap(100, 10);
    bitmap.fill(QColor(right));
    bitmap.fillRect(QRect(0, 0, leftColumns, 10), QColor(left));
    return bitmap;
}

// Rows of bar heights in a grabbed histogram: the number of bar-coloured pixels
// in the column under the middle of a gray level.
int drawnHeight(HistogramBox& box, int level)
{
    const QImage shot = box.grab().toImage();
    const QRect area = box.contentsRect();
    const int x = area.left() + (2 * level + 1) * area.width() / 512;
    int height = 0;
    for (int y = 0; y < shot.height(); ++y)
        height += shot.pixelColor(x, y) == box.barColor() ? 1 : 0;
    return height;
}

} // namespace

// The counts are gray levels of the view's picture layer; the channels weigh
// differently, so red and blue swapped would land on other levels.
TEST(HistogramBox, CountsGrayLevelsOfTheAttachedPicture)
{
    platform::LayerStack layers;
    layers.add(twoColours(qRgb(255, 0, 0), 30, qRgb(0, 0, 255)));
    platform::LayerView view;
    view.setLayers(&layers);
    HistogramBox box;
    box.attach(&view);
    EXPECT_EQ(box.counts()[76], 300);
    EXPECT_EQ(box.counts()[29], 700);

    layers.layer(0).bitmap.fill(QColor(100, 100, 100));
    box.refresh();
    EXPECT_EQ(box.counts()[100], 1000);
    EXPECT_EQ(box.counts()[29], 0);

    box.attach(nullptr);
    EXPECT_EQ(box.counts()[100], 0);
}

// The attached view may go away before the box: the box then shows nothing.
TEST(HistogramBox, ViewDeletedFirst)
{
    platform::LayerStack layers;
    layers.add(twoColours(qRgb(9, 9, 9), 50, qRgb(9, 9, 9)));
    auto* view = new platform::LayerView;
    view->setLayers(&layers);
    HistogramBox box;
    box.attach(view);
    delete view;
    box.refresh();
    EXPECT_EQ(box.counts()[9], 0);
    box.grab();
}

struct ClipCase {
    const char* name;
    Counts counts;
    int expected;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

Counts countsOf(std::initializer_list<std::pair<int, int>> levels)
{
    Counts counts{};
    for (const auto& [level, count] : levels)
        counts[size_t(level)] = count;
    return counts;
}

class ClipLevels : public testing::TestWithParam<ClipCase> {};

// The clipped scale cuts a dominant level down to three times the mean of the
// levels in use, and never reaches above the tallest bar.
TEST_P(ClipLevels, FullScale)
{
    EXPECT_EQ(HistogramBox::clipLevel(GetParam().counts), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    HistogramBox, ClipLevels,
    testing::Values(ClipCase{"empty", Counts{}, 0},
                    ClipCase{"one level", countsOf({{40, 500}}), 500},
                    ClipCase{"even spread", countsOf({{10, 50}, {20, 50}, {30, 50}}), 50},
                    // 1000 pixels over 5 levels: mean 200, clip 600.
                    ClipCase{"background spike", countsOf({{10, 25}, {20, 25}, {30, 25}, {40, 25}, {250, 900}}), 600}));

// Bar heights: proportional to the count, full above the scale, none for an
// empty level or an empty histogram.
TEST(HistogramBox, BarHeights)
{
    EXPECT_EQ(HistogramBox::barHeight(50, 100, 80), 40);
    EXPECT_EQ(HistogramBox::barHeight(900, 600, 80), 80);
    EXPECT_EQ(HistogramBox::barHeight(0, 600, 80), 0);
    EXPECT_EQ(HistogramBox::barHeight(10, 0, 80), 0);
}

// Beside a flat background taking most of the picture, the linear scale
// leaves the subject's levels barely visible; the clipped scale shows them.
TEST(HistogramBox, ClippedScaleShowsTheSubjectBesideAFlatBackground)
{
    // 600 background pixels at level 240; the subject spreads 10 pixels over
    // each of the levels 20..59.
    Bitmap picture(100, 10);
    picture.fill(QColor(240, 240, 240));
    for (int x = 0; x < 40; ++x)
        picture.fillRect(QRect(x, 0, 1, 10), QColor(20 + x, 20 + x, 20 + x));
    platform::LayerStack layers;
    layers.add(picture);
    platform::LayerView view;
    view.setLayers(&layers);
    HistogramBox box;
    box.attach(&view);
    box.resize(256 + 2, 102);
    box.setContentsMargins(1, 1, 1, 1);

    EXPECT_EQ(drawnHeight(box, 240), 100);
    EXPECT_EQ(drawnHeight(box, 30), 2);
    EXPECT_EQ(drawnHeight(box, 120), 0);

    // 41 levels in use, mean 25: the clip at 75 cuts the background bar.
    box.setScale(HistogramBox::Scale::LinearClipped);
    EXPECT_EQ(drawnHeight(box, 240), 100);
    EXPECT_EQ(drawnHeight(box, 30), 13);
    EXPECT_EQ(drawnHeight(box, 120), 0);
}

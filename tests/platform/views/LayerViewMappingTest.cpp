#include "platform/views/LayerView.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One screen point of a 200 x 100 view and the canvas pixel under it. The
// expected pixels are worked by hand: a canvas smaller than the client is
// centred, a larger one starts at minus the scroll position times the zoom,
// and a point belongs to the pixel it lies in (rounded down, also left of
// and above the canvas).
struct MappingCase {
    const char* name;
    QSize canvas;
    std::optional<double> zoom; // none: fit
    QPointF scroll;
    QPoint screen;
    QPoint bitmap;
};

void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayerViewMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(LayerViewMapping, ScreenPointFallsInItsBitmapPixel)
{
    const MappingCase& c = GetParam();
    platform::LayerStack layers;
    layers.add(platform::Bitmap(c.canvas.width(), c.canvas.height()));
    platform::LayerView view;
    view.setLayers(&layers);
    view.resize(200, 100);
    if (c.zoom)
        view.setZoom(*c.zoom);
    else
        view.fit();
    view.setScrollPos(c.scroll);

    EXPECT_EQ(QPoint(view.xScr2Bmp(c.screen.x()), view.yScr2Bmp(c.screen.y())), c.bitmap);
    // The pixel found starts at or before the screen point and ends after it.
    EXPECT_LE(view.xBmp2Scr(c.bitmap.x()), c.screen.x() + 1e-9);
    EXPECT_GT(view.xBmp2Scr(c.bitmap.x() + 1), c.screen.x());
    EXPECT_LE(view.yBmp2Scr(c.bitmap.y()), c.screen.y() + 1e-9);
    EXPECT_GT(view.yBmp2Scr(c.bitmap.y() + 1), c.screen.y());
}

INSTANTIATE_TEST_SUITE_P(
    LayerView, LayerViewMapping,
    testing::Values(
        // 100 x 50 at zoom 1 is centred: the canvas starts at (50, 25).
        MappingCase{"centred, first pixel", {100, 50}, 1.0, {}, {50, 25}, {0, 0}},
        MappingCase{"centred, just left of and above the canvas", {100, 50}, 1.0, {}, {49, 24}, {-1, -1}},
        MappingCase{"centred, last pixel", {100, 50}, 1.0, {}, {149, 74}, {99, 49}},
        MappingCase{"centred, just past the canvas", {100, 50}, 1.0, {}, {150, 75}, {100, 50}},
        MappingCase{"centred, scroll ignored", {100, 50}, 1.0, {30, 20}, {50, 25}, {0, 0}},
        // Zoom 2 fills the client exactly: no centring, two screen pixels per pixel.
        MappingCase{"zoom 2, second screen pixel is still pixel 0", {100, 50}, 2.0, {}, {1, 1}, {0, 0}},
        MappingCase{"zoom 2, next pixel", {100, 50}, 2.0, {}, {2, 3}, {1, 1}},
        MappingCase{"zoom 2, last pixel", {100, 50}, 2.0, {}, {199, 99}, {99, 49}},
        // A larger canvas scrolled to (150, 60).
        MappingCase{"scrolled, top-left corner", {400, 200}, 1.0, {150, 60}, {0, 0}, {150, 60}},
        MappingCase{"scrolled, inside", {400, 200}, 1.0, {150, 60}, {10, 5}, {160, 65}},
        // Zoom 3 with a scroll position between pixels: the canvas starts at x = -31.5.
        MappingCase{"half-pixel scroll, first column", {100, 50}, 3.0, {10.5, 0}, {0, 0}, {10, 0}},
        MappingCase{"half-pixel scroll, one column on", {100, 50}, 3.0, {10.5, 0}, {1, 0}, {10, 0}},
        MappingCase{"half-pixel scroll, next pixel", {100, 50}, 3.0, {10.5, 0}, {2, 2}, {11, 0}},
        // Zoom 0.5: each screen pixel covers two.
        MappingCase{"zoom 0.5", {400, 200}, 0.5, {}, {199, 99}, {398, 198}},
        // Zoom 1/3: screen pixel 1 starts exactly on pixel 3.
        MappingCase{"zoom one third, exact pixel start", {600, 300}, 1.0 / 3.0, {}, {1, 1}, {3, 3}},
        MappingCase{"zoom one third, last", {600, 300}, 1.0 / 3.0, {}, {199, 99}, {597, 297}},
        // Fit: 400 x 100 in 200 x 100 is zoom 0.5, 200 x 50, centred vertically at y = 25.
        MappingCase{"fit, first pixel", {400, 100}, std::nullopt, {}, {0, 25}, {0, 0}},
        MappingCase{"fit, just above", {400, 100}, std::nullopt, {}, {0, 24}, {0, -2}},
        MappingCase{"fit, last pixel", {400, 100}, std::nullopt, {}, {199, 74}, {398, 98}}));

// Fitting picks the zoom that shows the whole canvas and drops the scroll position.
TEST(LayerViewFit, ZoomShowsTheWholeCanvas)
{
    struct Case {
        QSize canvas;
        double zoom;
    };
    for (const Case& c : {Case{{400, 100}, 0.5}, Case{{100, 400}, 0.25}, Case{{50, 50}, 2.0}, Case{{200, 100}, 1.0}}) {
        platform::LayerStack layers;
        layers.add(platform::Bitmap(c.canvas.width(), c.canvas.height()));
        platform::LayerView view;
        view.setLayers(&layers);
        view.resize(200, 100);
        view.setScrollPos({30, 30});
        view.fit();
        EXPECT_DOUBLE_EQ(view.zoom(), c.zoom) << c.canvas.width() << " x " << c.canvas.height();
        EXPECT_EQ(view.scrollPos(), QPointF());
    }
}

} // namespace

// The fit zoom shows the canvas, centred, and any area around it that is asked for.
TEST(LayerViewFit, FitZoomShowsTheAreaAroundTheCentredCanvas)
{
    const struct {
        const char* name;
        QRectF area;
        double zoom;
    } cases[] = {
        {"no area: the canvas", QRectF(), 0.5},
        {"area inside the canvas", QRectF(100, 100, 200, 200), 0.5},
        {"area 100 above: room on both sides", QRectF(0, -100, 100, 100), 400.0 / 1000},
        {"area reaching right", QRectF(700, 0, 300, 10), 400.0 / 1200},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::LayerView::FitZoom(QSizeF(800, 800), c.area, QSizeF(400, 400)), c.zoom) << c.name;
}

#include "platform/views/LayerView.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// A 200 x 100 view at zoom 1 over a white picture and a black mask layer that
// dims everything but a window from (50, 20) to (150, 80).
class LayerViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(200, 100);
        view.setBackgroundColor(Qt::darkGray);
        platform::Bitmap picture(200, 100);
        picture.fill(Qt::white);
        layers.add(picture);
        platform::Bitmap mask(200, 100);
        mask.fillAlpha(125);
        mask.fillAlphaRect(50, 20, 150, 80, 0);
        layers.add(mask);
        view.setLayers(&layers);
    }

    QColor shown(int x, int y) { return view.grab().toImage().pixelColor(x, y); }
    platform::Bitmap& picture() { return layers.layer(0).bitmap; }
    platform::Bitmap& mask() { return layers.layer(1).bitmap; }

    platform::LayerStack layers;
    platform::LayerView view;
};

// Black at alpha 125 over white leaves 130 outside the window, full white inside.
TEST_F(LayerViewTest, MaskDimsOutsideItsWindow)
{
    EXPECT_NEAR(shown(10, 10).red(), 130, 2);
    EXPECT_NEAR(shown(149, 50).red(), 130 + 125, 0);
    EXPECT_NEAR(shown(150, 50).red(), 130, 2);
}

// Every change of a layer's pixels shows at the next paint, whether it touches
// the alpha channel only or the colours, and whichever way it was written.
TEST_F(LayerViewTest, ContentChangesShowWithoutStaleCache)
{
    EXPECT_EQ(shown(100, 50), QColor(Qt::white));
    mask().fillAlpha(125);
    mask().fillAlphaRect(0, 0, 20, 20, 0);
    view.refresh();
    EXPECT_NEAR(shown(100, 50).red(), 130, 2);
    EXPECT_EQ(shown(10, 10), QColor(Qt::white));

    picture().fill(Qt::red);
    view.refresh();
    EXPECT_EQ(shown(10, 10), QColor(Qt::red));
    picture().setPixel(5, 5, qRgb(0, 0, 255));
    EXPECT_EQ(shown(5, 5), QColor(Qt::blue));
}

// The mask's window follows the zoom and a turn of the mask layer.
TEST_F(LayerViewTest, MaskFollowsZoomAndTurn)
{
    view.setZoom(0.5); // canvas at (50, 25); the window lies at (75, 35) to (125, 65)
    EXPECT_EQ(shown(76, 36), QColor(Qt::white));
    EXPECT_EQ(shown(124, 64), QColor(Qt::white));
    EXPECT_NEAR(shown(73, 50).red(), 130, 2);
    EXPECT_NEAR(shown(100, 67).red(), 130, 2);

    view.setZoom(1);
    mask().fillAlpha(125);
    mask().fillAlphaRect(0, 0, 40, 40, 0);
    layers.layer(1).rotate = 180; // about the centre: the window moves to the far corner
    EXPECT_EQ(shown(180, 80), QColor(Qt::white));
    EXPECT_NEAR(shown(20, 20).red(), 130, 2);
}

// Zoom and turns move the drawn layers; the canvas is centred when smaller than the client.
TEST_F(LayerViewTest, ZoomAndTurnFollowThePlacement)
{
    view.setZoom(0.5); // the 100 x 50 canvas lies at (50, 25)
    EXPECT_EQ(shown(20, 10), QColor(Qt::darkGray));
    EXPECT_EQ(shown(100, 50), QColor(Qt::white));
    view.setZoom(1);
    layers.layer(1).visible = false;
    layers.layer(0).rotate = 90; // counter-clockwise about the centre: 100 wide, 200 high
    EXPECT_EQ(shown(10, 50), QColor(Qt::darkGray));
    EXPECT_EQ(shown(100, 5), QColor(Qt::white));
}

} // namespace

namespace {

// The view draws whichever stack it is given and reads its pixels from there:
// switching stacks, or back to none, never shows a cached rendering of the last one.
TEST(LayerViewStack, ShowsTheGivenStackWithoutKeepingIt)
{
    platform::LayerView view;
    view.resize(40, 40);
    view.setBackgroundColor(Qt::darkGray);
    platform::LayerStack red, blue;
    platform::Bitmap picture(40, 40);
    picture.fill(Qt::red);
    red.add(picture);
    picture.fill(Qt::blue);
    blue.add(picture);
    const auto shown = [&view] { return view.grab().toImage().pixelColor(20, 20); };

    view.setLayers(&red);
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(&view.layers(), &red);
    view.setLayers(&blue);
    EXPECT_EQ(shown(), QColor(Qt::blue));
    blue.layer(0).bitmap.fill(Qt::green);
    view.refresh();
    EXPECT_EQ(shown(), QColor(Qt::green));
    view.setLayers(nullptr);
    EXPECT_EQ(shown(), QColor(Qt::darkGray));
    EXPECT_EQ(red.count(), 1);
}

} // namespace

namespace {

// An owner handing its layers to another view takes them from the first; a
// view meanwhile given another stack keeps that one.
TEST(LayerViewStack, OwnerMovesItsLayersFromViewToView)
{
    platform::LayerStack owned, other;
    platform::LayerView first, second;
    QPointer<platform::LayerView> shownBy;
    platform::ShowLayersIn(shownBy, &first, owned);
    EXPECT_TRUE(first.showsLayers(&owned));
    platform::ShowLayersIn(shownBy, &second, owned);
    EXPECT_EQ(first.shownLayers(), nullptr);
    EXPECT_TRUE(second.showsLayers(&owned));

    second.setLayers(&other);
    platform::ShowLayersIn(shownBy, nullptr, owned);
    EXPECT_TRUE(second.showsLayers(&other));
    EXPECT_EQ(shownBy, nullptr);
}

} // namespace

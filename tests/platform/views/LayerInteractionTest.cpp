#include "platform/views/LayerInteraction.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using platform::LayerAction;

void sendMouse(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void drag(QWidget* target, const QPointF& from, const QPointF& to)
{
    sendMouse(target, QEvent::MouseButtonPress, from);
    sendMouse(target, QEvent::MouseMove, (from + to) / 2);
    sendMouse(target, QEvent::MouseMove, to);
    sendMouse(target, QEvent::MouseButtonRelease, to);
}

void click(QWidget* target, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(target, QEvent::MouseButtonPress, at, button);
    sendMouse(target, QEvent::MouseButtonRelease, at, button);
}

// A 400 x 300 view at zoom 1 over a 400 x 300 canvas with two layers:
// layer 1 of 100 x 50 at (50, 50) and layer 2 of 60 x 60 at (200, 150).
class LayerInteractionTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(400, 300);
        layers.add(platform::Bitmap(400, 300));
        layers.layer(layers.add(platform::Bitmap(100, 50))).pos = QPoint(50, 50);
        layers.layer(layers.add(platform::Bitmap(60, 60))).pos = QPoint(200, 150);
        view.setLayers(&layers);
    }

    platform::Layer& layer(int index) { return layers.layer(index); }

    platform::LayerStack layers;
    platform::LayerView view;
    platform::LayerInteraction interaction{&view};
};

// The view tells its listeners about every zoom (1) and scroll (0) it makes.
TEST_F(LayerInteractionTest, ViewReportsZoomScrollAndFit)
{
    QSignalSpy changes(&view, &platform::LayerView::viewChanged);
    view.setZoom(2);
    view.setScrollPos(QPointF(10, 20));
    view.fit();
    view.setZoom(0); // refused: no change, no report
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 0);
    EXPECT_EQ(changes.at(2).at(0).toInt(), 1);
}

// Left click zooms in, right click zooms out, each about the pointer: the
// canvas point under the pointer stays there.
TEST_F(LayerInteractionTest, ClicksZoomAboutThePointer)
{
    interaction.setActions(LayerAction::Zoom);
    const QPointF pointer(300, 200);
    const QPointF underPointer = view.screenToBitmap(pointer);
    click(&view, pointer);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.25);
    EXPECT_NEAR(view.screenToBitmap(pointer).x(), underPointer.x(), 1e-9);
    EXPECT_NEAR(view.screenToBitmap(pointer).y(), underPointer.y(), 1e-9);
    click(&view, pointer, Qt::RightButton);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    EXPECT_EQ(layer(1).pos, QPoint(50, 50)); // zooming moves nothing
}

// A drag scrolls a canvas larger than the view, never beyond its edges.
TEST_F(LayerInteractionTest, DragScrollsWithinTheCanvas)
{
    interaction.setActions(LayerAction::Zoom);
    view.setZoom(2); // canvas 800 x 600 on the screen
    drag(&view, QPointF(200, 150), QPointF(100, 100));
    EXPECT_EQ(view.scrollPos(), QPointF(50, 25));
    drag(&view, QPointF(100, 100), QPointF(390, 290));
    EXPECT_EQ(view.scrollPos(), QPointF(0, 0));
    drag(&view, QPointF(390, 290), QPointF(0, 0));
    drag(&view, QPointF(390, 290), QPointF(0, 0));
    EXPECT_EQ(view.scrollPos(), QPointF(200, 150));
}

// Moving layers: a drag moves the layer under the pointer by the canvas
// distance; the canvas itself and locked layers stay.
TEST_F(LayerInteractionTest, DragMovesTheLayerUnderThePointer)
{
    interaction.setActions(LayerAction::MoveLayers);
    view.setZoom(0.5); // a screen pixel is two canvas pixels
    QSignalSpy notified(&interaction, &platform::LayerInteraction::layerNotified);
    const QPointF onLayer1 = view.bitmapToScreen(QPointF(60, 60));
    drag(&view, onLayer1, onLayer1 + QPointF(20, 10));
    EXPECT_EQ(layer(1).pos, QPoint(90, 70));
    EXPECT_EQ(interaction.selectedLayer(), 1);
    ASSERT_EQ(notified.count(), 2); // selected, then moved
    EXPECT_EQ(notified.at(0).at(0).toInt(), 1);

    const QPointF onCanvas = view.bitmapToScreen(QPointF(10, 280));
    drag(&view, onCanvas, onCanvas + QPointF(30, 30));
    EXPECT_EQ(layer(0).pos, QPoint(0, 0));
    EXPECT_EQ(notified.at(2).at(0).toInt(), 0);

    layer(2).locked = true;
    const QPointF onLayer2 = view.bitmapToScreen(QPointF(230, 180));
    drag(&view, onLayer2, onLayer2 + QPointF(30, 30));
    EXPECT_EQ(layer(2).pos, QPoint(200, 150));
}

// With raising on, a layer that starts to move comes above its neighbours, so
// that it does not slide under them; the layers kept on top stay above it, and
// the rest keep their order.
TEST_F(LayerInteractionTest, MovedLayerRisesBelowTheLayersKeptOnTop)
{
    const int strip = layers.add(platform::Bitmap(30, 30));
    layer(strip).pos = QPoint(300, 20);
    for (int i = 0; i < layers.count(); ++i)
        layer(i).bitmap.fill(QColor(i * 40, 0, 0)); // tells the layers apart
    const auto order = [&] {
        std::vector<int> reds;
        for (int i = 0; i < layers.count(); ++i)
            reds.push_back(qRed(layer(i).bitmap.pixel(0, 0)) / 40);
        return reds;
    };
    interaction.setActions(LayerAction::MoveLayers);
    interaction.setRaiseMovedLayers(true, 1);
    const QPointF onLayer1 = view.bitmapToScreen(QPointF(60, 60));
    drag(&view, onLayer1, onLayer1 + QPointF(10, 0));
    EXPECT_EQ(order(), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(interaction.selectedLayer(), 2);
    EXPECT_EQ(layer(2).pos, QPoint(60, 50)) << "the raised layer is the one that moved";
    EXPECT_EQ(interaction.layerAt(view.bitmapToScreen(QPointF(65, 60))), 2);

    const QPointF onStrip = view.bitmapToScreen(QPointF(310, 30));
    drag(&view, onStrip, onStrip + QPointF(0, 10));
    EXPECT_EQ(order(), (std::vector<int>{0, 2, 1, 3})) << "the kept layer stays on top";
    EXPECT_EQ(layer(3).pos, QPoint(300, 30));
}

// The hit test follows a layer's turn: a point inside its unturned rectangle
// but outside the turned one falls through to the canvas.
TEST_F(LayerInteractionTest, PicksTurnedLayersByTheirTurnedShape)
{
    layer(1).rotate = 90; // 100 x 50 about its centre (100, 75): now x 75..125, y 25..125
    EXPECT_EQ(interaction.layerAt(view.bitmapToScreen(QPointF(60, 60))), 0);
    EXPECT_EQ(interaction.layerAt(view.bitmapToScreen(QPointF(100, 35))), 1);
    EXPECT_EQ(interaction.layerAt(view.bitmapToScreen(QPointF(230, 180))), 2);
    layer(2).visible = false;
    EXPECT_EQ(interaction.layerAt(view.bitmapToScreen(QPointF(230, 180))), 0);
}

// With turning allowed, dragging a corner grip of the selected layer turns it
// about its centre (counter-clockwise positive); without, the same drag moves it.
TEST_F(LayerInteractionTest, CornerGripTurnsOnlyWhenTurningIsAllowed)
{
    for (const bool turning : {true, false}) {
        SCOPED_TRACE(turning ? "turning" : "moving only");
        layer(1).pos = QPoint(50, 50);
        layer(1).rotate = 0;
        interaction.setActions(turning ? LayerAction::MoveLayers | LayerAction::RotateLayers
                                       : LayerAction::MoveLayers);
        click(&view, view.bitmapToScreen(QPointF(100, 75))); // select layer 1
        ASSERT_EQ(interaction.selectedLayer(), 1);
        // The top-right corner (150, 50) seen from the centre (100, 75), carried
        // a quarter turn counter-clockwise about it.
        const QPointF corner = interaction.layerOutline(1).at(1);
        const QPointF centre = interaction.turningCentre(1);
        const QPointF quarter = centre + QPointF(corner.y() - centre.y(), -(corner.x() - centre.x()));
        drag(&view, corner, quarter);
        if (turning) {
            EXPECT_NEAR(layer(1).rotate, 90, 1e-6);
            EXPECT_EQ(layer(1).pos, QPoint(50, 50));
        } else {
            EXPECT_EQ(layer(1).rotate, 0);
            EXPECT_EQ(layer(1).pos, QPoint(50, 50) + (quarter - corner).toPoint());
        }
    }
}

// The wheel zooms only while zooming is an action.
TEST_F(LayerInteractionTest, WheelZoomsInZoomMode)
{
    const auto turnWheel = [this](int delta) {
        QWheelEvent wheel(QPointF(200, 150), view.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
    };
    interaction.setActions(LayerAction::Zoom);
    turnWheel(240);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.25 * 1.25);
    interaction.setActions(LayerAction::MoveLayers);
    turnWheel(120);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.25 * 1.25);
}

} // namespace

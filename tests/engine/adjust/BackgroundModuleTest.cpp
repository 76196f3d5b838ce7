#include "engine/adjust/Adjust.Module.h"
#include "engine/adjust/Background.Module.h"

#include "AdjustViews.h"
#include "platform/views/LayerView.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using platform::Bitmap;

namespace {

struct DistanceCase {
    TRGB a, b;
    float expected;
};

// Distances worked by hand; the pairs with distinct red and blue values give
// different results when the channels are swapped.
TEST(Background, ColorDistanceWeightsByRed)
{
    const DistanceCase cases[] = {
        {TRGB{0, 0, 0}, TRGB{255, 255, 255}, 765.0f},
        {TRGB{20, 0, 100}, TRGB{0, 0, 0}, std::sqrt(21200.0f)},   // red below 128: 2, 4, 3
        {TRGB{100, 0, 20}, TRGB{0, 0, 0}, std::sqrt(30800.0f)},
        {TRGB{150, 0, 200}, TRGB{0, 0, 0}, std::sqrt(165000.0f)}, // red from 128: 3, 4, 2
        {TRGB{200, 0, 150}, TRGB{0, 0, 0}, std::sqrt(147500.0f)},
        {TRGB{0, 10, 0}, TRGB{0, 0, 0}, 20.0f},
    };
    for (const DistanceCase& c : cases)
        EXPECT_NEAR(ColorDistance(c.a, c.b), c.expected, 1e-3) << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
}

// The view goes while the module still filters its events: the events of its
// own destruction (a child's removal, Destroy) reach the filter when it is a
// LayerView no longer, and go through untouched. This program's copy of the
// module is built with the sanitizer of downcasts, which ends the test at a
// downcast of the dying view.
TEST(Background, ViewDestroyedWhileConnected)
{
    platform::LayerStack layers;
    Bitmap picture(40, 30);
    picture.fill(QColor(40, 60, 200));
    layers.add(picture);
    TBackgroundModule background;
    auto* view = new platform::LayerView;
    new QWidget(view);
    view->setLayers(&layers);
    background.Connect(view);
    ASSERT_EQ(background.WorkImgView(), view);

    delete view;
    EXPECT_EQ(background.WorkImgView(), nullptr);
    background.Disconnect();
}

// The adjust pipeline over a working view, with helpers that trace strokes in
// bitmap pixels (the view shows the picture at zoom 1 from its top-left corner).
struct BackgroundFixture : testing::Test, AdjustViews {
    BackgroundFixture() : AdjustViews(QSize(200, 100)) {}

    void load(const Bitmap& picture)
    {
        AdjustViews::load(picture);
        working->setZoom(1);
        working->setScrollPos(QPointF(0, 0));
    }
    TBackgroundModule& background() { return *module.BackgndModule(); }
    Bitmap& layer(int index) { return module.Layers().layer(index).bitmap; }

    QPoint screen(const QPointF& bitmapPoint) const
    {
        const QPointF p = working->bitmapToScreen(bitmapPoint);
        return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
    }
    // Presses at the first point and drags through the others in small steps.
    void stroke(const std::vector<QPointF>& points, Qt::MouseButton button = Qt::LeftButton)
    {
        background().WorkImgViewMouseDown(button, Qt::NoModifier, screen(points.front()));
        const double step = std::max(1.0, background().BrushSize() / 4.0);
        for (size_t i = 1; i < points.size(); ++i) {
            const QPointF from = points[i - 1], to = points[i];
            const int steps = int(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y()) / step));
            for (int s = 1; s <= steps; ++s)
                background().WorkImgViewMouseMove(button, screen(from + (to - from) * (double(s) / steps)));
        }
    }
};

// A synthetic "person": a dark block standing on the bottom edge of a blue
// picture, outlined by a stroke from the left edge over the block to the right edge.
Bitmap personOnBlue()
{
    Bitmap picture(400, 400);
    picture.fill(QColor(40, 60, 200));
    picture.fillRect(QRect(140, 120, 120, 280), QColor(90, 60, 40));
    return picture;
}

const std::vector<QPointF> kOutline{{0, 390}, {112, 390}, {112, 96}, {288, 96}, {288, 390}, {399, 390}};

// A closed outline replaces the background by the chosen colour and keeps the
// person; a threshold above 765 covers the whole band.
TEST_F(BackgroundFixture, ClosedOutlineReplacesBackground)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke(kOutline);
    module.BackgndEndTrace();
    module.BackgndClean();
    const TRGB average = background().AvgBGColor();
    EXPECT_EQ(average.r, 40);
    EXPECT_EQ(average.b, 200);
    module.BackgndBeginReplace();
    module.BackgndSetColor(0x00FF00); // green, $00BBGGRR
    module.BackgndPerformReplace(766, 255);
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(112, 200), 255);
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(200, 200), 0);
    background().PerformReplaceBackground(0, 255); // the whole band shows the picture
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(112, 200), 0);
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(20, 20), 255);
    module.BackgndPerformReplace(100, 255);
    module.BackgndApply();
    module.BackgndFinalize();
    EXPECT_EQ(working->layers().count(), 2);
    EXPECT_EQ(layer(0).pixel(20, 20), qRgb(0, 255, 0));
    EXPECT_EQ(layer(0).pixel(200, 200), qRgb(90, 60, 40));
    EXPECT_EQ(module.IntermediateImage().pixel(20, 20), qRgb(0, 255, 0));
}

// A gap in the outline lets the background reach the bottom row: the check
// fails and neither the mask nor the picture changes.
TEST_F(BackgroundFixture, OutlineWithGapIsInvalid)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke({{0, 390}, {112, 390}, {112, 96}, {240, 96}});
    stroke({{288, 160}, {288, 390}, {399, 390}});
    module.BackgndEndTrace();
    const Bitmap maskBefore = layer(TBackgroundModule::kBackgroundLayer);
    const Bitmap pictureBefore = layer(0);
    EXPECT_THROW(module.BackgndClean(), EInvalidTrace);
    EXPECT_TRUE(layer(TBackgroundModule::kBackgroundLayer) == maskBefore);
    EXPECT_TRUE(layer(0) == pictureBefore);
    module.BackgndResumeTrace();
    EXPECT_TRUE(background().Selection().isNull());
}

// An outline touching the top edge splits the region above; the top-right
// seed collects the right-hand part.
TEST_F(BackgroundFixture, OutlineTouchingTopUsesBothCorners)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke({{0, 390}, {112, 390}, {112, 96}, {200, 0}, {288, 96}, {288, 390}, {399, 390}});
    module.BackgndClean();
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(20, 20), 255);
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(380, 20), 255);
    EXPECT_EQ(layer(TBackgroundModule::kBackgroundLayer).alphaAt(200, 240), 0);
}

// Erasing beyond the edge clears the edge column only; the right button erases.
TEST_F(BackgroundFixture, EraseBeyondEdgeClampsToEdge)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke({{2, 200}, {2, 240}});
    Bitmap& trace = layer(TBackgroundModule::kTraceLayer);
    ASSERT_NE(trace.alphaAt(0, 220), 0);
    stroke({{-9, 220}}, Qt::RightButton);
    EXPECT_EQ(trace.alphaAt(0, 220), 0);
    EXPECT_NE(trace.alphaAt(8, 220), 0);
}

// Ctrl-click picks the reference colour from the picture.
TEST_F(BackgroundFixture, CtrlClickPicksReferenceColour)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    background().WorkImgViewMouseDown(Qt::LeftButton, Qt::ControlModifier, screen({200, 200}));
    EXPECT_EQ(background().AvgBGColor(), (TRGB{40, 60, 90}));
    EXPECT_EQ(layer(TBackgroundModule::kTraceLayer).alphaAt(200, 200), 0);
}

// Feathering starts from the unblurred mask each time, so going back to a
// radius gives the same mask; the feather only grows outwards.
TEST_F(BackgroundFixture, FeatherRadiusIsRepeatable)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke(kOutline);
    module.BackgndClean();
    module.BackgndBeginReplace();
    module.BackgndSetColor(0xFFFFFF);
    module.BackgndPerformReplace(100, 255);
    const Bitmap sharp = layer(TBackgroundModule::kBackgroundLayer);
    module.BackgndBlurReplace(2.0);
    const Bitmap soft = layer(TBackgroundModule::kBackgroundLayer);
    module.BackgndBlurReplace(5.0);
    module.BackgndBlurReplace(2.0);
    EXPECT_TRUE(layer(TBackgroundModule::kBackgroundLayer) == soft);
    module.BackgndBlurReplace(0);
    EXPECT_TRUE(layer(TBackgroundModule::kBackgroundLayer) == sharp);
    bool partial = false;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            if (sharp.alphaAt(x, y) == 255) {
                ASSERT_EQ(soft.alphaAt(x, y), 255);
            }
            partial |= soft.alphaAt(x, y) > 0 && soft.alphaAt(x, y) < 255;
        }
    EXPECT_TRUE(partial);
}

// A background picture covers the layer, centred; an unreadable file is an
// error that changes nothing.
TEST_F(BackgroundFixture, BackgroundPictureCoversLayer)
{
    load(personOnBlue());
    module.BackgndBeginTrace();
    stroke(kOutline);
    module.BackgndClean();
    module.BackgndBeginReplace();
    QTemporaryDir folder;
    QImage wide(1200, 400, QImage::Format_RGB32);
    wide.fill(QColor(255, 0, 0));
    for (int x = 400; x < 800; ++x)
        for (int y = 0; y < 400; ++y)
            wide.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(wide.save(folder.filePath("wide.png")));
    module.BackgndSetPicture(folder.filePath("wide.png"));
    const Bitmap& picture = layer(TBackgroundModule::kBackgroundLayer);
    EXPECT_EQ(picture.pixel(200, 200), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(2, 397), qRgb(0, 0, 255));
    const Bitmap before = picture;
    EXPECT_THROW(module.BackgndSetPicture(folder.filePath("missing.png")), platform::IOError);
    EXPECT_TRUE(layer(TBackgroundModule::kBackgroundLayer) == before);
}

// Resuming the trace shows the base picture, so the unsharp level and the tone
// correction are applied once when the wizard finishes.
TEST_F(BackgroundFixture, ResumedTraceDoesNotApplyToneTwice)
{
    Bitmap picture = personOnBlue();
    load(picture);
    module.ApplyUnsharpMask(TUnsharpMask::umNone, true);
    Bitmap once = picture;
    module.BackgndBeginTrace();
    stroke(kOutline);
    module.BackgndResumeTrace();
    EXPECT_TRUE(layer(0) == picture);
    module.BackgndClean();
    module.BackgndBeginReplace();
    module.BackgndApply();
    module.BackgndFinalize();
    module.ResetImage();
    module.AddImage(picture, picture);
    module.RestoreImage();
    EXPECT_TRUE(layer(0) == module.IntermediateImage());
    module.BackgndBeginTrace();
    module.BackgndBeginReplace();
    module.BackgndApply();
    module.BackgndFinalize();
    EXPECT_TRUE(layer(0) == module.IntermediateImage());
}

// A real portrait with a traced head-and-shoulders outline: the background
// becomes the chosen colour, face and hair stay, and the edge is soft.
TEST_F(BackgroundFixture, PortraitGetsNewBackground)
{
    QImage photo(testsupport::facesFixturePath("london_001.jpg"));
    ASSERT_FALSE(photo.isNull());
    const Bitmap picture = Bitmap::fromImage(photo);
    load(picture);
    module.BackgndBeginTrace();
    // Round the hair and shoulders of the 1350 x 1350 portrait, left edge to right edge.
    stroke({{0, 1330}, {80, 1320}, {140, 1200}, {260, 1120}, {370, 1070}, {380, 940}, {364, 760}, {360, 560},
            {380, 400}, {450, 260}, {510, 120}, {600, 40}, {740, 4}, {860, 10}, {960, 100}, {1000, 240},
            {1040, 400}, {1060, 580}, {1080, 760}, {1090, 940}, {1070, 1080}, {1120, 1140}, {1240, 1180},
            {1320, 1240}, {1348, 1280}});
    module.BackgndEndTrace();
    module.BackgndClean();
    module.BackgndBeginReplace();
    module.BackgndSetColor(0xC08040); // RGB (64, 128, 192)
    module.BackgndPerformReplace(60, 255);
    module.BackgndBlurReplace(2.0);
    const Bitmap mask = layer(TBackgroundModule::kBackgroundLayer);
    module.BackgndApply();
    module.BackgndFinalize();
    const Bitmap& result = layer(0);
    if (const QString shots = qEnvironmentVariable("VORLANE_SHOTS"); !shots.isEmpty())
        result.toImage().save(QDir(shots).filePath("background-replaced.png"));

    for (const QPoint p : {QPoint(40, 40), QPoint(1300, 300), QPoint(100, 900)})
        EXPECT_EQ(result.pixel(p.x(), p.y()), qRgb(64, 128, 192)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(672, 700), QPoint(670, 900), QPoint(600, 260), QPoint(700, 1300)})
        EXPECT_EQ(result.pixel(p.x(), p.y()), picture.pixel(p.x(), p.y())) << p.x() << "," << p.y();
    int partial = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            partial += mask.alphaAt(x, y) > 0 && mask.alphaAt(x, y) < 255;
    EXPECT_GT(partial, 1000);
}

} // namespace

#include "engine/adjust/Adjust.Module.h"

#include "AdjustViews.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QColor>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using platform::Bitmap;

namespace {

struct AdjustFixture : testing::Test, AdjustViews {
    AdjustFixture() : AdjustViews(QSize(400, 200)) {}

    QRgb shown(int x, int y) const { return working->layers().layer(0).bitmap.pixel(x, y); }
};

Bitmap flat(QRgb color, int size = 16)
{
    Bitmap bitmap(size, size);
    bitmap.fill(QColor(color));
    return bitmap;
}

struct ChainCase {
    const char* name;
    std::function<void(TAdjustModule&)> set;
    QRgb input;
    QRgb expected;
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChainValues : public AdjustFixture, public testing::WithParamInterface<ChainCase> {};

} // namespace

// Worked values of the chain on a flat picture; the channels differ so that a
// red/blue mix-up shows.
TEST_P(ChainValues, ShowsExpectedColour)
{
    const ChainCase& c = GetParam();
    load(flat(c.input));
    c.set(module);
    EXPECT_EQ(QColor(shown(3, 3)).name(), QColor(c.expected).name());
    EXPECT_TRUE(module.UpdateNecessary());
}

INSTANTIATE_TEST_SUITE_P(
    AdjustModule, ChainValues,
    testing::Values(
        ChainCase{"neutral", [](TAdjustModule&) {}, qRgb(201, 99, 3), qRgb(201, 99, 3)},
        ChainCase{"cyan +100", [](TAdjustModule& m) { m.SetCyan(100); }, qRgb(150, 120, 90), qRgb(150, 20, 0)},
        ChainCase{"magenta +30", [](TAdjustModule& m) { m.SetMagenta(30); }, qRgb(150, 120, 90), qRgb(120, 120, 60)},
        ChainCase{"yellow +20", [](TAdjustModule& m) { m.SetYellow(20); }, qRgb(150, 120, 90), qRgb(130, 100, 90)},
        ChainCase{"balance and brightness",
                  [](TAdjustModule& m) {
                      m.SetCyan(10);
                      m.SetMagenta(20);
                      m.SetYellow(30);
                      m.SetBrightness(5);
                  },
                  qRgb(100, 100, 100), qRgb(55, 65, 75)},
        ChainCase{"input levels per channel",
                  [](TAdjustModule& m) {
                      m.SetLevelDownValue(TRGB{0, 0, 50});
                      m.SetLevelUpValue(TRGB{10, 255, 200});
                  },
                  qRgb(100, 100, 3), qRgb(79, 100, 76)},
        ChainCase{"input levels skipped when red is 0..255",
                  [](TAdjustModule& m) {
                      m.SetLevelDownValue(TRGB{40, 40, 0});
                      m.SetLevelUpValue(TRGB{200, 200, 255});
                  },
                  qRgb(100, 100, 100), qRgb(100, 100, 100)},
        ChainCase{"output levels map onto low..high",
                  [](TAdjustModule& m) {
                      m.SetOutputLevelDownValue(50);
                      m.SetOutputLevelUpValue(200);
                  },
                  qRgb(0, 128, 255), qRgb(50, 125, 200)},
        // Hue, saturation and lightness, worked by hand in the HSL model (and
        // checked against Python's colorsys): (200, 100, 50) is hue 20 degrees,
        // saturation 0.6, lightness 0.49.
        ChainCase{"hue +120 turns red into green", [](TAdjustModule& m) { m.SetHue(120); }, qRgb(200, 100, 50),
                  qRgb(50, 200, 100)},
        ChainCase{"hue -180 gives the opposite colour", [](TAdjustModule& m) { m.SetHue(-180); },
                  qRgb(200, 100, 50), qRgb(50, 150, 200)},
        ChainCase{"saturation -100 leaves the lightness as grey", [](TAdjustModule& m) { m.SetSaturation(-100); },
                  qRgb(200, 100, 50), qRgb(125, 125, 125)},
        ChainCase{"saturation +50 spreads the channels half as far again",
                  [](TAdjustModule& m) { m.SetSaturation(50); }, qRgb(150, 120, 90), qRgb(165, 120, 75)},
        ChainCase{"saturation +100 stops at full saturation", [](TAdjustModule& m) { m.SetSaturation(100); },
                  qRgb(200, 100, 50), qRgb(250, 83, 0)},
        ChainCase{"lightness -50 halves a dark colour", [](TAdjustModule& m) { m.SetLightness(-50); },
                  qRgb(200, 100, 50), qRgb(100, 50, 25)},
        ChainCase{"lightness +50 goes half way to white in lightness", [](TAdjustModule& m) { m.SetLightness(50); },
                  qRgb(200, 100, 50), qRgb(229, 177, 151)},
        ChainCase{"lightness +100 is white", [](TAdjustModule& m) { m.SetLightness(100); }, qRgb(200, 100, 50),
                  qRgb(255, 255, 255)},
        ChainCase{"hue and saturation leave grey grey",
                  [](TAdjustModule& m) {
                      m.SetHue(45);
                      m.SetSaturation(80);
                      m.SetLightness(20);
                  },
                  qRgb(90, 90, 90), qRgb(123, 123, 123)},
        ChainCase{"hue, saturation and lightness come after the colour balance",
                  [](TAdjustModule& m) {
                      m.SetMagenta(30);
                      m.SetSaturation(-100);
                  },
                  qRgb(150, 120, 90), qRgb(90, 90, 90)},
        ChainCase{"auto mode changes nothing", [](TAdjustModule& m) { m.SetAutoAdjMode(TAdjAutoMode::aamLevel3); },
                  qRgb(201, 99, 3), qRgb(201, 99, 3)}));

// The low setters only record; the next chain run uses them.
TEST_F(AdjustFixture, LowLevelSettersWaitForTheHighOnes)
{
    load(flat(qRgb(0, 128, 255)));
    module.SetOutputLevelDownValue(50);
    module.SetLevelDownValue(TRGB{50, 50, 50});
    EXPECT_EQ(shown(0, 0), qRgb(0, 128, 255));
    EXPECT_EQ(module.ImgInfo().OutputLevelsDown, 50);
    module.SetOutputLevelUpValue(255);
    EXPECT_EQ(qRed(shown(0, 0)), 50);
}

// A dab heals inside its square and reaches the base picture too, so a later
// change of the unsharp level keeps it; a dab wholly outside does nothing.
TEST_F(AdjustFixture, HealingDabSurvivesUnsharpChange)
{
    Bitmap picture = flat(qRgb(120, 160, 200), 60);
    picture.fillRect(QRect(28, 28, 4, 4), Qt::black);
    picture.setPixel(2, 2, qRgb(0, 0, 0));
    load(picture);
    working->setZoom(1);
    working->setScrollPos(QPointF(0, 0));
    window.resize(60, 30); // canvas larger than the view: screen = bitmap pixels
    const QPoint spot(working->xBmp2Scr(30), working->yBmp2Scr(30));
    module.SetBrushSize(8);
    module.SetRangeSize(4);
    module.InPaintBrush(spot.x(), spot.y());
    EXPECT_NEAR(qRed(shown(29, 29)), 120, 3);
    EXPECT_EQ(shown(2, 2), qRgb(0, 0, 0));
    EXPECT_NEAR(qRed(module.PreIntermedImage().pixel(29, 29)), 120, 3);
    module.ApplyUnsharpMask(TUnsharpMask::umUnsharp1, false);
    EXPECT_NEAR(qRed(shown(29, 29)), 120, 3);

    const Bitmap before = module.IntermediateImage();
    module.InPaintBrush(working->xBmp2Scr(-40), working->yBmp2Scr(-40));
    EXPECT_TRUE(module.IntermediateImage() == before);
}

// A dab that reaches past the picture's edge heals the part inside.
TEST_F(AdjustFixture, HealingDabAtTheEdgeIsClipped)
{
    Bitmap picture = flat(qRgb(120, 160, 200), 60);
    picture.fillRect(QRect(0, 0, 2, 2), Qt::black);
    load(picture);
    window.resize(60, 30);
    module.InPaintBrush(int(working->xBmp2Scr(0)), int(working->yBmp2Scr(0)));
    EXPECT_NEAR(qBlue(shown(0, 0)), 200, 6);
}

// A failing dab shows the standard error box and leaves the pictures alone.
TEST_F(AdjustFixture, HealingFailureShowsErrorBox)
{
    load(flat(qRgb(120, 160, 200), 60));
    module.SetBrushSize(0);
    QString text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    const Bitmap before = module.IntermediateImage();
    module.InPaintBrush(int(working->xBmp2Scr(30)), int(working->yBmp2Scr(30)));
    EXPECT_TRUE(text.startsWith("An error was encountered processing this image: ")) << text.toStdString();
    EXPECT_TRUE(module.IntermediateImage() == before);
}

// Entering the step again keeps the images; only a reset lets new ones in.
TEST_F(AdjustFixture, SecondAddImageKeepsImagesUntilReset)
{
    load(flat(qRgb(10, 20, 30)));
    module.AddImage(flat(qRgb(90, 90, 90)), flat(qRgb(90, 90, 90)));
    module.InitilizeFilters();
    EXPECT_EQ(shown(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(working->layers().count(), 2);
    module.ResetImage();
    load(flat(qRgb(90, 90, 90)));
    EXPECT_EQ(shown(0, 0), qRgb(90, 90, 90));
}

// Restoring goes back to the loaded picture with the kept unsharp level and
// tone correction, and the values survive a new picture.
TEST_F(AdjustFixture, RestoreImageReappliesKeptValues)
{
    Bitmap picture = flat(qRgb(60, 60, 60), 20);
    picture.fillRect(QRect(10, 0, 10, 20), QColor(160, 160, 160));
    load(picture);
    module.ApplyUnsharpMask(TUnsharpMask::umNone, true);
    const QRgb toned = shown(0, 0);
    EXPECT_NE(toned, qRgb(60, 60, 60));
    module.ResetImage();
    load(picture);
    module.RestoreImage();
    EXPECT_EQ(shown(0, 0), toned);
    EXPECT_TRUE(module.ImgInfo().PerferctTouch);
}

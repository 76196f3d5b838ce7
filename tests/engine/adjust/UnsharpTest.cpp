#include "engine/adjust/Brisolt.Unsharp.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

using platform::Bitmap;

namespace {

// A picture of 100 pixels: the listed counts of each colour, row by row.
Bitmap hundredPixels(std::initializer_list<std::pair<int, QRgb>> parts)
{
    Bitmap bitmap(10, 10);
    int index = 0;
    for (const auto& [count, color] : parts)
        for (int i = 0; i < count; ++i, ++index)
            bitmap.setPixel(index % 10, index / 10, color);
    return bitmap;
}

int gammaOf(int v, double gamma)
{
    return int(std::nearbyint(255.0 * std::pow(v / 255.0, 1.0 / gamma)));
}

} // namespace

// A pixel is bright when at least two channels reach 220.
TEST(Unsharp, BrightPixelPercentCountsTwoChannels)
{
    EXPECT_EQ(BrightPixelPercent(hundredPixels({{3, qRgb(220, 220, 0)}, {97, qRgb(0, 0, 0)}})), 3);
    EXPECT_EQ(BrightPixelPercent(hundredPixels({{3, qRgb(219, 255, 0)}, {97, qRgb(0, 0, 0)}})), 0);
    EXPECT_EQ(BrightPixelPercent(hundredPixels({{3, qRgb(0, 230, 255)}, {97, qRgb(0, 0, 0)}})), 3);
}

TEST(Unsharp, PerfectTouchGammaFollowsBrightShare)
{
    EXPECT_DOUBLE_EQ(PerfectTouchGamma(0), 1.55);
    EXPECT_NEAR(PerfectTouchGamma(11), 1.4235, 1e-12);
    EXPECT_NEAR(PerfectTouchGamma(12), 1.412, 1e-12);
    EXPECT_NEAR(PerfectTouchGamma(100), 0.4, 1e-12);
}

struct ToneCase {
    int white;          // pixels of (255, 255, 255)
    int expectedLight;  // what (200, 200, 200) becomes
    int expectedDark;   // what (100, 100, 100) becomes
};

// Up to 11 % bright pixels the gamma covers the whole picture; at 12 % or 0 %
// only the non-bright pixels (outside 180..255) are corrected. 88 and more
// pixels on one gray level leave no range to stretch.
TEST(Unsharp, PerfectTouchSelectsByBrightShare)
{
    const ToneCase cases[] = {
        {11, gammaOf(200, 1.4235), gammaOf(100, 1.4235)},
        {12, 200, gammaOf(100, 1.412)},
        {0, 200, gammaOf(100, 1.55)},
    };
    for (const ToneCase& c : cases) {
        Bitmap picture = hundredPixels({{c.white, qRgb(255, 255, 255)}, {1, qRgb(200, 200, 200)},
                                        {99 - c.white, qRgb(100, 100, 100)}});
        ApplyPerfectTouch(picture);
        EXPECT_EQ(qRed(picture.pixel(c.white % 10, c.white / 10)), c.expectedLight) << c.white;
        EXPECT_EQ(qGreen(picture.pixel(9, 9)), c.expectedDark) << c.white;
        EXPECT_EQ(picture.pixel(0, 0), c.white ? qRgb(255, 255, 255) : qRgb(200, 200, 200)) << c.white;
    }
}

// A small picture with no well-populated gray level keeps the gamma result
// instead of turning black.
TEST(Unsharp, PerfectTouchWithoutPopulatedLevelsIsNotBlack)
{
    Bitmap picture(5, 5);
    for (int i = 0; i < 25; ++i)
        picture.setPixel(i % 5, i / 5, qRgb(40 + 4 * i, 40 + 4 * i, 40 + 4 * i));
    ApplyPerfectTouch(picture);
    EXPECT_EQ(qRed(picture.pixel(4, 4)), gammaOf(136, 1.55));
    EXPECT_EQ(qRed(picture.pixel(0, 0)), gammaOf(40, 1.55));
}

// With a well-populated dark and light level the darkest one is pulled to black.
TEST(Unsharp, PerfectTouchStretchesPopulatedRange)
{
    Bitmap picture(20, 10);
    picture.fill(QColor(60, 60, 60));
    picture.fillRect(QRect(10, 0, 10, 10), QColor(160, 160, 160));
    ApplyPerfectTouch(picture);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_GT(qRed(picture.pixel(15, 5)), gammaOf(160, 1.55));
}

TEST(Unsharp, GrayRangeEndsWhereFiftyPixelsSit)
{
    std::array<int, 256> histogram{};
    histogram[3] = 49;
    histogram[7] = 50;
    histogram[200] = 80;
    histogram[250] = 10;
    const TGrayRange range = WellPopulatedGrayRange(histogram);
    EXPECT_EQ(range.Low, 7);
    EXPECT_EQ(range.High, 200);
    const TGrayRange none = WellPopulatedGrayRange({});
    EXPECT_EQ(none.Low, 255);
    EXPECT_EQ(none.High, 0);
}

// No level touches a flat picture; umNone leaves any picture byte-equal.
TEST(Unsharp, LevelsLeaveFlatPicturesAlone)
{
    for (TUnsharpMask level : {TUnsharpMask::umNone, TUnsharpMask::umUnsharp1, TUnsharpMask::umUnsharp2,
                               TUnsharpMask::umUnsharp3}) {
        Bitmap picture(30, 30);
        picture.fill(QColor(12, 140, 230));
        const Bitmap before = picture;
        ApplyUnsharpLevel(level, picture);
        EXPECT_TRUE(picture == before) << int(level);
    }
    Bitmap edged(30, 30);
    edged.fillRect(QRect(15, 0, 15, 30), QColor(200, 100, 50));
    const Bitmap before = edged;
    ApplyUnsharpLevel(TUnsharpMask::umNone, edged);
    EXPECT_TRUE(edged == before);
    ApplyUnsharpLevel(TUnsharpMask::umUnsharp2, edged);
    EXPECT_FALSE(edged == before);
}

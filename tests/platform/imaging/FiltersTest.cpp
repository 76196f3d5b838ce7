#include "platform/imaging/Filters.h"
#include "platform/Exception.h"
#include "platform/vision/Inpaint.h"
#include "platform/imaging/Selection.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct LutCase {
    const char* name;
    ChannelLut lut;
    int input;
    int expected;
};

void PrintTo(const LutCase& c, std::ostream* os)
{
    *os << c.name << " v=" << c.input;
}

class LutValues : public testing::TestWithParam<LutCase> {};

Bitmap flat(int width, int height, QRgb color)
{
    Bitmap bitmap(width, height);
    bitmap.fill(QColor(color));
    return bitmap;
}

int maskAt(const QImage& mask, int x, int y)
{
    return mask.constScanLine(y)[x];
}

} // namespace

// Worked values of the point operations, including rounding halves to even and
// the output levels mapping 0..255 onto low..high.
TEST_P(LutValues, MapsValue)
{
    const LutCase& c = GetParam();
    EXPECT_EQ(int(c.lut[size_t(c.input)]), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, LutValues,
    testing::Values(LutCase{"input 50..200", inputLevelsLut(50, 200), 0, 0},
                    LutCase{"input 50..200", inputLevelsLut(50, 200), 50, 0},
                    LutCase{"input 50..200", inputLevelsLut(50, 200), 100, 79},
                    LutCase{"input 50..200", inputLevelsLut(50, 200), 200, 238},
                    LutCase{"input 50..200", inputLevelsLut(50, 200), 255, 255},
                    LutCase{"input 0..10 half to even", inputLevelsLut(0, 10), 1, 26},
                    LutCase{"input 0..10 half to even", inputLevelsLut(0, 10), 3, 76},
                    LutCase{"input high 0 taken as 1", inputLevelsLut(0, 0), 1, 255},
                    LutCase{"input low 255, divisor 1", inputLevelsLut(255, 255), 255, 0},
                    LutCase{"output 50..200", outputLevelsLut(50, 200), 0, 50},
                    LutCase{"output 50..200", outputLevelsLut(50, 200), 1, 50},
                    LutCase{"output 50..200", outputLevelsLut(50, 200), 2, 51},
                    LutCase{"output 50..200", outputLevelsLut(50, 200), 128, 125},
                    LutCase{"output 50..200", outputLevelsLut(50, 200), 255, 200},
                    LutCase{"add saturates up", addLut(100), 200, 255},
                    LutCase{"add saturates down", addLut(-100), 60, 0},
                    LutCase{"contrast 0", contrastLut(0), 37, 37},
                    LutCase{"contrast spreads", contrastLut(100), 200, 255},
                    LutCase{"contrast keeps middle", contrastLut(-60), 128, 128},
                    LutCase{"gamma 1.55", gammaLut(1.55), 100, 139},
                    LutCase{"gamma keeps ends", gammaLut(0.4), 255, 255}));

// Output levels never fall below the low level and never run backwards.
TEST(Filters, OutputLevelsAreMonotonicWithinTheRange)
{
    const ChannelLut lut = outputLevelsLut(50, 200);
    for (int v = 1; v < 256; ++v) {
        EXPECT_GE(lut[size_t(v)], lut[size_t(v - 1)]) << v;
        EXPECT_GE(lut[size_t(v)], 50) << v;
        EXPECT_LE(lut[size_t(v)], 200) << v;
    }
}

// Each channel uses its own table (red, green, blue order of the bitmap bytes).
TEST(Filters, ApplyLutsKeepsChannelsApart)
{
    const Bitmap source = flat(3, 2, qRgb(10, 20, 30));
    Bitmap target;
    applyLuts(source, target, {addLut(1), addLut(2), addLut(3)});
    EXPECT_EQ(target.pixel(2, 1), qRgb(11, 22, 33));
    EXPECT_EQ(source.pixel(0, 0), qRgb(10, 20, 30));
}

// Every byte goes through its own channel's table, at any width: rows shorter
// and longer than the blocks a row is worked in, and ending inside one.
TEST(Filters, ApplyLutsTakesEachChannelsTableAtAnyWidth)
{
    const RgbLuts luts = {addLut(7), contrastLut(60), inputLevelsLut(20, 230)};
    for (const int width : {1, 21, 22, 43, 64, 100}) {
        Bitmap source(width, 3);
        quint32 state = quint32(width) * 2654435761u;
        for (int y = 0; y < source.height(); ++y) {
            uchar* row = source.rgb().scanLine(y);
            for (int i = 0; i < 3 * width; ++i) {
                state = state * 1664525u + 1013904223u;
                row[i] = uchar(state >> 24);
            }
        }
        Bitmap target;
        applyLuts(source, target, luts);
        for (int y = 0; y < source.height(); ++y) {
            const uchar* in = source.rgb().constScanLine(y);
            const uchar* out = target.rgb().constScanLine(y);
            for (int i = 0; i < 3 * width; ++i)
                ASSERT_EQ(out[i], luts[size_t(i % 3)][in[i]]) << "width " << width << " row " << y << " byte " << i;
        }
    }
}

// The target's pixels are all new whatever it shared before: a copy of the
// source, the source itself, or tables that change nothing; the source and any
// other holder of those pixels keep theirs.
TEST(Filters, ApplyLutsLeavesSharedPixelsAlone)
{
    const Bitmap source = flat(4, 3, qRgb(10, 20, 30));
    Bitmap copy = source;
    applyLuts(source, copy, {addLut(5), addLut(5), addLut(5)});
    EXPECT_EQ(copy.pixel(3, 2), qRgb(15, 25, 35));
    EXPECT_EQ(source.pixel(3, 2), qRgb(10, 20, 30));

    Bitmap inPlace = source;
    const Bitmap holder = inPlace;
    applyLuts(inPlace, {addLut(-5), addLut(-5), addLut(-5)});
    EXPECT_EQ(inPlace.pixel(0, 0), qRgb(5, 15, 25));
    EXPECT_EQ(holder.pixel(0, 0), qRgb(10, 20, 30));

    Bitmap unchanged = flat(4, 3, qRgb(1, 2, 3));
    unchanged.setAlphaEnabled(true);
    const ChannelLut same = identityLut();
    applyLuts(source, unchanged, {same, same, same});
    EXPECT_EQ(unchanged.pixel(1, 1) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_TRUE(unchanged.hasAlpha());
    EXPECT_EQ(source.pixel(1, 1), qRgb(10, 20, 30));

    Bitmap empty;
    EXPECT_NO_THROW(applyLuts(Bitmap(), empty, {addLut(5), addLut(5), addLut(5)}));
    EXPECT_TRUE(empty.isEmpty());
}

struct HslCase {
    int hue, saturation, lightness;
    QRgb input, expected;
};

// Hue turns round the colour wheel, saturation -100 gives grey, lightness
// +100 gives white and -100 black.
TEST(Filters, HslVariations)
{
    const HslCase cases[] = {
        {120, 0, 0, qRgb(255, 0, 0), qRgb(0, 255, 0)},
        {-120, 0, 0, qRgb(255, 0, 0), qRgb(0, 0, 255)},
        {0, -100, 0, qRgb(200, 100, 0), qRgb(100, 100, 100)},
        {0, 0, 100, qRgb(200, 100, 0), qRgb(255, 255, 255)},
        {0, 0, -100, qRgb(200, 100, 0), qRgb(0, 0, 0)},
        {0, 0, 0, qRgb(201, 99, 3), qRgb(201, 99, 3)},
    };
    for (const HslCase& c : cases) {
        Bitmap bitmap = flat(2, 2, c.input);
        hslVar(bitmap, c.hue, c.saturation, c.lightness);
        EXPECT_EQ(bitmap.pixel(1, 1), c.expected) << c.hue << " " << c.saturation << " " << c.lightness;
    }
}

// The hue/saturation/lightness change as first built, one pixel at a time,
// kept as the reference of the table-driven pass.
QRgb HslOfOnePixel(QRgb pixel, int hue, int saturation, int lightness)
{
    const float hue6 = float(hue) / 60.0f;
    const float gain = 1.0f + float(saturation) / 100.0f;
    const float shift = float(lightness) / 100.0f;
    auto toByte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int maxV = std::max({r, g, b}), minV = std::min({r, g, b});
    const int sum = maxV + minV, d = maxV - minV;
    float l = float(sum) / 510.0f;
    l = shift >= 0 ? l + (1 - l) * shift : l * (1 + shift);
    if (d == 0)
        return qRgb(toByte(l), toByte(l), toByte(l));
    const float s = std::min(1.0f, float(d) / float(sum <= 255 ? sum : 510 - sum) * gain);
    float h = float(maxV == r ? g - b : maxV == g ? b - r : r - g) / float(d);
    h += maxV == r ? 0.0f : maxV == g ? 2.0f : 4.0f;
    h += hue6;
    h -= 6.0f * std::floor(h / 6.0f);
    const float c = (1.0f - std::abs(2.0f * l - 1.0f)) * s;
    const float x = c * (1.0f - std::abs(h - 2.0f * std::floor(h / 2.0f) - 1.0f));
    const float m = l - c / 2.0f;
    float out[3];
    switch (std::min(int(h), 5)) {
    case 0: out[0] = c, out[1] = x, out[2] = 0; break;
    case 1: out[0] = x, out[1] = c, out[2] = 0; break;
    case 2: out[0] = 0, out[1] = c, out[2] = x; break;
    case 3: out[0] = 0, out[1] = x, out[2] = c; break;
    case 4: out[0] = x, out[1] = 0, out[2] = c; break;
    default: out[0] = c, out[1] = 0, out[2] = x; break;
    }
    return qRgb(toByte(out[0] + m), toByte(out[1] + m), toByte(out[2] + m));
}

// Every one of the 16.7 million colours comes out of the picture-wide pass
// within one level of the one-pixel reference, for hue turns either way and
// past half the circle, full and partial saturation and lightness changes
// both ways, and all three at once.
TEST(Filters, HslMatchesTheOnePixelReferenceOnEveryColour)
{
    Bitmap all(4096, 4096);
    for (int y = 0; y < 4096; ++y) {
        uchar* row = all.rgb().scanLine(y);
        for (int x = 0; x < 4096; ++x) {
            const int colour = y * 4096 + x;
            row[3 * x] = uchar(colour >> 16);
            row[3 * x + 1] = uchar(colour >> 8);
            row[3 * x + 2] = uchar(colour);
        }
    }
    const int cases[][3] = {{10, 5, 2}, {-180, 0, 0}, {180, -100, 0}, {-97, 100, 0}, {0, 0, 100}, {33, 45, -100}, {-1, -40, 60}};
    for (const auto& c : cases) {
        Bitmap changed = all;
        hslVar(changed, c[0], c[1], c[2]);
        int worst = 0;
        QRgb worstColour = 0;
        for (int y = 0; y < 4096; ++y) {
            const uchar* before = all.rgb().constScanLine(y);
            const uchar* after = changed.rgb().constScanLine(y);
            for (int x = 0; x < 4096; ++x) {
                const QRgb expected =
                    HslOfOnePixel(qRgb(before[3 * x], before[3 * x + 1], before[3 * x + 2]), c[0], c[1], c[2]);
                const int difference = std::max({std::abs(after[3 * x] - qRed(expected)),
                                                  std::abs(after[3 * x + 1] - qGreen(expected)),
                                                  std::abs(after[3 * x + 2] - qBlue(expected))});
                if (difference > worst) {
                    worst = difference;
                    worstColour = qRgb(before[3 * x], before[3 * x + 1], before[3 * x + 2]);
                }
            }
        }
        EXPECT_LE(worst, 1) << "hue " << c[0] << " saturation " << c[1] << " lightness " << c[2] << ": colour "
                            << std::hex << worstColour;
    }
}

// A flat picture has nothing to sharpen; an edge gets darker and lighter rims.
TEST(Filters, UnsharpMaskSharpensEdgesOnly)
{
    Bitmap picture = flat(20, 4, qRgb(90, 90, 90));
    unsharpMask(picture, 1.0, 0.5, 0.05);
    EXPECT_EQ(picture.pixel(10, 2), qRgb(90, 90, 90));

    picture.fillRect(QRect(10, 0, 10, 4), QColor(150, 150, 150));
    unsharpMask(picture, 1.0, 0.5, 0.05);
    EXPECT_LT(qRed(picture.pixel(9, 2)), 90);
    EXPECT_GT(qRed(picture.pixel(10, 2)), 150);
    EXPECT_EQ(picture.pixel(0, 2), qRgb(90, 90, 90));
    EXPECT_EQ(picture.pixel(19, 2), qRgb(150, 150, 150));
}

// The magic wand stops at colours beyond its tolerance and does not leak
// through a diagonal line (4-connected).
TEST(Selection, MagicWandStaysInsideItsRegion)
{
    Bitmap picture = flat(8, 8, qRgb(0, 0, 0));
    for (int i = 0; i < 8; ++i)
        picture.setPixel(i, 7 - i, qRgb(191, 63, 63));
    picture.setPixel(1, 1, qRgb(10, 10, 10));
    const QImage mask = magicWand(picture, QPoint(0, 0), 15);
    EXPECT_EQ(maskAt(mask, 1, 1), 255);
    EXPECT_EQ(maskAt(mask, 6, 0), 255);
    EXPECT_EQ(maskAt(mask, 7, 0), 0);
    EXPECT_EQ(maskAt(mask, 7, 7), 0);
    EXPECT_EQ(maskAt(magicWand(picture, QPoint(9, 9), 15), 0, 0), 0);
}

// The average colour covers the selected pixels only.
TEST(Selection, AverageOfSelectedPixels)
{
    Bitmap picture = flat(4, 1, qRgb(0, 0, 0));
    picture.setPixel(0, 0, qRgb(100, 20, 4));
    picture.setPixel(1, 0, qRgb(200, 40, 8));
    QImage mask = emptySelection(picture.size());
    mask.scanLine(0)[0] = mask.scanLine(0)[1] = 255;
    EXPECT_EQ(averageColor(picture, mask), qRgb(150, 30, 6));
}

// In-painting fills the brush spot from its surroundings and changes nothing
// outside the given area.
TEST(Inpaint, HealsSpotInsideAreaOnly)
{
    Bitmap picture = flat(40, 40, qRgb(120, 160, 200));
    picture.fillRect(QRect(18, 18, 4, 4), Qt::black);
    picture.setPixel(2, 2, qRgb(0, 0, 0));
    const Bitmap before = picture;
    inpaint(picture, QRect(10, 10, 20, 20), QRect(16, 16, 8, 8), 4);
    const QRgb healed = picture.pixel(19, 19);
    EXPECT_NEAR(qRed(healed), 120, 3);
    EXPECT_NEAR(qBlue(healed), 200, 3);
    EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (!QRect(10, 10, 20, 20).contains(x, y)) {
                ASSERT_EQ(picture.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
    EXPECT_THROW(inpaint(picture, QRect(0, 0, 5, 5), QRect(0, 0, 0, 0), 4), Exception);
}

// A feather of radius 0 gives the mask back; a larger one softens the edge
// symmetrically and keeps the far areas.
TEST(Filters, FeatherMaskSoftensEdges)
{
    QImage mask = emptySelection(QSize(40, 4));
    for (int y = 0; y < 4; ++y)
        std::memset(mask.scanLine(y), 255, 20);
    EXPECT_EQ(featherMask(mask, 0), mask);
    const QImage soft = featherMask(mask, 4);
    EXPECT_EQ(maskAt(soft, 0, 1), 255);
    EXPECT_EQ(maskAt(soft, 39, 1), 0);
    EXPECT_GT(maskAt(soft, 20, 1), 0);
    EXPECT_LT(maskAt(soft, 19, 1), 255);
    const QImage wide = featherMask(mask, 30);
    EXPECT_GT(maskAt(wide, 25, 1), 0);
}

// Gray levels weigh red, green and blue differently and round to the nearest
// level; a mask limits the count to its selected pixels. The odd width puts
// pixels of one level into every interleaved counting table.
TEST(Filters, GrayHistogramCountsSelectedPixelsOnly)
{
    Bitmap picture = flat(7, 3, qRgb(0, 0, 255));
    picture.fillRect(QRect(0, 0, 7, 1), QColor(255, 0, 0));
    picture.setPixel(6, 2, qRgb(1, 1, 2));
    const std::array<int, 256> all = grayHistogram(picture);
    EXPECT_EQ(all[76], 7);
    EXPECT_EQ(all[29], 13);
    // 299 + 587 + 228 = 1114, rounded to level 1.
    EXPECT_EQ(all[1], 1);

    QImage mask(7, 3, QImage::Format_Grayscale8);
    mask.fill(0);
    std::memset(mask.scanLine(1) + 2, 255, 5);
    // Any value above 0 selects.
    mask.scanLine(0)[0] = 1;
    const std::array<int, 256> selected = grayHistogram(picture, mask);
    EXPECT_EQ(selected[76], 1);
    EXPECT_EQ(selected[29], 5);
    EXPECT_EQ(selected[1], 0);
}

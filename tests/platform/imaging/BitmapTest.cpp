#include "platform/imaging/Bitmap.h"

#include <QColor>
#include <gtest/gtest.h>

using platform::Bitmap;

// The alpha rectangle excludes its right and bottom edges and is clipped to the bitmap.
TEST(Bitmap, FillAlphaRectExcludesFarEdgesAndClips)
{
    Bitmap bitmap(10, 8);
    bitmap.fillAlpha(125);
    bitmap.fillAlphaRect(-5, 2, 4, 20, 0);
    EXPECT_EQ(bitmap.alphaAt(0, 2), 0);
    EXPECT_EQ(bitmap.alphaAt(3, 7), 0);
    EXPECT_EQ(bitmap.alphaAt(4, 2), 125); // right edge excluded
    EXPECT_EQ(bitmap.alphaAt(0, 1), 125);
}

// Copying a rectangle that reaches past the source lands each pixel at its own offset.
TEST(Bitmap, CopyRectClipsBothSidesAndKeepsOffsets)
{
    Bitmap source(4, 4);
    source.fill(Qt::white);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    Bitmap target(6, 6);
    source.copyRectTo(target, QRect(-2, -1, 6, 6), QPoint(0, 0));
    EXPECT_EQ(target.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 0)); // outside the source: untouched
    EXPECT_EQ(target.pixel(5, 4), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(5, 5), qRgb(0, 0, 0));
}

// A QImage with transparency keeps its alpha through a round trip.
TEST(Bitmap, ImageRoundTripKeepsAlpha)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(200, 100, 50, 255));
    const Bitmap bitmap = Bitmap::fromImage(image);
    ASSERT_TRUE(bitmap.hasAlpha());
    EXPECT_EQ(bitmap.alphaAt(0, 0), 40);
    EXPECT_EQ(bitmap.toImage().pixel(2, 1), qRgba(200, 100, 50, 255));
    EXPECT_EQ(bitmap.toImage().pixel(0, 0), qRgba(10, 20, 30, 40));
}

namespace {

// Filling gives every pixel the colour, grey levels and colours alike, at
// widths whose rows carry padding bytes.
TEST(BitmapFill, EveryPixelTakesTheColour)
{
    const QColor colours[] = {Qt::white, Qt::black, QColor(0x7D, 0x7D, 0x7D), QColor(0x12, 0x34, 0x56), Qt::red};
    for (const QColor& colour : colours)
        for (int width : {1, 5, 7, 64}) {
            platform::Bitmap bitmap = platform::Bitmap::filled(width, 3, colour);
            ASSERT_EQ(bitmap.size(), QSize(width, 3));
            EXPECT_FALSE(bitmap.hasAlpha());
            bitmap.fill(Qt::green);
            bitmap.fill(colour);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(bitmap.pixel(x, y), colour.rgb()) << colour.name().toStdString() << " at " << x;
        }
}

// A size that cannot be allocated gives an empty bitmap, never a crash.
TEST(BitmapFill, ImpossibleSizeIsEmpty)
{
    EXPECT_TRUE(platform::Bitmap::filled(-3, 10, Qt::white).isEmpty());
    EXPECT_TRUE(platform::Bitmap::filled(2000000, 2000000, Qt::white).isEmpty());
}

// A blank bitmap is black with an alpha of 0 (or none), at widths whose rows
// carry padding bytes; it takes writes like any other and a copy keeps its
// own pixels; a size that cannot be allocated gives an empty bitmap.
TEST(BitmapBlank, IsBlackAndTransparentAndWritable)
{
    for (int width : {1, 5, 7, 64})
        for (bool alpha : {false, true}) {
            platform::Bitmap bitmap = platform::Bitmap::blank(width, 3, alpha);
            ASSERT_EQ(bitmap.size(), QSize(width, 3));
            ASSERT_EQ(bitmap.hasAlpha(), alpha);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(bitmap.pixel(x, y), qRgb(0, 0, 0)) << width << " at " << x;
                    ASSERT_EQ(bitmap.alphaAt(x, y), alpha ? 0 : 255);
                }
            const platform::Bitmap copy = bitmap;
            bitmap.fill(Qt::red);
            bitmap.fillAlpha(125);
            EXPECT_EQ(bitmap.pixel(width - 1, 2), qRgb(255, 0, 0));
            EXPECT_EQ(bitmap.alphaAt(width - 1, 2), 125);
            EXPECT_EQ(copy.pixel(width - 1, 2), qRgb(0, 0, 0));
            EXPECT_EQ(copy.alphaAt(width - 1, 2), alpha ? 0 : 255);
        }
    EXPECT_TRUE(platform::Bitmap::blank(0, 10, true).isEmpty());
    EXPECT_TRUE(platform::Bitmap::blank(2000000, 2000000, true).isEmpty());
}

} // namespace

// Pictures of ordinary file size whose decoding once cost time or memory out
// of proportion, and valid variants of the formats that were refused.
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::RunsWithin;

namespace {

class CraftedPictures : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60;
}

} // namespace

// A BMP stored top-down (negative height) loads upright, as a whole picture and as a thumbnail.
TEST_F(CraftedPictures, TopDownBmpLoadsUpright)
{
    const QString path = write("top-down.bmp", crafted::TopDownBmp(QSize(40, 20)));
    EXPECT_EQ(platform::ReadPictureSize(path), QSize(40, 20));
    const QImage whole = platform::LoadPicture(path);
    ASSERT_EQ(whole.size(), QSize(40, 20));
    EXPECT_TRUE(isRed(whole.pixel(5, 2)));
    EXPECT_TRUE(isBlue(whole.pixel(5, 17)));
    const QImage thumbnail = platform::LoadPictureScaled(path, QSize(20, 20));
    ASSERT_EQ(thumbnail.size(), QSize(20, 10));
    EXPECT_TRUE(isRed(thumbnail.pixel(10, 1)));
    EXPECT_TRUE(isBlue(thumbnail.pixel(10, 8)));
}

// A small PNG whose picture data goes on with megabytes of compressed zeros
// loads in a time that does not grow with them, whole and as a thumbnail.
TEST_F(CraftedPictures, PngDataAfterThePictureIsNotDecompressed)
{
    const QString path = write("zeros.png", crafted::PngWithTrailingZeros(QSize(16, 16), 8));
    EXPECT_TRUE(RunsWithin(100, 3, [&] {
        const QImage whole = platform::LoadPicture(path);
        ASSERT_EQ(whole.size(), QSize(16, 16));
        EXPECT_EQ(whole.pixel(3, 5), qRgb(48, 80, 128));
        EXPECT_EQ(platform::LoadPictureScaled(path, QSize(8, 8)).size(), QSize(8, 8));
    }));
}

// PNG files of every colour type and depth load with the pixels Qt's own reader gives.
TEST_F(CraftedPictures, PngKindsLoadAsQtReadsThem)
{
    QImage colours(13, 7, QImage::Format_ARGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgba(x * 19, y * 36, 255 - x * 7, x == 2 ? 0 : 255 - y * 20));
    struct Case {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"rgba8", colours},
        {"rgb8", colours.convertToFormat(QImage::Format_RGB32)},
        {"rgba16", colours.convertToFormat(QImage::Format_RGBA64)},
        {"grey8", colours.convertToFormat(QImage::Format_Grayscale8)},
        {"grey16", colours.convertToFormat(QImage::Format_Grayscale16)},
        {"palette", colours.convertToFormat(QImage::Format_Indexed8)},
        {"mono", colours.convertToFormat(QImage::Format_Mono)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(c.name)));
        ASSERT_TRUE(c.image.save(path, "PNG"));
        const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QImage loaded = platform::LoadPicture(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(loaded.size(), expected.size()) << c.name;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(loaded.pixel(x, y), expected.pixel(x, y)) << c.name << " at " << x << "," << y;
    }
    // Interlaced: the same pixels as the same picture stored row by row.
    const QImage plain = platform::LoadPicture(write("plain.png", crafted::Png16Rgba(QSize(37, 21))));
    const QImage interlaced = platform::LoadPicture(write("interlaced.png", crafted::Png16Rgba(QSize(37, 21), true)));
    EXPECT_EQ(interlaced, plain);
    EXPECT_EQ(QImage(dir.filePath("interlaced.png")).convertToFormat(plain.format()), plain);
}

// Thumbnails of large pictures in small files take memory for the thumbnail,
// not for the whole picture: a 16-bit RGBA PNG (interlaced or not) and an RLE BMP.
TEST_F(CraftedPictures, ThumbnailsOfLargePicturesTakeLittleMemory)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int megabytes;
    };
    const Case cases[] = {
        {"rgba16.png", crafted::Png16Rgba(QSize(6000, 6000)), 60},
        {"rle.bmp", crafted::RleBmp(QSize(10000, 10000)), 160}, // Qt keeps one byte a pixel while it reads
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(RunsWithin(c.megabytes, 20, [&] {
            const QImage thumbnail = platform::LoadPictureScaled(path, QSize(300, 200));
            EXPECT_EQ(thumbnail.size(), QSize(200, 200));
        })) << c.name;
    }
}

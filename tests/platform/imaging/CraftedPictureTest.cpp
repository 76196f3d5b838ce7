// Pictures of ordinary file size whose decoding once cost time or memory out
// of proportion, and valid variants of the formats that were refused.
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/JpegDcReader.h"
#include "platform/imaging/JpegReader.h"
#include "platform/imaging/MemoryBudget.h"
#include "platform/imaging/PngReader.h"
#include "platform/imaging/PictureSource.h"
#include "platform/imaging/PsdReader.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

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

// Pixels naming colours beyond a picture's colour table come out opaque black
// (as Qt converts them), whole and shrunk, never read from beyond the table.
TEST_F(CraftedPictures, ColoursBeyondTheColourTableLoadBlack)
{
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const QString path = write("indexes.bmp", testsupport::BmpWithIndexesBeyondColourTable(QSize(120, 96), topDown));
        const QImage pictures[] = {platform::LoadPicture(path), platform::LoadPictureScaled(path, QSize(94, 79)),
                                   platform::LoadPictureScaled(path, QSize(24, 20))};
        for (const QImage& picture : pictures) {
            ASSERT_FALSE(picture.isNull());
            for (const QPoint at : {QPoint(0, 0), QPoint(picture.width() / 2, picture.height() / 2),
                                    QPoint(picture.width() - 1, picture.height() - 1)})
                EXPECT_EQ(picture.pixel(at), qRgb(0, 0, 0)) << picture.width() << " x " << picture.height();
        }
    }
}

// Leaves blocks of that size freed with non-zero bytes in them, for the next
// allocations of that size to find.
void dirtyHeap(size_t bytes)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 16; ++i) {
        blocks.emplace_back(new char[bytes]);
        std::memset(blocks.back().get(), 0x77, bytes);
    }
}

// The rows of a BMP that ends early are no colour left over in memory but
// zeros: black in a picture of 24 bits a pixel, colour 0 of the table in one
// of 8 bits; the rows the file holds load as stored.
TEST_F(CraftedPictures, BmpEndingEarlyLeavesNoMemoryInThePicture)
{
    const QSize size(64, 48);
    struct Case {
        const char* name;
        QByteArray bytes;
        QPoint stored;  // a pixel the file holds
        QRgb storedColour;
        QPoint missing; // a pixel it does not
        QRgb missingColour;
        size_t pixelBytes;
    };
    const Case cases[] = {
        {"top-down-24.bmp", crafted::TopDownBmp(size).left(54 + 192 * 10), QPoint(5, 5), qRgb(255, 0, 0), QPoint(5, 40),
         qRgb(0, 0, 0), size_t(size.width()) * size.height() * 4},
        {"rle-8.bmp", crafted::RleBmp(size).left(14 + 40 + 1024 + 4 * 10), QPoint(5, 45), qRgb(0, 255, 0), QPoint(5, 5),
         qRgb(0, 255, 0), size_t(size.width()) * size.height()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        dirtyHeap(c.pixelBytes);
        const QImage picture = platform::LoadPicture(path);
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.pixel(c.stored), c.storedColour);
        int otherColour = 0;
        for (int y = c.missing.y(); y < c.missing.y() + 3; ++y)
            for (int x = 0; x < size.width(); ++x)
                otherColour += picture.pixel(x, y) != c.missingColour;
        EXPECT_EQ(otherColour, 0) << "pixels of another colour near " << c.missing.x() << ", " << c.missing.y();
    }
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
    // Reduced by eights, from the first pass only: one pixel of each block, here
    // the picture's own pixel at the block's corner.
    const QByteArray wide = crafted::Png16Rgba(QSize(77, 19), true);
    const QImage whole = platform::DecodePng(wide, 1, QDeadlineTimer(10000));
    const QImage eighth = platform::DecodePng(wide, 8, QDeadlineTimer(10000));
    ASSERT_EQ(eighth.size(), QSize(10, 3));
    for (int x = 0; x < eighth.width(); ++x)
        EXPECT_EQ(eighth.pixel(x, 2), whole.pixel(8 * x, 16)) << "block " << x;
}

// Thumbnails of large pictures in small files take memory for the thumbnail,
// not for the whole picture: a 16-bit RGBA PNG (interlaced or not), an RLE
// BMP and a Photoshop file.
TEST_F(CraftedPictures, ThumbnailsOfLargePicturesTakeLittleMemory)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int megabytes;
    };
    const Case cases[] = {
        {"rgba16.png", crafted::Png16Rgba(QSize(6000, 6000)), 60},
        {"interlaced.png", crafted::Png16Rgba(QSize(6000, 6000), true), 60},
        {"rle.bmp", crafted::RleBmp(QSize(10000, 10000)), 60},
        {"layered.psd", crafted::Psd(QSize(10000, 10000)), 250}, // ImageMagick keeps 128 MB, the rest on disk
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(RunsWithin(c.megabytes, 20, [&] {
            const QImage thumbnail = platform::LoadPictureScaled(path, QSize(300, 200));
            EXPECT_EQ(thumbnail.size(), QSize(200, 200));
        })) << c.name;
    }
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray progressiveJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

QImage softPicture(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(200, 40, 60));
    gradient.setColorAt(0.5, QColor(40, 180, 90));
    gradient.setColorAt(1, QColor(30, 60, 220));
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace

// A progressive JPEG read from its first coefficients alone gives the picture
// libjpeg gives at an eighth, within a few grey levels (libjpeg smooths the
// colour planes where this one repeats them), for every colour model, with
// scans per component, refinement scans and restart markers.
TEST_F(CraftedPictures, ProgressiveJpegAtAnEighthFromFirstCoefficients)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    std::vector<Case> cases = {
        {"ycc-420", progressiveJpeg(softPicture(QSize(203, 149)))},
        {"grey", progressiveJpeg(softPicture(QSize(90, 61)).convertToFormat(QImage::Format_Grayscale8))},
    };
    ASSERT_TRUE(crafted::WriteProgressiveCmykJpeg(dir.filePath("cmyk.jpg"), QSize(170, 130)));
    cases.push_back({"cmyk", fileBytes(dir.filePath("cmyk.jpg"))});
    int scans = 0;
    ASSERT_TRUE(crafted::WriteManyScansJpeg(dir.filePath("scans.jpg"), QSize(150, 100), &scans));
    EXPECT_GT(scans, 400);
    cases.push_back({"many-scans", fileBytes(dir.filePath("scans.jpg"))});
    ASSERT_TRUE(crafted::WriteManyScansJpeg(dir.filePath("restarts.jpg"), QSize(150, 100), nullptr, 3));
    cases.push_back({"restarts", fileBytes(dir.filePath("restarts.jpg"))});
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::ReadJpegHeader(c.bytes).progressive) << c.name;
        const QImage expected = platform::DecodeJpeg(c.bytes, 8);
        const QImage fast = platform::DecodeJpegDc(c.bytes, QDeadlineTimer(10000));
        ASSERT_EQ(fast.size(), expected.size()) << c.name;
        qint64 total = 0;
        int most = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width() * 3; ++x) {
                const int difference = std::abs(fast.constScanLine(y)[x] - expected.constScanLine(y)[x]);
                total += difference;
                most = std::max(most, difference);
            }
        EXPECT_LE(double(total) / (expected.width() * expected.height() * 3), 3.0) << c.name;
        EXPECT_LE(most, 24) << c.name;
    }
    // A sequential file is left to the full decoder.
    QByteArray sequential;
    QBuffer buffer(&sequential);
    buffer.open(QIODevice::WriteOnly);
    softPicture(QSize(64, 64)).save(&buffer, "JPEG");
    EXPECT_TRUE(platform::DecodeJpegDc(sequential, QDeadlineTimer(10000)).isNull());
}

// The thumbnail of a large progressive CMYK JPEG takes memory for the
// thumbnail, not for every coefficient of the picture.
TEST_F(CraftedPictures, ProgressiveJpegThumbnailTakesLittleMemory)
{
    const QString path = dir.filePath("cmyk.jpg");
    ASSERT_TRUE(crafted::WriteProgressiveCmykJpeg(path, QSize(4000, 4000)));
    EXPECT_TRUE(RunsWithin(60, 20, [&] { EXPECT_EQ(platform::LoadPictureScaled(path, QSize(300, 200)).size(), QSize(200, 200)); }));
}

// A decode past its deadline stops and says so, in every decoder.
TEST_F(CraftedPictures, DecodesStopAtTheirDeadline)
{
    const QByteArray jpeg = progressiveJpeg(softPicture(QSize(64, 48)));
    const QByteArray png = crafted::Png16Rgba(QSize(64, 48));
    const QByteArray psd = crafted::Psd(QSize(64, 48));
    const QString bmp = write("late.bmp", crafted::RleBmp(QSize(64, 48)));
    const QDeadlineTimer past(0);
    const std::function<void()> decodes[] = {
        [&] { (void)platform::DecodeJpeg(jpeg, 1, past); },
        [&] { (void)platform::DecodeJpegDc(jpeg, past); },
        [&] { (void)platform::DecodePng(png, 1, past); },
        [&] { (void)platform::DecodePsd(psd, 1, past); },
        [&] { (void)platform::DecodePsd(psd, 4, past); },
    };
    for (const auto& decode : decodes) {
        try {
            decode();
            ADD_FAILURE() << "decoded past the deadline";
        } catch (const platform::IOError& error) {
            EXPECT_EQ(error.message(), platform::DecodeTooLongReason());
        }
    }
    EXPECT_EQ(platform::LoadPicture(bmp).size(), QSize(64, 48)) << "within its deadline";
}

// A thumbnail whose decode would need more than the whole shared budget is
// refused with a message that names the file and the need, before the file
// is read; one read row by row from the file is made whatever the file's size.
TEST_F(CraftedPictures, ThumbnailBeyondTheBudgetIsRefused)
{
    platform::MemoryBudget budget(64LL << 20);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool made;
    };
    const Case cases[] = {
        {"rgba16.tif", crafted::TiffRgba(QSize(3000, 3000), 16), false}, // 72 MB of 16-bit pixels in Qt's reader
        {"rgba8.tif", crafted::TiffRgba(QSize(3000, 3000), 8), true},    // 36 MB of 8-bit pixels
        {"rgb32.bmp", crafted::Bmp(QSize(4000, 4000), {40, 32}), true},  // a 64 MB file
        {"small.tif", crafted::TiffRgba(QSize(300, 300), 16), true},
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(RunsWithin(80, 30, [&] {
            try {
                const QImage thumbnail = platform::LoadPictureScaled(path, QSize(100, 100), &budget);
                EXPECT_TRUE(c.made);
                EXPECT_EQ(thumbnail.size(), QSize(100, 100));
            } catch (const platform::IOError& error) {
                EXPECT_FALSE(c.made) << error.message().toStdString();
                EXPECT_TRUE(error.message().contains(QLatin1String(c.name)));
                EXPECT_TRUE(error.message().contains(QStringLiteral("more than the 64 MB allowed")))
                    << error.message().toStdString();
            }
        })) << c.name;
    }
}

namespace {

// A photograph-like PNG of size: soft gradients under fine noise, which
// compresses no better than a photo does.
QByteArray PhotoLikePng(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB888);
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1664525U + 1013904223U;
            const int grain = int(noise >> 28) - 8;
            row[3 * x] = uchar(std::clamp(x * 255 / size.width() + grain, 0, 255));
            row[3 * x + 1] = uchar(std::clamp(y * 255 / size.height() + grain, 0, 255));
            row[3 * x + 2] = uchar(std::clamp(128 + grain * 2, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(60);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

// A machine slowdown times slower than this one has the same time for a decode
// that takes slowdown times longer: here, a deadline slowdown times shorter.
QDeadlineTimer DeadlineOnMachineSlowerBy(const QSize& size, int slowdown)
{
    return QDeadlineTimer(platform::DecodeAllowanceMs(size) / slowdown);
}

} // namespace

// On a machine thirty times slower than this one, an honest 24-megapixel PNG
// still decodes within its time; a small picture whose rows come only after
// millions of empty chunks stalls and is still stopped at its deadline.
TEST_F(CraftedPictures, SlowMachineDecodesHonestPicturesButStopsStalledOnes)
{
    constexpr int kSlowdown = 30;
    const QSize photo(6000, 4000);
    const QByteArray png = PhotoLikePng(photo);
    EXPECT_EQ(platform::DecodePng(png, 1, DeadlineOnMachineSlowerBy(photo, kSlowdown)).size(), photo);

    const QSize small(64, 64);
    const QByteArray stalled = crafted::PngWithEmptyChunksBeforeRows(small, 200);
    try {
        (void)platform::DecodePng(stalled, 1, DeadlineOnMachineSlowerBy(small, kSlowdown));
        ADD_FAILURE() << "decoded within the deadline";
    } catch (const platform::IOError& error) {
        EXPECT_EQ(error.message(), platform::DecodeTooLongReason());
    }
}

// An opaque PNG read at its full size is held at three bytes a pixel, with the
// pixels Qt's own reader gives, grey or colour; a transparent one keeps its
// alpha.
TEST_F(CraftedPictures, FullSizePngTakesThreeBytesAPixel)
{
    const struct {
        const char* name;
        QImage::Format stored;
        QImage::Format decoded;
    } cases[] = {
        {"colour", QImage::Format_RGB888, QImage::Format_RGB888},
        {"grey", QImage::Format_Grayscale8, QImage::Format_RGB888},
        {"transparent", QImage::Format_ARGB32, QImage::Format_RGBA8888},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage source(97, 61, c.stored);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, c.stored == QImage::Format_Grayscale8 ? qRgb(x * 2, x * 2, x * 2)
                                                                           : qRgba(x * 2, y * 4, 255 - x, 55 + 3 * y));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(source.save(&buffer, "PNG"));
        const QImage decoded = platform::DecodePng(png, 1, QDeadlineTimer(10000));
        EXPECT_EQ(decoded.format(), c.decoded);
        const QImage expected = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(decoded.size(), expected.size());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), expected);
    }
}

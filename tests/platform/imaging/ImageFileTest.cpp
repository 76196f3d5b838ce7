/*
 * Tests that picture files load through the platform imaging calls: fitting sizes into a square,
 * scaling large JPEGs down while decoding, turning pictures upright by their EXIF orientation,
 * reading PNG and Photoshop files by content rather than extension, and failing with an IOError
 * that names the file and the reason. The helpers build test bytes in memory: a JPEG saved through
 * a QBuffer, an EXIF segment spliced in after the start marker, and a minimal PSD with a raw
 * planar composite. Each fixture writes its files into its own QTemporaryDir, which is removed
 * when the fixture is destroyed.
 */
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// An EXIF segment holding only the orientation tag, inserted after the JPEG's SOI marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // TIFF header: "MM" selects big-endian byte order, followed by the magic number 42 and the
    // offset of the first directory, 8, which points just past this header.
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);                       // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);      // orientation, SHORT, count 1
    // A SHORT value is left-justified in the four-byte value field: two big-endian value bytes,
    // then two bytes of padding.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xFF);
    tiff += QByteArray("\0\0", 2);
    tiff += QByteArray("\0\0\0\0", 4);                     // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two length bytes but not the marker. The TIFF block is 26
    // bytes and the payload 32, so the length is 34.
    const quint16 length = quint16(payload.size() + 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += payload;
    // The first two bytes are the SOI marker, so the APP1 segment comes directly after it.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A Photoshop file with a raw RGB composite and nothing else.
QByteArray psdBytes(const QImage& image)
{
    // Header fields: version 1, six reserved zero bytes, three channels, height then width, and 8
    // bits per channel. Height therefore sits at byte offset 14 and width at 18.
    QByteArray bytes("8BPS", 4);
    auto be16 = [&](quint16 v) { bytes += char(v >> 8); bytes += char(v & 0xFF); };
    auto be32 = [&](quint32 v) { be16(quint16(v >> 16)); be16(quint16(v & 0xFFFF)); };
    be16(1);
    bytes += QByteArray(6, '\0');
    be16(3);
    be32(quint32(image.height()));
    be32(quint32(image.width()));
    be16(8);
    be16(3); // RGB
    be32(0); // colour mode data
    be32(0); // image resources
    be32(0); // layers and masks
    // Compression 0 stores raw data in planes: every red row first, then every green row, then
    // every blue row.
    be16(0); // raw composite, planar
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                bytes += char(channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p));
            }
    return bytes;
}

class ImageFileTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

// The picture's own top-left quadrant red, the rest blue: shows which way it was turned.
QImage markedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

bool isRed(QRgb p)
{
    // Loose thresholds let pixels blurred by JPEG compression or resampling still count, as long
    // as they are sampled away from the colour boundary.
    return qRed(p) > 200 && qBlue(p) < 60;
}

} // namespace

TEST(FittedSize, FitsInsideTheSquareKeepingProportions)
{
    struct Case {
        QSize size;
        int maxSide;
        QSize expected;
    };
    // Example: 4000 x 3000 fitted to 1080 scales by 0.27 and gives 1080 x 810. A maxSide of 0, or
    // a size already within the limit, is left unchanged. 10000 x 1 keeps its single row instead
    // of shrinking to zero.
    const Case cases[] = {
        {{4000, 3000}, 1080, {1080, 810}},
        {{800, 600}, 1080, {800, 600}},
        {{5000, 2000}, 3000, {3000, 1200}},
        {{2000, 5000}, 3000, {1200, 3000}},
        {{3000, 3000}, 3000, {3000, 3000}},
        {{6000, 4000}, 0, {6000, 4000}},
        {{10000, 1}, 100, {100, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FittedSize(c.size, c.maxSide), c.expected) << c.size.width() << "x" << c.size.height();
}

TEST_F(ImageFileTest, LargeJpegIsScaledDownOnLoading)
{
    const QString path = write("big.jpg", jpegBytes(markedPicture(4000, 3000)));
    const platform::Bitmap bitmap = platform::LoadPictureFitted(path, 1080, platform::Resample::Bilinear);
    EXPECT_EQ(bitmap.size(), QSize(1080, 810));
    // At 1080 x 810 the red quadrant covers 540 x 405, so (100, 100) is red and (1000, 700) is
    // blue.
    EXPECT_TRUE(isRed(bitmap.pixel(100, 100)));
    EXPECT_FALSE(isRed(bitmap.pixel(1000, 700)));
}

TEST_F(ImageFileTest, OrientationTagTurnsThePictureUpright)
{
    // Stored 200 x 100 with the red quadrant top-left; orientation 6 means the
    // camera was turned, so upright the picture is 100 x 200 with red top-right.
    const QString path = write("turned.jpg", withOrientation(jpegBytes(markedPicture(200, 100)), 6));
    EXPECT_EQ(platform::ReadPictureSize(path), QSize(100, 200));
    const QImage full = platform::LoadPicture(path);
    ASSERT_EQ(full.size(), QSize(100, 200));
    EXPECT_TRUE(isRed(full.pixel(80, 20)));
    EXPECT_FALSE(isRed(full.pixel(20, 20)));
    // Scaled down as well: the reduced decoding must respect the turn.
    const platform::Bitmap fitted = platform::LoadPictureFitted(path, 50, platform::Resample::Bilinear);
    // The upright 100 x 200 picture fitted to 50 scales by 0.25, giving 25 x 50 with red in the
    // top-right.
    ASSERT_EQ(fitted.size(), QSize(25, 50));
    EXPECT_TRUE(isRed(fitted.pixel(20, 5)));
    EXPECT_FALSE(isRed(fitted.pixel(5, 5)));
}

TEST_F(ImageFileTest, PngAndPhotoshopFilesLoad)
{
    QImage picture = markedPicture(40, 30);
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(picture.save(png));
    EXPECT_EQ(platform::LoadPictureFitted(png, 1080, platform::Resample::Bilinear).size(), QSize(40, 30));

    // Saved with a misleading extension: the content decides.
    const QString psd = write("composite.jpg", psdBytes(picture));
    EXPECT_EQ(platform::ReadPictureSize(psd), QSize(40, 30));
    const platform::Bitmap bitmap = platform::LoadPictureFitted(psd, 20, platform::Resample::Bilinear);
    // 40 x 30 fitted to 20 gives 20 x 15. The red quadrant shrinks to about 10 x 7 at the
    // top-left.
    ASSERT_EQ(bitmap.size(), QSize(20, 15));
    EXPECT_TRUE(isRed(bitmap.pixel(3, 3)));
    EXPECT_FALSE(isRed(bitmap.pixel(17, 12)));
}

TEST_F(ImageFileTest, BadFilesFailWithAClearMessage)
{
    QByteArray truncated = jpegBytes(markedPicture(300, 200));
    truncated.truncate(200);
    QByteArray bomb = jpegBytes(markedPicture(16, 16));
    // The SOF0 segment's height and width (bytes 5..8 after its marker) set to 60000.
    const int sof = bomb.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) {
        bomb[sof + i] = char(0xEA);
        bomb[sof + i + 1] = char(0x60);
    }
    QByteArray psdBomb = psdBytes(markedPicture(4, 4));
    // Overwrites the height and width that psdBytes wrote at offsets 14 and 18, leaving only 4 x 4
    // pixels of data behind them.
    qToBigEndian<quint32>(50000, psdBomb.data() + 14);
    qToBigEndian<quint32>(50000, psdBomb.data() + 18);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // An empty reason matches any message, so those cases check only that the file name appears.
    const Case cases[] = {
        {"empty.jpg", QByteArray(), "not a picture"},
        {"text.png", QByteArray("hello, not a picture"), "not a picture"},
        {"truncated.jpg", truncated, ""},
        {"bomb.jpg", bomb, "megapixels"},
        {"bomb.psd", psdBomb, ""},
    };
    for (const Case& c : cases) {
        const QString path = write(c.name, c.bytes);
        try {
            const platform::Bitmap bitmap = platform::LoadPictureFitted(path, 1080, platform::Resample::Bilinear);
            ADD_FAILURE() << c.name << " loaded as " << bitmap.width() << "x" << bitmap.height();
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.name))) << qPrintable(error.message());
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason))) << qPrintable(error.message());
        }
    }
    // A path that does not exist must also throw an IOError, this time through the unfitted
    // loader.
    EXPECT_THROW((void)platform::LoadPicture(dir.filePath("missing.jpg")), platform::IOError);
}

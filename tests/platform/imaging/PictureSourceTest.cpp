#include "platform/imaging/PictureSource.h"

#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "platform/shell/FolderListing.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::RunsWithin;
using testsupport::WriteBytes;

namespace {

// Qt's allocation limit as the program found it when the tests began, before
// any picture was read.
int qtAllocationLimitAtStart = -1;

class RecordStartUp : public testing::Environment {
public:
    void SetUp() override { qtAllocationLimitAtStart = QImageReader::allocationLimit(); }
};

const auto* const recordStartUp = testing::AddGlobalTestEnvironment(new RecordStartUp);

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray chunk(const QByteArray& type, const QByteArray& payload)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(payload.size()), length.data());
    return length + type + payload + QByteArray(4, '\0'); // the checksum is not ours to check
}

// Loading fails with an IOError naming the file, within bounds, and its message holds reason.
void expectRefused(const QString& path, const char* reason)
{
    EXPECT_TRUE(RunsWithin(200, 10, [&] {
        try {
            (void)platform::LoadPicture(path);
            ADD_FAILURE() << "loaded";
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains(QFileInfo(path).fileName())) << error.what();
            EXPECT_TRUE(error.message().contains(QLatin1String(reason))) << error.what();
        }
    })) << path.toStdString();
}

} // namespace

// Qt's limit is process-wide and read by every thread that decodes a picture:
// it is already raised when the program starts, not written by the first load.
TEST(PictureReading, QtAllocationLimitIsSetAtStartUp)
{
    EXPECT_GE(qtAllocationLimitAtStart, platform::kQtAllocationLimitMegabytes);
    EXPECT_GE(qint64(platform::kQtAllocationLimitMegabytes) << 20, platform::kMaxPicturePixels * 4);
}

// Sizes within the limits pass; beyond a side, the pixel count, or what the
// file's bytes can hold, they are refused, each for its own reason.
TEST(PictureReading, DeclaredSizeAgainstLimitsAndFileSize)
{
    struct Case {
        QSize size;
        qint64 fileBytes;
        const char* refusal; // nullptr when accepted
    };
    const Case cases[] = {
        {{6000, 4000}, 5'000'000, nullptr},  // a camera photo
        {{4096, 4096}, 35, nullptr},         // small enough whatever the file
        {{4097, 4096}, 35, "cannot hold"},   // a tiny file declaring more
        {{10000, 10000}, 100'000, nullptr},  // flat but plausible: 1000 pixels a byte
        {{10000, 10000}, 90'000, "cannot hold"},
        {{10000, 12001}, 1'000'000'000, "more than the 120 megapixels allowed"},
        {{65'501, 10}, 1'000'000, "more than the 65500 pixels allowed on a side"},
        {{65'535, 1}, 1'000'000, "more than the 65500 pixels allowed on a side"},
        {{10, 65'501}, 1'000'000, "more than the 65500 pixels allowed on a side"},
        {{0, 10}, 1'000, "no picture size"},
    };
    for (const Case& c : cases) {
        QString refusal;
        try {
            platform::CheckDeclaredPictureSize(c.size, c.fileBytes);
        } catch (const platform::IOError& error) {
            refusal = error.message();
        }
        const auto shown = [&] { return std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()); };
        if (!c.refusal)
            EXPECT_TRUE(refusal.isEmpty()) << shown() << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << shown() << ": " << refusal.toStdString();
    }
}

class HostilePictures : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

// Crafted files that made the readers take gigabytes or seconds are refused
// before decoding, within 200 MB and 10 s.
TEST_F(HostilePictures, RefusedBeforeDecoding)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text-chunk-2gb.png", testsupport::PngWithHugeTextChunk(), "damaged"},
        {"progressive-120mp.jpg", testsupport::TinyProgressiveJpeg(QSize(10000, 12000)), "cannot hold"},
        {"gif-100mp.gif", testsupport::TinyGif(QSize(10000, 10000)), "cannot hold"},
        {"gif-screen-100mp.gif", testsupport::TinyGif(QSize(10000, 10000), QSize(16, 12)), "cannot hold"},
        {"truncated.png", pngBytes(QImage(64, 64, QImage::Format_RGB32)).left(60), "damaged"},
        {"profile-9mb.png",
         [] {
             QByteArray png = pngBytes(QImage(8, 8, QImage::Format_RGB32));
             return png.insert(33, chunk("iCCP", QByteArray(9'000'000, 'x')));
         }(),
         "extra data"},
        {"notes.txt.jpg", "plain text", "not a picture"},
        {"side-65535x1.png", crafted::PngRgb8(QSize(65'535, 1)), "allowed on a side"},
    };
    for (const Case& c : cases)
        expectRefused(write(QString::fromLatin1(c.name), c.bytes), c.reason);
}

// Text chunks are left out before Qt sees the file; the picture itself loads unchanged.
TEST_F(HostilePictures, PngTextChunksAreLeftOut)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    QByteArray png = pngBytes(image);
    png.insert(33, chunk("tEXt", "Comment\0hello") + chunk("zTXt", QByteArray("Comment\0\0", 9) + "garbage"));
    const QImage loaded = platform::LoadPicture(write("text.png", png));
    ASSERT_EQ(loaded.size(), image.size());
    EXPECT_EQ(loaded.pixel(3, 2), image.pixel(3, 2));
}

// FIFOs, devices and folders are never read, whether named directly or
// through a link: each is refused at once, nothing waits.
TEST_F(HostilePictures, SpecialFilesAreRefusedWithoutWaiting)
{
    const QString fifo = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("x.jpg")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.jpg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    for (const char* name : {"pipe.jpg", "x.jpg", "zero.jpg", "folder.jpg"})
        expectRefused(dir.filePath(QLatin1String(name)), "not a file");
    expectRefused(dir.filePath("missing.jpg"), "does not exist");
}

// A JPEG turned by its EXIF orientation comes back exactly as Qt's own reader turns it, for all eight values.
TEST_F(HostilePictures, EveryExifOrientationAsQtTurnsIt)
{
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    for (quint16 orientation = 1; orientation <= 8; ++orientation) {
        QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18);
        tiff += char(0);
        tiff += char(orientation);
        tiff += QByteArray(6, '\0');
        const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray segment("\xFF\xE1\0", 3);
        segment += char(payload.size() + 2);
        const QString path = write(QStringLiteral("turned%1.jpg").arg(orientation), jpeg.left(2) + segment + payload + jpeg.mid(2));
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB888);
        const QImage loaded = platform::LoadPicture(path);
        ASSERT_EQ(loaded.size(), expected.size()) << "orientation " << orientation;
        for (const QPoint corner : {QPoint(2, 2), QPoint(loaded.width() - 3, 2), QPoint(2, loaded.height() - 3)})
            EXPECT_EQ(QColor(loaded.pixel(corner)).red() > 128, QColor(expected.pixel(corner)).red() > 128)
                << "orientation " << orientation << " at " << corner.x() << "," << corner.y();
        EXPECT_EQ(platform::ReadPictureSize(path), expected.size());
    }
}

// A file whose name is not valid UTF-8 (a Latin-1 "café") loads through the name the folder listing gives it.
TEST_F(HostilePictures, NameThatIsNotUtf8Loads)
{
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xE9.png";
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QByteArray png = pngBytes(image);
    FILE* raw = std::fopen(native.constData(), "wb");
    ASSERT_NE(raw, nullptr);
    std::fwrite(png.constData(), 1, size_t(png.size()), raw);
    std::fclose(raw);
    const QString name = platform::FileNameFromNative(native);
    EXPECT_EQ(platform::LoadPicture(name).size(), QSize(6, 6));
    ::unlink(native.constData()); // Qt cannot see it to remove it
}

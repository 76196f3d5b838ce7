// BMP files read row by row straight from the file, reduced as they are read:
// every layout gives the pixels Qt's reader gives, and a large picture takes
// memory for its thumbnail only.
#include "platform/Exception.h"
#include "platform/imaging/BmpReader.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/RowReducer.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::RunsWithin;

namespace {

struct Layout {
    const char* name;
    crafted::BmpKind kind;
};

const Layout kLayouts[] = {
    {"os2-24", {12, 24}},
    {"os2-8", {12, 8}},
    {"os2-1", {12, 1}},
    {"rgb-1", {40, 1}},
    {"rgb-4", {40, 4}},
    {"rgb-8", {40, 8}},
    {"rgb-8-few-colours", {40, 8, 0, false, {}, 40}},
    {"rgb-16", {40, 16}},
    {"rgb-24", {40, 24}},
    {"rgb-32", {40, 32}},
    {"rgb-24-top-down", {40, 24, 0, true}},
    {"rgb-8-top-down", {40, 8, 0, true}},
    {"fields-565", {40, 16, 3, false, {0xF800, 0x07E0, 0x001F, 0}}},
    {"fields-32", {40, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0}}},
    {"fields-32-other-order", {40, 32, 3, false, {0xFF, 0xFF00, 0xFF0000, 0}}},
    {"v4-24", {108, 24}},
    {"v4-32", {108, 32}},
    {"v4-fields-alpha", {108, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}}},
    {"v4-fields-4444", {108, 16, 3, false, {0x0F00, 0x00F0, 0x000F, 0xF000}}},
    {"v5-fields-alpha-top-down", {124, 32, 3, true, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}}},
    {"v5-1555", {124, 16, 3, false, {0x7C00, 0x03E0, 0x001F, 0x8000}}},
    {"rle-8", {40, 8, 1}},
    {"rle-4", {40, 4, 2}},
    {"rle-8-jumps", {40, 8, 1, false, {}, 0, true}},
    {"rle-4-jumps", {40, 4, 2, false, {}, 0, true}},
};

class BmpReader : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

// The first pixel where two pictures differ, or an empty text.
std::string firstDifference(const QImage& ours, const QImage& expected)
{
    if (ours.size() != expected.size())
        return "size differs";
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return {};
}

} // namespace

// Each layout, reduced by several factors (edge blocks of every size
// included), gives Qt's picture reduced the same way.
TEST_F(BmpReader, EveryLayoutGivesQtsPixels)
{
    const QSize size(37, 23);
    for (const Layout& layout : kLayouts) {
        const QByteArray bytes = crafted::Bmp(size, layout.kind);
        QImage qt = QImage::fromData(bytes, "BMP");
        ASSERT_EQ(qt.size(), size) << layout.name << ": Qt reads it";
        if (layout.kind.jumps) {
            // Qt leaves the pixels a jump skips as its memory held them; ours
            // have index 0. The jump skips the second row from the bottom and
            // the first five pixels of the third.
            for (int x = 0; x < size.width(); ++x)
                qt.setPixel(x, size.height() - 2, 0);
            for (int x = 0; x < 5; ++x)
                qt.setPixel(x, size.height() - 3, 0);
        }
        const std::optional<platform::BmpLayout> read = platform::ReadBmpLayout(bytes);
        ASSERT_TRUE(read) << layout.name;
        const QString path = write(QStringLiteral("%1.bmp").arg(QLatin1String(layout.name)), bytes);
        const platform::PictureFile file(path);
        for (int factor : {1, 2, 3, 5}) {
            const QImage ours = platform::DecodeBmp(file, *read, factor, QDeadlineTimer(10000));
            EXPECT_EQ(ours.hasAlphaChannel(), qt.hasAlphaChannel()) << layout.name;
            EXPECT_EQ(firstDifference(ours, platform::ReducedImage(qt, factor)), "")
                << layout.name << " reduced by " << factor;
        }
        // The same through the thumbnail path.
        const QImage thumbnail = platform::LoadPictureScaled(path, QSize(18, 11));
        EXPECT_EQ(thumbnail.size(), QSize(17, 11)) << layout.name;
    }
}

// Files this reader does not read row by row are left to Qt's reader.
TEST_F(BmpReader, OtherFilesAreLeftToQt)
{
    crafted::BmpKind v4Palette{108, 8};
    QByteArray rle24 = crafted::Bmp(QSize(8, 8), {40, 8, 1});
    rle24[28] = 24; // run-length encoding declared for 24 bits a pixel
    const QByteArray cases[] = {
        crafted::Bmp(QSize(8, 8), v4Palette),
        rle24,
        crafted::Bmp(QSize(8, 8), {40, 8, 1, true}), // RLE stored top-down
        QByteArray("BM"),
        crafted::PngRgb8(QSize(8, 8)),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(platform::ReadBmpLayout(bytes)) << bytes.left(40).toHex().toStdString();
}

// A file that ends before its rows do is refused as damaged.
TEST_F(BmpReader, TruncatedRowsAreRefused)
{
    const QByteArray bytes = crafted::Bmp(QSize(64, 64), {40, 24});
    const QString path = write("short.bmp", bytes.left(bytes.size() / 2));
    const platform::PictureFile file(path);
    const std::optional<platform::BmpLayout> layout = platform::ReadBmpLayout(file.readAll());
    ASSERT_TRUE(layout);
    EXPECT_THROW((void)platform::DecodeBmp(file, *layout, 4, QDeadlineTimer(10000)), platform::IOError);
    EXPECT_THROW((void)platform::DecodeBmp(file, *layout, 4, QDeadlineTimer(0)), platform::IOError);
}

// The thumbnail of a large uncompressed or run-length encoded BMP takes
// memory for the thumbnail, neither for the file nor for the whole picture.
TEST_F(BmpReader, ThumbnailsOfLargeFilesTakeLittleMemory)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize thumbnail;
    };
    const crafted::BmpKind alphaTopDown{124, 32, 3, true, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}};
    const Case cases[] = {
        {"rgb-32", crafted::Bmp(QSize(6000, 5000), {40, 32}), QSize(240, 200)}, // a 120 MB file
        {"fields-32-top-down", crafted::Bmp(QSize(6000, 5000), alphaTopDown), QSize(240, 200)},
        {"rle-8", crafted::RleBmp(QSize(10000, 10000)), QSize(200, 200)}, // 100 MB of indexes in Qt's reader
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromLatin1(c.name) + ".bmp", c.bytes);
        EXPECT_TRUE(RunsWithin(40, 30, [&] {
            EXPECT_EQ(platform::LoadPictureScaled(path, QSize(300, 200)).size(), c.thumbnail);
        })) << c.name;
    }
}

#include "platform/imaging/JpegWriter.h"

#include "support/FileSizeLimit.h"
#include "support/JpegProbe.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Flat patches of saturated and mixed colours plus a smooth ramp: content whose
// colours a quality-100, 4:4:4 file must keep within two levels.
platform::Bitmap colourChart(int width, int height)
{
    platform::Bitmap bitmap(width, height);
    const QColor patches[] = {Qt::red, Qt::green, Qt::blue, QColor(0x33, 0x66, 0x99), Qt::white, Qt::black};
    const int patchWidth = width / 6;
    for (int i = 0; i < 6; ++i)
        bitmap.fillRect(QRect(i * patchWidth, 0, patchWidth, height / 2), patches[i]);
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, qRgb(x * 255 / (width - 1), 128, 255 - x * 255 / (width - 1)));
    return bitmap;
}

// Noise: a picture that stays large once compressed (about 1 MB here).
platform::Bitmap noise(int width, int height)
{
    platform::Bitmap bitmap(width, height);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            bitmap.setPixel(x, y, qRgb(int(state >> 24), int(state >> 16) & 0xFF, int(state >> 8) & 0xFF));
        }
    return bitmap;
}

} // namespace

// The file is a standard JFIF: YCbCr, 4:4:4, progressive, quality 100, the
// given density; Qt and libjpeg both read back the source colours.
TEST(JpegWriter, WritesStandardProgressiveFullQualityFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.jpg");
    const platform::Bitmap chart = colourChart(240, 96);
    platform::WriteJpeg(chart, path, 600);

    const testsupport::JpegFacts facts = testsupport::ProbeJpeg(path);
    ASSERT_TRUE(facts.readable) << facts.error.toStdString();
    EXPECT_TRUE(facts.jfifMarker);
    EXPECT_EQ(facts.storedColorSpace, JCS_YCbCr);
    EXPECT_EQ(facts.components, 3);
    EXPECT_TRUE(facts.fullChroma);
    EXPECT_TRUE(facts.progressive);
    EXPECT_TRUE(facts.qualityHundred);
    EXPECT_EQ(facts.densityUnit, 1);
    EXPECT_EQ(facts.xDensity, 600);
    EXPECT_EQ(facts.yDensity, 600);
    EXPECT_TRUE(testsupport::imagesNear(facts.pixels, chart.toImage(), 2));

    QImageReader reader(path);
    const QImage viaQt = reader.read();
    ASSERT_FALSE(viaQt.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(qRound(viaQt.dotsPerMeterX() * 0.0254), 600);
    EXPECT_EQ(qRound(viaQt.dotsPerMeterY() * 0.0254), 600);
    EXPECT_TRUE(testsupport::imagesNear(viaQt, chart.toImage(), 2));
}

// A failed write names the file and leaves an earlier file of that name whole,
// with no temporary file left beside it.
TEST(JpegWriter, FailuresKeepTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.jpg");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier content");
    }
    struct Case {
        const char* name;
        platform::Bitmap picture;
        int dpi;
    };
    const Case cases[] = {
        {"empty picture", platform::Bitmap(), 300},
        {"resolution zero", colourChart(60, 20), 0},
        {"resolution too large for JFIF", colourChart(60, 20), 70000},
        {"wider than JPEG allows", platform::Bitmap(70000, 1), 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            platform::WriteJpeg(c.picture, path, c.dpi);
            ADD_FAILURE() << "no error raised";
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains("keep.jpg")) << error.message().toStdString();
        }
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("earlier content"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.jpg"});
    }
}

// A disk that fills up at any byte of the picture (a small one that fits in
// one buffer, a large one at its start, middle and last bytes): the write
// raises and says why, the earlier file stays whole and no part of the new one
// is left, under its name or another.
TEST(JpegWriter, FullDiskKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Order#0001-multi.jpg");
    const platform::Bitmap small = noise(60, 80);
    const platform::Bitmap large = noise(600, 400);
    platform::WriteJpeg(large, dir.filePath("measure.jpg"), 300);
    const rlim_t largeSize = rlim_t(QFileInfo(dir.filePath("measure.jpg")).size());
    ASSERT_TRUE(QFile::remove(dir.filePath("measure.jpg")));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier content");
    }
    const struct {
        const platform::Bitmap& picture;
        rlim_t room;
    } cases[] = {{small, 0}, {small, 1000}, {large, 1}, {large, 64 * 1024}, {large, largeSize - 100}, {large, largeSize - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " px wide, room " << c.room);
        try {
            const testsupport::FileSizeLimit full(c.room);
            platform::WriteJpeg(c.picture, path, 300);
            ADD_FAILURE() << "the write reported success";
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains("Order#0001-multi.jpg")) << error.message().toStdString();
        }
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("earlier content"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Order#0001-multi.jpg"});
    }
}

// A file name holding "%" and a digit is named whole in the message, and the
// resolution keeps its own place.
TEST(JpegWriter, MessageKeepsAFileNameWithPercentSigns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("100%1 copy %2.jpg");
    try {
        platform::WriteJpeg(colourChart(60, 20), path, 0);
        ADD_FAILURE() << "no error raised";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("100%1 copy %2.jpg: the resolution 0 dpi")) << error.message().toStdString();
    }
}

// A folder that does not exist is reported, not silently ignored.
TEST(JpegWriter, MissingFolderIsAnError)
{
    QTemporaryDir dir;
    EXPECT_THROW(platform::WriteJpeg(colourChart(60, 20), dir.filePath("no/such/folder/x.jpg"), 300),
                 platform::IOError);
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

platform::Bitmap filledBitmap(int width, int height, const QColor& color)
{
    platform::Bitmap bitmap(width, height);
    bitmap.fill(color);
    return bitmap;
}

struct StackCase {
    const char* name;
    bool byRows;
    std::function<void(platform::LayerStack&)> build;
};

void PrintTo(const StackCase& c, std::ostream* os)
{
    *os << c.name;
}

class JpegWriterLayers : public testing::TestWithParam<StackCase> {};

// A layer stack is written exactly as its composed picture would be, whether
// its rows are composed one at a time (plain copies, also beyond the canvas's
// edges, hidden and empty layers) or the whole picture is composed first.
TEST_P(JpegWriterLayers, WritesTheComposedPicture)
{
    platform::LayerStack layers;
    layers.add(colourChart(120, 60));
    GetParam().build(layers);
    EXPECT_EQ(platform::ComposesByRows(layers), GetParam().byRows);
    const platform::Bitmap composed = platform::ComposeLayers(layers);
    if (GetParam().byRows) {
        std::vector<uchar> row(size_t(3 * composed.width()));
        for (int y = 0; y < composed.height(); ++y) {
            platform::ComposeRow(layers, y, row.data());
            ASSERT_EQ(std::memcmp(row.data(), composed.rgb().constScanLine(y), row.size()), 0) << "row " << y;
        }
    }
    QTemporaryDir dir;
    platform::WriteJpeg(layers, dir.filePath("layers.jpg"), 300);
    platform::WriteJpeg(composed, dir.filePath("composed.jpg"), 300);
    const QByteArray written = fileBytes(dir.filePath("layers.jpg"));
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written, fileBytes(dir.filePath("composed.jpg")));
}

const StackCase kStackCases[] = {
    {"canvas_only", true, [](platform::LayerStack&) {}},
    {"copies_over_every_edge", true,
     [](platform::LayerStack& layers) {
         const QPoint places[] = {{-10, 5}, {100, 20}, {30, -8}, {50, 50}, {-20, -20}, {40, 10}};
         int shade = 0;
         for (const QPoint& place : places) {
             const int index = layers.add(filledBitmap(30, 20, QColor(shade, 255 - shade, 90)));
             layers.layer(index).pos = place;
             shade += 40;
         }
     }},
    {"hidden_and_empty_layers", true,
     [](platform::LayerStack& layers) {
         layers.layer(layers.add(filledBitmap(40, 40, Qt::red))).visible = false;
         layers.add(platform::Bitmap());
         layers.layer(layers.add(filledBitmap(10, 10, Qt::yellow))).pos = QPoint(200, 200);
     }},
    {"turned_layer", false,
     [](platform::LayerStack& layers) {
         platform::Layer& strip = layers.layer(layers.add(filledBitmap(50, 12, Qt::magenta)));
         strip.pos = QPoint(30, 20);
         strip.rotate = 90;
     }},
    {"layer_with_alpha", false,
     [](platform::LayerStack& layers) {
         platform::Bitmap veil = filledBitmap(60, 30, Qt::black);
         veil.fillAlpha(100);
         layers.add(veil);
     }},
};
INSTANTIATE_TEST_SUITE_P(Stacks, JpegWriterLayers, testing::ValuesIn(kStackCases),
                         [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

// An empty stack or canvas is refused like an empty picture.
TEST(JpegWriterStack, EmptyCanvasIsAnError)
{
    QTemporaryDir dir;
    platform::LayerStack layers;
    EXPECT_THROW(platform::WriteJpeg(layers, dir.filePath("none.jpg"), 300), platform::IOError);
    layers.add(platform::Bitmap());
    EXPECT_THROW(platform::WriteJpeg(layers, dir.filePath("none.jpg"), 300), platform::IOError);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.jpg")));
}

} // namespace

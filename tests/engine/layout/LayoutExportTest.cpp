/*
 * Exports a laid-out sheet and its single photo as JPEG files, then reads each file back two ways,
 * through the test JPEG probe and through Qt's image reader. Both readings must agree on encoding,
 * density and pixels. ReadBoth gathers the two readings and ExpectStandardJpeg holds the shared
 * expectations. The test builds a 600 dpi layout with a turned photo, a hand-moved copy and a
 * label strip before exporting.
 */
#include "LayoutTestSupport.h"
#include "support/JpegProbe.h"
#include "support/TestSupport.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;

namespace {

struct ReadBack {
    testsupport::JpegFacts facts;
    QImage viaQt;
    int qtDpiX = 0;
    int qtDpiY = 0;
};

ReadBack ReadBoth(const QString& path)
{
    ReadBack result;
    result.facts = testsupport::ProbeJpeg(path);
    result.viaQt = QImageReader(path).read();
    // Qt keeps density as dots per metre, so it is scaled to dots per inch: 23622 dpm × 0.0254 ≈
    // 599.999, which rounds to 600.
    result.qtDpiX = qRound(result.viaQt.dotsPerMeterX() * 0.0254);
    result.qtDpiY = qRound(result.viaQt.dotsPerMeterY() * 0.0254);
    return result;
}

void ExpectStandardJpeg(const ReadBack& file, const QImage& source, int dpi)
{
    // In a void helper, a failed ASSERT returns from this function only, so the remaining checks
    // are skipped for a file that cannot be decoded.
    ASSERT_TRUE(file.facts.readable) << file.facts.error.toStdString();
    ASSERT_FALSE(file.viaQt.isNull());
    EXPECT_TRUE(file.facts.progressive);
    EXPECT_TRUE(file.facts.qualityHundred);
    EXPECT_TRUE(file.facts.fullChroma);
    EXPECT_EQ(file.facts.storedColorSpace, JCS_YCbCr);
    EXPECT_EQ(file.facts.densityUnit, 1);
    EXPECT_EQ(file.facts.xDensity, dpi);
    EXPECT_EQ(file.facts.yDensity, dpi);
    EXPECT_EQ(file.qtDpiX, dpi);
    EXPECT_EQ(file.qtDpiY, dpi);
    // Pixels may differ by up to 2 from the source, allowing for JPEG rounding even at quality
    // 100.
    EXPECT_TRUE(testsupport::imagesNear(file.facts.pixels, source, 2));
    EXPECT_TRUE(testsupport::imagesNear(file.viaQt, source, 2));
}

// At 600 dpi the sheet file holds the sheet as shown (a copy moved by hand and
// the label strip included) and states 600 dpi; the photo file holds the
// upright photo, though the sheet shows it turned, and states 600 dpi too.
TEST(LayoutExport, SheetAndPhotoAreStandardFilesAtTheLayoutsResolution)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    const platform::Bitmap tall = layouttest::MakePhoto(826, 3800); // taller than the 152 mm band at 600 dpi
    module.SetIDIEBitmap(tall);
    module.SetLabelBoxEnabled(true);
    module.SetIDPath("/orders/Order#0007.jpg");
    module.SetBackgroundColor(0x00D0F0FF);
    module.SetDpi(600);
    // The 826 × 3800 photo sits on the sheet as a 3800 × 826 layer.
    ASSERT_EQ(module.Layers().layer(1).bitmap.size(), QSize(3800, 826)) << "laid out turned";
    module.Layers().layer(2).pos += QPoint(40, 30); // moved by hand in the view

    QTemporaryDir dir;
    const QString sheetPath = dir.filePath("Order#0007-sheet.jpg");
    const QString photoPath = dir.filePath("Order#0007.jpg");
    module.ExportMultiID(sheetPath);
    module.ExportID(photoPath);

    const platform::Bitmap shown = module.GetMultiIDBitmap();
    const platform::Layer& moved = module.Layers().layer(2);
    const platform::Layer& strip = module.Layers().layer(module.Layers().count() - 1);
    // These checks confirm that the moved copy and the label strip are in the shown sheet before
    // it is compared with the exported file.
    ASSERT_EQ(QColor(shown.pixel(moved.pos.x() + 3795, moved.pos.y() + 5)), layouttest::kMarkerColour);
    ASSERT_EQ(QColor(shown.pixel(strip.pos.x() + 2, strip.pos.y() + 2)), QColor(Qt::white));

    const ReadBack sheet = ReadBoth(sheetPath);
    EXPECT_EQ(sheet.viaQt.size(), shown.size());
    ExpectStandardJpeg(sheet, shown.toImage(), 600);

    const ReadBack photo = ReadBoth(photoPath);
    // The photo file keeps the upright size, not the turned size used on the sheet.
    EXPECT_EQ(photo.viaQt.size(), QSize(826, 3800));
    ExpectStandardJpeg(photo, tall.toImage(), 600);
}

} // namespace

#include "LayoutTestSupport.h"
#include "PdfProbe.h"

#include "platform/print/PrintBackend.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;

namespace {

// Prints through Qt's real print path into a PDF file that stands for a
// printer of the given name.
class LayoutPdfPrinting : public testing::Test {
protected:
    void usePdfPrinter(const QString& printerName)
    {
        previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>(pdfPath, printerName));
    }
    void TearDown() override
    {
        if (previous)
            platform::SetPrinter(std::move(previous));
    }

    QTemporaryDir dir;
    const QString pdfPath = dir.filePath("sheet.pdf");
    std::unique_ptr<platform::PrintBackend> previous;
    LayoutTestDatabase db;
    TLayoutModule module{db.database()};
};

// A landscape sheet on portrait A4 is turned a quarter counter-clockwise and
// centred at its natural size.
TEST_F(LayoutPdfPrinting, LandscapeSheetOnA4IsTurnedAndCentred)
{
    usePdfPrinter("PDF office");
    ApplyStandardLayout(module);
    module.SetBackgroundColor(0x0080FFFF); // light yellow, to find the sheet on the page
    module.SetPaperBandID(2);              // 163.83 x 102.02 mm
    module.UpdateAll();
    module.SetPrinterIndex(0);
    ASSERT_EQ(module.PaperList().value(module.PaperIndex()), "9=A4");
    module.Print();

    const QSizeF page = pdfprobe::PageSizePoints(pdfPath);
    EXPECT_NEAR(page.width(), 210 * pdfprobe::kPointsPerMM, 0.5);
    EXPECT_NEAR(page.height(), 297 * pdfprobe::kPointsPerMM, 0.5);

    const int dpi = 50;
    const double pxPerMM = dpi / 25.4;
    const QImage rendered = pdfprobe::Render(pdfPath, dpi);
    ASSERT_FALSE(rendered.isNull());
    const QRect sheet = pdfprobe::InkBox(rendered);
    const double sheetW = 1205 * 25.4 / 300, sheetH = 1935 * 25.4 / 300;
    EXPECT_NEAR(sheet.width(), sheetW * pxPerMM, 2);
    EXPECT_NEAR(sheet.height(), sheetH * pxPerMM, 2);
    EXPECT_NEAR(sheet.left(), (210 - sheetW) / 2 * pxPerMM, 2);
    EXPECT_NEAR(sheet.top(), (297 - sheetH) / 2 * pxPerMM, 2);
    // The copies' top edge is now on the left: the left-most copy lies at the
    // bottom, starting 6 mm from the sheet's left edge.
    const QRgb copy = rendered.pixel(sheet.left() + qRound(20 * pxPerMM), sheet.bottom() - qRound(20 * pxPerMM));
    EXPECT_LT(std::abs(qBlue(copy) - layouttest::kPhotoColour.blue()), 20);
    EXPECT_LT(std::abs(qRed(copy) - layouttest::kPhotoColour.red()), 20);
}

struct AutoSizeCase {
    const char* printer;
    int copies;
    double pageLengthMM;
};

// With "Auto size" the page is the sheet's length (at least 89 mm on the
// SL-D700) by the band's width, and the sheet is centred on it untouched.
TEST_F(LayoutPdfPrinting, AutoSizePageIsTheSheetsLengthByTheBand)
{
    const AutoSizeCase cases[] = {
        {"PDF SL-D700", 2, 89},                       // 47 mm sheet
        {"PDF SL-D700", 6, 124.9},                    // 1475 px = 124.88 mm
        {"PDF writer", 2, 47.0},                      // no minimum: 555 px = 46.99 mm
    };
    for (const AutoSizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " " + std::to_string(c.copies));
        usePdfPrinter(c.printer);
        ApplyStandardLayout(module);
        module.SetBackgroundColor(0x0080FFFF);
        module.SetNumOfIds(c.copies);
        module.SetPrinterIndex(0);
        const int autoSize = int(module.PaperList().indexOf("256=Auto size"));
        ASSERT_GE(autoSize, 0);
        if (module.PaperIndex() != autoSize)
            module.SetPaperIndex(autoSize);
        module.Print();

        const QSizeF page = pdfprobe::PageSizePoints(pdfPath);
        EXPECT_NEAR(page.width(), c.pageLengthMM * pdfprobe::kPointsPerMM, 0.5);
        EXPECT_NEAR(page.height(), 152 * pdfprobe::kPointsPerMM, 0.5);
        const int dpi = 100;
        const QRect sheet = pdfprobe::InkBox(pdfprobe::Render(pdfPath, dpi));
        const double sheetMM = module.Layers().layer(0).bitmap.width() * 25.4 / 300;
        EXPECT_NEAR(sheet.width(), sheetMM * dpi / 25.4, 2);
        EXPECT_NEAR(sheet.left(), (c.pageLengthMM - sheetMM) / 2 * dpi / 25.4, 2);
        platform::SetPrinter(std::move(previous));
    }
}

} // namespace

// Printing on a real CUPS queue: a private cupsd, started and stopped by the
// test, with a cups-pdf queue named like the SL-D700 roll printer.
#include "LayoutTestSupport.h"
#include "PdfProbe.h"

#include "platform/print/PrintBackend.h"
#include "support/PrivateCupsd.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;

namespace {

const QString kQueue = QStringLiteral("Vorlane-Test-SL-D700");
const QString kPpd = testsupport::kCupsPdfPpd;

using testsupport::CupsPdfOutputFolder;
using testsupport::PdfFiles;
using testsupport::PrivateCupsd;
using testsupport::RunTool;

// On a CUPS queue named like the SL-D700 the papers include "Auto size", which
// is preselected; the sheet comes out of cups-pdf as a page of the sheet's
// length, raised to 89 mm, by the band's width, with the sheet centred.
TEST(LayoutCupsPrinting, RollPrinterQueuePrintsOnAnAutoSizedPage)
{
    PrivateCupsd cupsd;
    const QString cannotRun = cupsd.start();
    if (!cannotRun.isEmpty())
        GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
    ASSERT_TRUE(QFileInfo::exists(kPpd)) << "printer-driver-cups-pdf is not installed (scripts/setup.sh)";
    const QString notAdded = cupsd.addCupsPdfQueue(kQueue);
    ASSERT_TRUE(notAdded.isEmpty()) << notAdded.toStdString();

    const QString outFolder = CupsPdfOutputFolder();
    const QSet<QString> before = PdfFiles(outFolder);
    auto previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>());
    struct Restore {
        std::unique_ptr<platform::PrintBackend>& previous;
        ~Restore() { platform::SetPrinter(std::move(previous)); }
    } restore{previous};

    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetBackgroundColor(0x0080FFFF);
    module.SetNumOfIds(2); // one column: 555 px = 47 mm at 300 dpi
    QStringList printers;
    module.LoadPrinters(printers);
    const int index = int(printers.indexOf(kQueue));
    ASSERT_GE(index, 0) << printers.join(", ").toStdString();
    module.SetPrinterIndex(index);
    ASSERT_GE(module.PaperIndex(), 0);
    EXPECT_EQ(module.PaperList().at(module.PaperIndex()), "256=Auto size");
    module.Print();

    ASSERT_TRUE(cupsd.waitForIdleQueue(kQueue, 60000)) << cupsd.errorLog().toStdString();
    QSet<QString> created = PdfFiles(outFolder) - before;
    ASSERT_EQ(created.size(), 1) << "in " << outFolder.toStdString() << "\n" << cupsd.errorLog().toStdString();
    const QString pdf = QDir(outFolder).filePath(*created.begin());
    const QSizeF page = pdfprobe::PageSizePoints(pdf);
    const QImage rendered = pdfprobe::Render(pdf, 100);
    QFile::remove(pdf);
    RunTool("lpadmin", {"-h", cupsd.socket(), "-x", kQueue});

    // cups-pdf writes the paper as it is fed: the band across, the sheet's
    // length along, with the landscape page turned onto it. Either way round,
    // the page is the band's width by the sheet's length raised to 89 mm.
    const bool bandAcross = page.width() > page.height();
    const QSizeF lengthByBand = bandAcross ? page.transposed() : page;
    EXPECT_NEAR(lengthByBand.width(), 89 * pdfprobe::kPointsPerMM, 1);
    EXPECT_NEAR(lengthByBand.height(), 152 * pdfprobe::kPointsPerMM, 1);
    const QRect ink = pdfprobe::InkBox(rendered);
    const QRect sheet = bandAcross ? QRect(ink.y(), ink.x(), ink.height(), ink.width()) : ink;
    const double pxPerMM = 100 / 25.4;
    const double sheetMM = 555 * 25.4 / 300;
    EXPECT_NEAR(sheet.width(), sheetMM * pxPerMM, 3) << "the sheet at its natural size";
    EXPECT_NEAR(sheet.height(), 152 * pxPerMM, 3) << "the sheet fills the band";
    EXPECT_NEAR(sheet.left(), (89 - sheetMM) / 2 * pxPerMM, 3) << "centred along the paper";
}

} // namespace

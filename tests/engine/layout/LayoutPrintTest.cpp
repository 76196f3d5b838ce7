#include "LayoutTestSupport.h"

#include "platform/print/PrintBackend.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;
using platform::FakePrintBackend;

namespace {

FakePrintBackend::FakePrinter Office()
{
    return {"Office Laser",
            {{{9, "A4"}, {210, 297}}, {{1, "Letter"}, {215.9, 279.4}}, {{256, "Custom size"}, {}}, {{70, "a5"}, {148, 210}}},
            9};
}

FakePrintBackend::FakePrinter Roll(const QString& name, bool acceptsCustom)
{
    FakePrintBackend::FakePrinter printer{name, {{{0x10000, "PR 6x8"}, {152, 203}}}, 0x10000};
    if (acceptsCustom)
        printer.papers.push_back({{256, "User"}, {}});
    return printer;
}

// Installs a fake printing system for the test and puts the real one back after it.
class LayoutPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<FakePrintBackend>(std::vector<FakePrintBackend::FakePrinter>{
            Office(), Roll("Shop SL-D700", true), Roll("Kiosk sl-d800 #2", true), Roll("Old SL-D700", false)});
        fake = backend.get();
        previous = platform::SetPrinter(std::move(backend));
        ApplyStandardLayout(module);
    }
    void TearDown() override { platform::SetPrinter(std::move(previous)); }

    FakePrintBackend* fake = nullptr;
    std::unique_ptr<platform::PrintBackend> previous;
    LayoutTestDatabase db;
    TLayoutModule module{db.database()};
};

// Papers are listed "identifier=name" sorted by name regardless of case, the
// custom paper named "Auto size"; it becomes the paper of the roll printers only.
TEST_F(LayoutPrinting, PaperListAndAutoSizeOnRollPrinters)
{
    QStringList printers;
    module.LoadPrinters(printers);
    EXPECT_EQ(printers, (QStringList{"Office Laser", "Shop SL-D700", "Kiosk sl-d800 #2", "Old SL-D700"}));

    module.SetPrinterIndex(0);
    EXPECT_EQ(module.PaperList(), (QStringList{"9=A4", "70=a5", "256=Auto size", "1=Letter"}));
    QStringList papers;
    module.LoadPapers(papers);
    EXPECT_EQ(papers, (QStringList{"A4", "a5", "Auto size", "Letter"}));
    EXPECT_EQ(module.PrinterIndex(), 0);
    EXPECT_EQ(module.PaperIndex(), 0);
    module.SetPaperIndex(3);
    EXPECT_EQ(fake->currentPaperId(), 1);
    EXPECT_EQ(module.PaperIndex(), 3);

    struct Case {
        int printer;
        int expectedPaperIndex;
    };
    for (const Case c : {Case{1, 0}, Case{2, 0}, Case{3, 0}}) {
        SCOPED_TRACE(c.printer);
        module.SetPrinterIndex(c.printer);
        EXPECT_EQ(module.PaperIndex(), c.expectedPaperIndex);
        EXPECT_EQ(fake->currentPaperId(), c.printer == 3 ? 0x10000 : 256);
        EXPECT_EQ(module.PaperList().first(), c.printer == 3 ? "65536=PR 6x8" : "256=Auto size");
    }
}

// A paper whose name holds "%" and a digit is listed as the printer names it
// and can be chosen.
TEST(LayoutPaperNames, PercentSignsInPaperNames)
{
    auto backend = std::make_unique<FakePrintBackend>(std::vector<FakePrintBackend::FakePrinter>{
        {"Photo printer", {{{42, "Borderless %1 photo"}, {89, 102}}, {{7, "100% %2"}, {100, 150}}}, 7}});
    FakePrintBackend* fake = backend.get();
    auto previous = platform::SetPrinter(std::move(backend));
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    module.SetPrinterIndex(0);
    EXPECT_EQ(module.PaperList(), (QStringList{"7=100% %2", "42=Borderless %1 photo"}));
    QStringList papers;
    module.LoadPapers(papers);
    EXPECT_EQ(papers, (QStringList{"100% %2", "Borderless %1 photo"}));
    EXPECT_NO_THROW(module.SetPaperIndex(1));
    EXPECT_EQ(fake->currentPaperId(), 42);
    EXPECT_EQ(module.PaperIndex(), 1);
    platform::SetPrinter(std::move(previous));
}

// The custom paper is landscape, as wide as the sheet is high and as long as
// the sheet, at least 89 mm on the SL-D700 and 60 mm on the SL-D800.
TEST_F(LayoutPrinting, CustomPaperHasTheRollPrintersShortestLength)
{
    struct Case {
        int printer;
        int lengthTenths;
    };
    for (const Case c : {Case{1, 890}, Case{2, 600}, Case{0, 500}}) {
        SCOPED_TRACE(c.printer);
        module.SetPrinterIndex(c.printer);
        module.SetCustomPaperSize(50, 102);
        EXPECT_EQ(fake->customWidthTenths, 1020);
        EXPECT_EQ(fake->customLengthTenths, c.lengthTenths);
        EXPECT_TRUE(fake->landscape);
        EXPECT_EQ(fake->currentPaperId(), 256);
    }
    EXPECT_THROW(module.SetCustomPaperSize(3276.8, 102), platform::RangeError);
    EXPECT_THROW(module.SetCustomPaperSize(50, 3300), platform::RangeError);
}

// With "Auto size" the printer gets a paper of the sheet's size and the sheet
// is printed as it is, at the layout's resolution, under the program's title.
TEST_F(LayoutPrinting, AutoSizePrintsOnAPaperOfTheSheetsSize)
{
    QGuiApplication::setApplicationDisplayName("Vorlane test");
    module.SetPrinterIndex(1);
    module.Print();
    ASSERT_EQ(fake->jobs.size(), 1u);
    const FakePrintBackend::PrintedJob& job = fake->jobs.front();
    EXPECT_EQ(job.picture.size(), QSize(1015, 1795));
    EXPECT_EQ(job.dpi, 300);
    EXPECT_EQ(job.title, "Vorlane test");
    EXPECT_EQ(fake->customWidthTenths, 1520);
    EXPECT_EQ(fake->customLengthTenths, 890); // 85.9 mm raised to the 89 mm minimum
}

// A sheet whose orientation differs from the page's is turned a quarter
// counter-clockwise; a square sheet counts as differing from a non-square page.
TEST_F(LayoutPrinting, SheetIsTurnedWhenOrientationsDiffer)
{
    struct Case {
        const char* name;
        std::function<void(TLayoutModule&)> shape;
        bool landscapePage;
        bool turned;
    };
    const Case cases[] = {
        {"landscape sheet, portrait page", [](TLayoutModule& m) { m.SetPaperBandID(2); }, false, true},
        {"landscape sheet, landscape page", [](TLayoutModule& m) { m.SetPaperBandID(2); }, true, false},
        {"portrait sheet, portrait page", [](TLayoutModule& m) { m.SetPaperBandID(1); }, false, false},
        {"square sheet, portrait page",
         [](TLayoutModule& m) {
             m.SetUoM(TUnitOfMeasure::uomPixel);
             m.SetNumOfIds(2);
             m.SetPaperMarginsLR((1795 - 413) / 2);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module.SetPrinterIndex(0);
        c.shape(module);
        module.UpdateAll();
        fake->landscape = c.landscapePage;
        const platform::Bitmap sheet = module.GetMultiIDBitmap();
        module.Print();
        ASSERT_FALSE(fake->jobs.empty());
        const QImage printed = fake->jobs.back().picture;
        if (!c.turned) {
            EXPECT_EQ(printed.size(), sheet.size());
            continue;
        }
        ASSERT_EQ(printed.size(), sheet.size().transposed());
        // Counter-clockwise, (x, y) goes to (y, width - 1 - x): the first copy's
        // top-left marker ends up near the bottom-left corner.
        const QPoint marker = module.Layers().layer(1).pos + QPoint(5, 5);
        ASSERT_EQ(QColor(sheet.pixel(marker.x(), marker.y())), layouttest::kMarkerColour);
        EXPECT_EQ(QColor(printed.pixel(marker.y(), sheet.width() - 1 - marker.x())), layouttest::kMarkerColour);
    }
}

// A sheet too long for a custom paper raises a range error before anything is printed.
TEST_F(LayoutPrinting, TooLongSheetIsRefusedBeforePrinting)
{
    module.SetIDIEBitmap(layouttest::MakePhoto(41, 53));
    module.SetDpi(30);
    module.SetNumOfIds(180); // 90 columns: about 3513 mm
    module.SetPrinterIndex(1);
    EXPECT_THROW(module.Print(), platform::RangeError);
    EXPECT_TRUE(fake->jobs.empty());
}

// Reading the printer or paper never raises: errors give -1.
TEST_F(LayoutPrinting, ErrorsOfThePrintingSystemReadAsMinusOne)
{
    module.SetPrinterIndex(0);
    fake->failCurrentIndex = true;
    EXPECT_EQ(module.PrinterIndex(), -1);
    module.EditPrintDeviceConf(nullptr);
    EXPECT_EQ(fake->propertiesShown, 1);
}

} // namespace

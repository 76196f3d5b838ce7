#include "LayoutTestSupport.h"
#include "support/TestSupport.h"

#include "engine/layout/Layout.Geometry.h"
#include "engine/layout/Layout.Papers.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/IniFile.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;
using layouttest::MakePhoto;

namespace {

struct ArrangementCase {
    const char* name;
    int bandId;
    int numOfIds;
    int maxRows;
    QSize sheet;                  // layer 0: sheet length x band
    std::vector<QPoint> copies;   // positions of the copy layers
    double paperLengthMM;
    bool fits;
    int events;                   // paper-length events raised by the arrangement
};

void PrintTo(const ArrangementCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutArrangement : public testing::TestWithParam<ArrangementCase> {};

// The arrangement of the copies: rows filling the band, columns, sheet length,
// paper length and result, for the worked examples and the limits.
TEST_P(LayoutArrangement, PlacesCopiesAndSizesTheSheet)
{
    const ArrangementCase& c = GetParam();
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    QStringList bands;
    module.GetBands(bands);
    module.Initialize(c.maxRows, c.numOfIds, 0);
    module.SetPaperBandID(c.bandId);
    std::vector<double> lengths;
    module.OnUpdateLayutPaperLenght = [&](double value) { lengths.push_back(value); };

    EXPECT_EQ(module.UpdateAll(), c.fits);

    platform::LayerStack& layers = module.Layers();
    EXPECT_EQ(layers.layer(0).bitmap.size(), c.sheet);
    ASSERT_EQ(layers.count(), int(c.copies.size()) + 1);
    for (size_t i = 0; i < c.copies.size(); ++i) {
        EXPECT_EQ(layers.layer(int(i) + 1).pos, c.copies[i]) << "copy " << i + 1;
        EXPECT_EQ(layers.layer(int(i) + 1).bitmap.size(), QSize(413, 531));
    }
    ASSERT_EQ(int(lengths.size()), c.events);
    if (c.events > 0) {
        EXPECT_NEAR(lengths[0], c.paperLengthMM, 1e-9);
        EXPECT_NEAR(module.PaperLength(), c.paperLengthMM, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LayoutArrangement,
    testing::Values(
        // B = 1795, A = 1653, r = 2, v = 591: the second row ends at B - 71.
        ArrangementCase{"band152_two_rows", 1, 4, 2, {1015, 1795},
                        {{71, 71}, {531, 71}, {71, 1193}, {531, 1193}}, 1015 * 25.4 / 300, true, 1},
        // B = 1205: the second row does not fit, so four columns in one row at the top margin.
        ArrangementCase{"band102_one_row", 2, 4, 2, {1935, 1205},
                        {{71, 71}, {531, 71}, {991, 71}, {1451, 71}}, 163.83, true, 1},
        ArrangementCase{"five_copies_three_columns", 1, 5, 2, {1475, 1795},
                        {{71, 71}, {531, 71}, {991, 71}, {71, 1193}, {531, 1193}}, 1475 * 25.4 / 300, true, 1},
        ArrangementCase{"max_rows_zero", 1, 4, 0, {555, 1795}, {}, 555 * 25.4 / 300, false, 1},
        // No copies: the sheet keeps its two side margins instead of 2*mLR - gap.
        ArrangementCase{"no_copies", 1, 0, 2, {142, 1795}, {}, 142 * 25.4 / 300, true, 1},
        ArrangementCase{"unknown_band", 99, 4, 2, {1, 1}, {}, 0, false, 0}),
    [](const testing::TestParamInfo<ArrangementCase>& info) { return std::string(info.param.name); });

// A photo taller than the band is laid out turned a quarter clockwise; the
// module's photo keeps its orientation, even when the arrangement fails half-way.
TEST(LayoutTurn, TallPhotoIsLaidOutTurnedAndStaysUpright)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    const platform::Bitmap tall = MakePhoto(413, 2000);
    module.SetIDIEBitmap(tall);
    ASSERT_TRUE(module.UpdateAll());

    const platform::Bitmap& copy = module.Layers().layer(1).bitmap;
    ASSERT_EQ(copy.size(), QSize(2000, 413));
    // Clockwise: the original's top-left corner is now the top-right one.
    EXPECT_EQ(QColor(copy.pixel(1995, 5)), layouttest::kMarkerColour);
    EXPECT_EQ(QColor(copy.pixel(5, 5)), layouttest::kPhotoColour);
    EXPECT_EQ(module.IDIEBitmap(), tall);

    QTemporaryDir dir;
    const QString brokenLogo = dir.filePath("logo.png");
    QFile file(brokenLogo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    module.SetLabelBoxEnabled(true);
    module.SetLabelBoxLogo(brokenLogo);
    EXPECT_THROW(module.UpdateAll(), platform::IOError);
    EXPECT_EQ(module.IDIEBitmap(), tall);
}

// Only the line mark-up draws: a 4-pixel grey outline inside each copy at 300 dpi.
TEST(LayoutMarkUp, OnlyLineDrawsAnOutline)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    const platform::Bitmap photo = module.IDIEBitmap();
    for (TPrintMarkUp markUp : {TPrintMarkUp::pmuNone, TPrintMarkUp::pmuStandard, TPrintMarkUp::pmuCross}) {
        module.SetPrintMarkUp(markUp);
        EXPECT_EQ(module.Layers().layer(4).bitmap, photo) << int(markUp);
    }
    module.SetPrintMarkUp(TPrintMarkUp::pmuLine);
    const platform::Bitmap& copy = module.Layers().layer(4).bitmap;
    const QColor grey(0x80, 0x80, 0x80);
    for (int inset = 0; inset < 4; ++inset) {
        EXPECT_EQ(QColor(copy.pixel(inset, 200)), grey) << inset;
        EXPECT_EQ(QColor(copy.pixel(412 - inset, 200)), grey) << inset;
        EXPECT_EQ(QColor(copy.pixel(200, inset)), grey) << inset;
        EXPECT_EQ(QColor(copy.pixel(200, 530 - inset)), grey) << inset;
    }
    EXPECT_EQ(QColor(copy.pixel(4, 200)), layouttest::kPhotoColour);
    EXPECT_EQ(QColor(copy.pixel(408, 200)), layouttest::kPhotoColour);
    EXPECT_EQ(module.IDIEBitmap(), photo);
}

// Which property writes arrange the sheet again (one paper-length event each)
// and which only store, refill or convert.
TEST(LayoutSetters, RearrangeOnlyWhereExpected)
{
    struct Case {
        const char* name;
        std::function<void(TLayoutModule&)> write;
        bool arranges;
    };
    const Case cases[] = {
        {"Dpi", [](TLayoutModule& m) { m.SetDpi(600); }, true},
        {"IDBleed", [](TLayoutModule& m) { m.SetIDBleed(1); }, true},
        {"MaxRows", [](TLayoutModule& m) { m.SetMaxRows(1); }, true},
        {"NumOfIds", [](TLayoutModule& m) { m.SetNumOfIds(2); }, true},
        {"PaperMarginsLR", [](TLayoutModule& m) { m.SetPaperMarginsLR(3); }, true},
        {"PaperMarginsTB", [](TLayoutModule& m) { m.SetPaperMarginsTB(3); }, true},
        {"PrintMarkUp", [](TLayoutModule& m) { m.SetPrintMarkUp(TPrintMarkUp::pmuLine); }, true},
        {"HorizGap", [](TLayoutModule& m) { m.SetHorizGap(2); }, true},
        {"PaperBandID", [](TLayoutModule& m) { m.SetPaperBandID(2); }, false},
        {"UoM", [](TLayoutModule& m) { m.SetUoM(TUnitOfMeasure::uomInch); }, false},
        {"BackgroundColor", [](TLayoutModule& m) { m.SetBackgroundColor(0x0000FF); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutTestDatabase db;
        TLayoutModule module(db.database());
        ApplyStandardLayout(module);
        const QSize sheetBefore = module.Layers().layer(0).bitmap.size();
        int events = 0;
        module.OnUpdateLayutPaperLenght = [&](double) { ++events; };
        c.write(module);
        EXPECT_EQ(events, c.arranges ? 1 : 0);
        if (!c.arranges) {
            EXPECT_EQ(module.Layers().layer(0).bitmap.size(), sheetBefore);
            EXPECT_EQ(module.Layers().count(), 5);
        }
    }
}

// The background colour ($BBGGRR) refills the sheet without moving the copies;
// a new band is used by the next arrangement.
TEST(LayoutSetters, BackgroundRefillsAndBandWaitsForTheNextArrangement)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetBackgroundColor(0x0000FF); // red
    EXPECT_EQ(QColor(module.Layers().layer(0).bitmap.pixel(0, 0)), QColor(Qt::red));
    module.SetPaperBandID(2);
    EXPECT_DOUBLE_EQ(module.PaperBandSize(), 102);
    EXPECT_EQ(module.Layers().layer(0).bitmap.height(), 1795);
    module.UpdateAll();
    EXPECT_EQ(module.Layers().layer(0).bitmap.height(), 1205);
    EXPECT_EQ(QColor(module.Layers().layer(0).bitmap.pixel(0, 0)), QColor(Qt::red));
}

// Unit changes convert bleed, paper length, margins and gap; to pixels they round.
TEST(LayoutUnits, ChangesConvertTheLengths)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetIDBleed(0.25);
    const auto lengths = [&] {
        return std::vector<double>{module.IDBleed(), module.PaperLength(), module.PaperMarginsTB(),
                                   module.PaperMarginsLR(), module.HorizGap()};
    };
    const std::vector<double> inMM = lengths();

    module.SetUoM(TUnitOfMeasure::uomInch);
    EXPECT_NEAR(module.PaperMarginsTB(), 6 / 25.4, 1e-12);
    EXPECT_NEAR(module.PaperLength(), 1015 / 300.0, 1e-12);
    module.SetUoM(TUnitOfMeasure::uomMM);
    for (size_t i = 0; i < inMM.size(); ++i)
        EXPECT_NEAR(lengths()[i], inMM[i], 1e-9) << i;

    module.SetUoM(TUnitOfMeasure::uomPixel);
    EXPECT_EQ(lengths(), (std::vector<double>{3, 1015, 71, 71, 47}));
    module.SetUoM(TUnitOfMeasure::uomPixel);
    EXPECT_EQ(lengths(), (std::vector<double>{3, 1015, 71, 71, 47}));
    module.SetUoM(TUnitOfMeasure::uomMM);
    EXPECT_NEAR(module.PaperMarginsTB(), 71 * 25.4 / 300, 1e-12);
    EXPECT_NEAR(module.HorizGap(), 47 * 25.4 / 300, 1e-12);

    const std::vector<double> before = lengths();
    module.SetUoM(OrdToEnum<TUnitOfMeasure>(7));
    EXPECT_EQ(EnumToOrd(module.UoM()), 7);
    EXPECT_EQ(lengths(), before);
}

// A length that cannot be expressed in pixels stops the change of unit before
// any length is converted.
TEST(LayoutUnits, FailedChangeConvertsNothing)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetUoM(TUnitOfMeasure::uomInch);
    EXPECT_THROW(module.SetHorizGap(1e12), platform::RangeError) << "stored, but no arrangement can use it";
    const double bleed = module.IDBleed(), length = module.PaperLength(), margin = module.PaperMarginsTB();
    EXPECT_THROW(module.SetUoM(TUnitOfMeasure::uomPixel), platform::RangeError);
    EXPECT_EQ(module.UoM(), TUnitOfMeasure::uomInch);
    EXPECT_EQ(module.IDBleed(), bleed);
    EXPECT_EQ(module.PaperLength(), length);
    EXPECT_EQ(module.PaperMarginsTB(), margin);
    EXPECT_EQ(module.HorizGap(), 1e12);
}

// Lengths whose pixels do not fit the sheet's integer geometry (a damaged
// stored layout, a mistyped value) are refused with a range error instead of
// wrapping round into a nonsense sheet.
TEST(LayoutUnits, LengthsBeyondThePixelRangeAreRefused)
{
    struct Case {
        const char* name;
        TUnitOfMeasure unit;
        std::function<void(TLayoutModule&)> write;
    };
    const Case cases[] = {
        {"margin_tb_mm", TUnitOfMeasure::uomMM, [](TLayoutModule& m) { m.SetPaperMarginsTB(1e12); }},
        {"margin_lr_mm", TUnitOfMeasure::uomMM, [](TLayoutModule& m) { m.SetPaperMarginsLR(1e12); }},
        {"gap_mm", TUnitOfMeasure::uomMM, [](TLayoutModule& m) { m.SetHorizGap(-1e12); }},
        {"margin_tb_px", TUnitOfMeasure::uomPixel, [](TLayoutModule& m) { m.SetPaperMarginsTB(1e12); }},
        {"margin_lr_px", TUnitOfMeasure::uomPixel, [](TLayoutModule& m) { m.SetPaperMarginsLR(3e9); }},
        // Fits an int, but the rows it spreads do not.
        {"negative_margin_tb_px", TUnitOfMeasure::uomPixel, [](TLayoutModule& m) { m.SetPaperMarginsTB(-2e9); }},
        {"gap_px", TUnitOfMeasure::uomPixel, [](TLayoutModule& m) { m.SetHorizGap(std::nan("")); }},
        {"band", TUnitOfMeasure::uomMM,
         [](TLayoutModule& m) {
             m.SetPaperBandSize(1e12);
             m.UpdateAll();
         }},
        {"dpi", TUnitOfMeasure::uomMM, [](TLayoutModule& m) { m.SetDpi(2000000000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutTestDatabase db;
        TLayoutModule module(db.database());
        ApplyStandardLayout(module);
        module.SetUoM(c.unit);
        EXPECT_THROW(c.write(module), platform::RangeError);
    }

    // Margins that fit an int but whose sum does not: simply no row fits.
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetUoM(TUnitOfMeasure::uomPixel);
    module.SetPaperMarginsTB(2e9);
    EXPECT_FALSE(module.UpdateAll());
    EXPECT_EQ(module.Layers().count(), 1);
}

// The largest borders and space: one row of the photo (turned where the
// arrangement turns it) between the top and bottom borders, and on the
// longest paper two photos side by side with the space between them and the
// side borders around them. Band 1795 and photo 413 x 531 are those of
// 152 mm and 35 x 45 mm at 300 dpi; the longest paper is 38701 pixels there.
TEST(LayoutRoom, PhotosNeedRoomOnTheBandAndTheLongestPaper)
{
    struct Case {
        const char* name;
        int band;
        QSize photo;
        double marginTB, marginLR, gap;
        bool room;
    };
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"usual", 1795, {413, 531}, 71, 71, 47, true},
        {"none", 1795, {413, 531}, 0, 0, 0, true},
        {"row exactly fills the band", 1795, {413, 531}, 632, 71, 47, true},
        {"row one pixel too high", 1795, {413, 531}, 633, 71, 47, false},
        {"999 mm", 1795, {413, 531}, 11799, 71, 47, false},
        {"photo larger than the band both ways", 500, {600, 700}, 0, 0, 0, false},
        {"turned photo fits", 500, {400, 600}, 50, 0, 0, true},
        {"turned photo does not", 500, {400, 600}, 51, 0, 0, false},
        {"side borders at the longest paper", 1795, {413, 531}, 71, 18937, 0, true},
        {"side borders beyond it", 1795, {413, 531}, 71, 18938, 0, false},
        {"space at the longest paper", 1795, {413, 531}, 71, 71, 37733, true},
        {"space beyond it", 1795, {413, 531}, 71, 71, 37734, false},
        {"huge", 1795, {413, 531}, 71, 1e12, 47, false},
        {"negative", 1795, {413, 531}, -1, 71, 47, false},
        {"no number", 1795, {413, 531}, 71, nan, 47, false},
        {"infinite", 1795, {413, 531}, 71, 71, inf, false},
    };
    const double longest = MMToPixels(kLongestCustomPaperMM, 300);
    ASSERT_EQ(longest, 38701);
    for (const Case& c : cases)
        EXPECT_EQ(LeavesRoomForPhotos(c.band, c.photo, c.marginTB, c.marginLR, c.gap, longest), c.room) << c.name;
}

// A sheet without copies is neither printed nor exported: the module says
// why, the printing area being too small or no photo being asked for, and
// writes no file.
TEST(LayoutRoom, EmptySheetIsNeitherPrintedNorExported)
{
    struct Case {
        const char* name;
        std::function<void(TLayoutModule&)> empty;
        QString told;
    };
    const Case cases[] = {
        {"borders", [](TLayoutModule& m) { m.SetPaperMarginsTB(60); }, "The printing area is too small. Please change layout settings."},
        {"no photos", [](TLayoutModule& m) { m.SetNumOfIds(0); }, "The sheet holds no photo. Please change the number of photos."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutTestDatabase db;
        TLayoutModule module(db.database());
        ApplyStandardLayout(module);
        ASSERT_EQ(module.Layers().count(), 5);
        c.empty(module);
        ASSERT_EQ(module.Layers().count(), 1);
        QTemporaryDir dir;
        const QString sheet = dir.filePath("sheet.jpg");
        for (const std::function<void()>& output :
             std::initializer_list<std::function<void()>>{[&] { module.Print(); }, [&] { module.ExportMultiID(sheet); }}) {
            try {
                output();
                ADD_FAILURE() << "an empty sheet went out";
            } catch (const EInformation& refused) {
                EXPECT_EQ(refused.message(), c.told);
            }
        }
        EXPECT_FALSE(QFile::exists(sheet));
    }
}

// In pixels a margin of 60 is 60 pixels and the paper length is the sheet width.
TEST(LayoutUnits, PixelLengthsAreTakenAsTheyAre)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetUoM(TUnitOfMeasure::uomPixel);
    module.SetPaperMarginsTB(60);
    module.SetPaperMarginsLR(60);
    EXPECT_EQ(module.Layers().layer(1).pos, QPoint(60, 60));
    EXPECT_EQ(module.PaperLength(), module.Layers().layer(0).bitmap.width());
    EXPECT_EQ(module.PaperLength(), 120 + 2 * 413 + 47);
}

class LayoutLabelStrip : public testing::Test {
protected:
    void SetUp() override { ApplyStandardLayout(module); }

    const platform::Bitmap& strip() { return module.Layers().layer(module.Layers().count() - 1).bitmap; }
    QPoint stripPos() { return module.Layers().layer(module.Layers().count() - 1).pos; }

    QTemporaryDir dir;
    LayoutTestDatabase db;
    TLayoutModule module{db.database()};
};

// The strip is the last layer, 10 mm high, across the middle of the band
// between the side margins; logo, small photo and text follow one another.
TEST_F(LayoutLabelStrip, LiesAcrossTheBandWithLogoPhotoAndText)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::green);
    const QString logoPath = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(logoPath));
    module.SetLabelBoxEnabled(true);
    module.SetLabelBoxPict(true);
    module.SetLabelBoxLogo(logoPath);
    module.SetIDPath("/pictures/Maria Rossi.jpg");
    ASSERT_TRUE(module.UpdateAll());

    ASSERT_EQ(module.Layers().count(), 6);
    EXPECT_EQ(strip().size(), QSize(1015 - 142, 118));
    EXPECT_EQ(stripPos(), QPoint(71, (1795 - 118) / 2));
    EXPECT_EQ(QColor(strip().pixel(100, 60)), QColor(Qt::green));   // logo: 236 px wide at 118 high
    EXPECT_EQ(QColor(strip().pixel(280, 60)), layouttest::kPhotoColour); // photo: 92 px after the logo
    int grey = 0;
    for (int y = 0; y < 118; ++y)
        for (int x = 340; x < strip().width(); ++x)
            grey += QColor(strip().pixel(x, y)) != QColor(Qt::white);
    EXPECT_GT(grey, 0) << "the picture's name is written after the photo";
}

// A missing logo is skipped; without copies the strip has no width and is left out.
TEST_F(LayoutLabelStrip, MissingLogoIsSkippedAndNoCopiesMeansNoStrip)
{
    module.SetLabelBoxEnabled(true);
    module.SetLabelBoxLogo(dir.filePath("missing.png"));
    ASSERT_TRUE(module.UpdateAll());
    EXPECT_EQ(module.Layers().count(), 6);
    EXPECT_EQ(QColor(strip().pixel(5, 60)), QColor(Qt::white));

    module.SetNumOfIds(0);
    EXPECT_EQ(module.Layers().count(), 1);
    EXPECT_EQ(module.Layers().layer(0).bitmap.width(), 142);
}

// The strip settings come from section "LayoutModule" of the settings the
// module is given at construction; without any it keeps the defaults.
TEST(LayoutSettings, LabelStripSettingsAreReadAtConstruction)
{
    QTemporaryDir dir;
    platform::IniFile ini(dir.filePath("settings.ini"));
    ini.writeBool("LayoutModule", "LabelBoxEnabled", true);
    ini.writeBool("LayoutModule", "LabelBoxPict", true);
    ini.writeString("LayoutModule", "LabelBoxLogo", "/logos/shop.png");
    QStringList sections;
    const SettingsSource source = [&](const SettingsTable& table) {
        for (const Setting& row : table)
            sections.append(row.section);
        ReadSettings(ini, table);
    };
    TLayoutModule module({}, nullptr, source);
    EXPECT_TRUE(module.LabelBoxEnabled());
    EXPECT_TRUE(module.LabelBoxPict());
    EXPECT_EQ(module.LabelBoxLogo(), "/logos/shop.png");
    EXPECT_EQ(sections, QStringList(3, QStringLiteral("LayoutModule")));

    TLayoutModule defaults;
    EXPECT_FALSE(defaults.LabelBoxEnabled());
    EXPECT_FALSE(defaults.LabelBoxPict());
    EXPECT_TRUE(defaults.LabelBoxLogo().isEmpty());
}

} // namespace

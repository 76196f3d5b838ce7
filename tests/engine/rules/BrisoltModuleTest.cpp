#include "support/DataHome.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"
#include "platform/views/LayerView.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <limits>
#include <gtest/gtest.h>

namespace {

// An empty rules database in a data folder of the test's own, and a module on it.
class BrisoltModuleRules : public testing::Test {
protected:
    void SetUp() override
    {
        CreateRulesDatabaseFile(ForceAppDataFolder() + "Vorlane.dat", TRulesDatabaseContent::rdcTablesOnly);
        module = std::make_unique<TBrisoltModule>();
    }

    void append(const QString& table, const QVariantMap& values) { module->DBConn().appendRow(table, values); }

    ScopedDataHome home;
    std::unique_ptr<TBrisoltModule> module;
};

// A row whose every column holds a value of its own.
QVariantMap fullRow()
{
    return {{"ID", 12},
            {"NameEN", "Passport"},
            {"BackgroundDescEN", "Light grey"},
            {"Width", 35.0},
            {"Height", 45.0},
            {"DpiResolution", 600},
            {"Type_ID", 3},
            {"UnitMeasure_ID", 1},
            {"FaceDetectionMethod", 1},
            {"TopMargin", 4.5},
            {"BottomMargin", 6.5},
            {"FacialArea", 17.25},
            {"HeadSize", 34.0},
            {"NumberOfPhotos", 6},
            {"PaperFinish_ID", 2},
            {"Price", 19.99},
            {"PhotoCorner_ID", 5},
            {"PhotoCornerWidth", 1.5},
            {"PhotoCornerHeight", 2.5},
            {"CheckFacialArea", true},
            {"FacialAreaFrom", 50.0},
            {"FacialAreaTo", 75.0},
            {"CheckEyeDistance", true},
            {"EyeDistanceFrom", 5.5},
            {"EyeDistanceTo", 7.5},
            {"RequirementsEN", "Neutral expression; mouth closed."},
            {"BlackAndWhite", false},
            {"CountryID", 9}};
}

} // namespace

// Every column reaches the field of its name; BlackAndWhite keeps the record's value.
TEST_F(BrisoltModuleRules, LoadIDInfoMapsColumnsByName)
{
    append("ID", fullRow());
    TIDInformation info;
    info.BlackAndWhite = true;
    ASSERT_TRUE(module->LoadIDInfo(12, info));

    TIDInformation expected;
    expected.ID = 12;
    expected.Name = "Passport";
    expected.BackgroundDesc = "Light grey";
    expected.Width = 35;
    expected.Height = 45;
    expected.DpiResolution = 600;
    expected.Type_ID = 3;
    expected.UnitMeasure_ID = TUnitOfMeasure::uomInch;
    expected.FaceDetectionMethod = TFaceDetectionMethod::fdmTrheePoint;
    expected.TopMargin = 4.5;
    expected.BottomMargin = 6.5;
    expected.FacialArea = 17.25;
    expected.HeadSize = 34;
    expected.NumberOfPhotos = 6;
    expected.PaperFinishID = 2;
    expected.Price = 199900; // 19.99 is 199899.99999... ten-thousandths: rounded, not truncated
    expected.PhotoCornerID = 5;
    expected.PhotoCornerWidth = 1.5;
    expected.PhotoCornerHeight = 2.5;
    expected.CheckFacialArea = true;
    expected.FacialAreaFrom = 50;
    expected.FacialAreaTo = 75;
    expected.CheckEyeDistance = true;
    expected.EyeDistanceFrom = 5.5;
    expected.EyeDistanceTo = 7.5;
    expected.Requirements = "Neutral expression; mouth closed.";
    expected.BlackAndWhite = true;
    expected.CountryID = 9;
    EXPECT_EQ(info, expected);
}

// Empty columns read as 0, false and the empty text.
TEST_F(BrisoltModuleRules, EmptyColumnsReadAsZero)
{
    append("ID", {{"ID", 1}});
    TIDInformation info;
    info.Name = "old";
    info.Width = 99;
    info.CheckFacialArea = true;
    info.Price = 5;
    ASSERT_TRUE(module->LoadIDInfo(1, info));
    TIDInformation expected;
    expected.ID = 1;
    EXPECT_EQ(info, expected);
}

// Without a row only the ID changes, to -1.
TEST_F(BrisoltModuleRules, MissingRuleGivesMinusOne)
{
    append("ID", fullRow());
    TIDInformation info;
    info.ID = 12;
    info.Name = "kept";
    info.HeadSize = 31;
    EXPECT_FALSE(module->LoadIDInfo(13, info));
    TIDInformation expected;
    expected.ID = -1;
    expected.Name = "kept";
    expected.HeadSize = 31;
    EXPECT_EQ(info, expected);
}

// A country's name; a rule whose country is missing shows an empty name.
TEST_F(BrisoltModuleRules, CountryName)
{
    const QString name = "Côte d'Ivoire \"CI\"; --";
    append("Countries", {{"ID", 3}, {"NameEN", name}});
    EXPECT_EQ(module->GetCountry(3), name);
    EXPECT_EQ(module->GetCountry(4), QString());
}

// The module's connection is one handle that others share: a change made through it is seen by all.
TEST_F(BrisoltModuleRules, ConnectionIsShared)
{
    const platform::Database shared = module->DBConn();
    EXPECT_TRUE(shared.isOpen());
    EXPECT_TRUE(shared == module->DBConn());
    shared.appendRow("Countries", {{"ID", 1}, {"NameEN", "Italy"}});
    EXPECT_EQ(module->GetCountry(1), "Italy");
    EXPECT_EQ(module->DatabaseName(), GetAppDataFolder() + "Vorlane.dat");
}

// A missing rules database is an error of the reading call, and is not created.
TEST(BrisoltModuleDatabase, MissingDatabaseRaisesAndIsNotCreated)
{
    ScopedDataHome home;
    TBrisoltModule module;
    TIDInformation info;
    info.Name = "kept";
    EXPECT_THROW(module.LoadIDInfo(1, info), platform::DatabaseError);
    EXPECT_THROW(module.GetCountry(1), platform::DatabaseError);
    EXPECT_EQ(info.Name, "kept");
    EXPECT_FALSE(QFile::exists(module.DatabaseName()));
}

// A damaged rules database (not a database file, a database without the rules
// tables, a file cut short) is named with what to do about it, not with the
// database library's bare words.
TEST(BrisoltModuleDatabase, DamagedDatabaseIsNamedWithWhatToDo)
{
    ScopedDataHome home;
    const QString path = ForceAppDataFolder() + "Vorlane.dat";
    const QString whole = GetAppDataFolder() + "whole.dat";
    CreateRulesDatabaseFile(whole, TRulesDatabaseContent::rdcStarterRules);
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray wholeBytes = wholeFile.readAll();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a database", QByteArray(8192, 'x')},
        {"no rules tables", QByteArray()},
        {"cut short", wholeBytes.left(wholeBytes.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        TBrisoltModule module;
        TIDInformation info;
        try {
            module.LoadIDInfo(1, info);
            ADD_FAILURE() << "the damaged database was read";
        } catch (const platform::DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("damaged")) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("backup")) << error.message().toStdString();
        }
    }
}

// A rules table that lacks a column raises and leaves the record as it was.
TEST(BrisoltModuleDatabase, MissingColumnRaises)
{
    ScopedDataHome home;
    const QString path = ForceAppDataFolder() + "Vorlane.dat";
    CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
    {
        const platform::Database db = platform::Database::Open(path);
        db.exec("DROP TABLE ID");
        db.exec("CREATE TABLE ID (ID INTEGER PRIMARY KEY, NameEN TEXT)");
        db.exec("INSERT INTO ID VALUES (1, 'Short')");
    }
    TBrisoltModule module;
    TIDInformation info;
    EXPECT_THROW(module.LoadIDInfo(1, info), platform::DatabaseError);
    EXPECT_EQ(info, TIDInformation());
}

// A price the money type cannot hold (the column admits its own upper bound,
// which is 2^63 ten-thousandths once held as a double) raises instead of
// wrapping round; the caller's record stays as it was.
TEST_F(BrisoltModuleRules, PriceBeyondTheMoneyRangeRaises)
{
    const struct {
        double price;
        bool fits;
        TCurrency expected;
    } cases[] = {
        {922337203685477.5807, false, 0},
        {-922337203685477.5808, true, std::numeric_limits<TCurrency>::min()},
        {12345678.9, true, 123456789000LL},
    };
    int id = 0;
    for (const auto& c : cases) {
        append("ID", {{"ID", ++id}, {"Price", c.price}});
        TIDInformation info;
        info.Name = "kept";
        if (c.fits) {
            ASSERT_TRUE(module->LoadIDInfo(id, info)) << c.price;
            EXPECT_EQ(info.Price, c.expected) << c.price;
        } else {
            EXPECT_THROW(module->LoadIDInfo(id, info), platform::DatabaseError) << c.price;
            EXPECT_EQ(info.Name, "kept");
        }
    }
}

struct CanvasCase {
    TUnitOfMeasure unit;
    double width, height;
    int dpi;
    QSize expected;
};

// Millimetres and inches at the rule's resolution, pixels rounded halves to even, an unknown unit 0 x 0.
TEST(BrisoltModuleCanvas, PixelSizeOfTheRule)
{
    const CanvasCase cases[] = {
        {TUnitOfMeasure::uomMM, 35, 45, 300, {413, 531}},
        {TUnitOfMeasure::uomInch, 2, 2, 300, {600, 600}},
        {TUnitOfMeasure::uomPixel, 413.5, 531, 300, {414, 531}},
        {TUnitOfMeasure::uomPixel, 412.5, 530.5, 72, {412, 530}},
        {OrdToEnum<TUnitOfMeasure>(3), 35, 45, 300, {0, 0}},
    };
    for (const CanvasCase& c : cases) {
        TIDInformation info;
        info.UnitMeasure_ID = c.unit;
        info.Width = c.width;
        info.Height = c.height;
        info.DpiResolution = c.dpi;
        EXPECT_EQ(IDCardPixelSize(info), c.expected) << c.width << " x " << c.height;
    }
}

// A size no picture can have raises a range error instead of reaching an integer conversion.
TEST(BrisoltModuleCanvas, SizeBeyondTheIntegerRangeRaises)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        TUnitOfMeasure unit;
        double width, height;
    } cases[] = {
        {TUnitOfMeasure::uomMM, 1e12, 45},
        {TUnitOfMeasure::uomMM, 35, -inf},
        {TUnitOfMeasure::uomInch, 2, 1e9},
        {TUnitOfMeasure::uomPixel, 3e9, 531},
        {TUnitOfMeasure::uomPixel, 413, inf},
    };
    for (const auto& c : cases) {
        TIDInformation info;
        info.UnitMeasure_ID = c.unit;
        info.Width = c.width;
        info.Height = c.height;
        info.DpiResolution = 300;
        EXPECT_THROW(IDCardPixelSize(info), platform::RangeError) << c.width << " x " << c.height;
    }
}

// A stored rule with a negative side or resolution gives no photo size at
// all: a range error that names the rule, instead of a negative size that
// later empties the canvas.
TEST(BrisoltModuleCanvas, NegativeRuleSizeRaisesNamingTheRule)
{
    const struct {
        TUnitOfMeasure unit;
        double width, height;
        int dpi;
    } cases[] = {
        {TUnitOfMeasure::uomMM, -35, 45, 300},
        {TUnitOfMeasure::uomMM, 35, -45, 300},
        {TUnitOfMeasure::uomInch, 2, 2, -300},
        {TUnitOfMeasure::uomPixel, -413, 531, 300},
    };
    for (const auto& c : cases) {
        TIDInformation info;
        info.Name = "Passport %1";
        info.UnitMeasure_ID = c.unit;
        info.Width = c.width;
        info.Height = c.height;
        info.DpiResolution = c.dpi;
        try {
            const QSize size = IDCardPixelSize(info);
            ADD_FAILURE() << "no error but " << size.width() << " x " << size.height();
        } catch (const platform::RangeError& error) {
            EXPECT_TRUE(error.message().contains("Passport %1")) << error.message().toStdString();
        }
    }
}

// The photo canvas is emptied to one white layer of the photo's size, and the
// view shows it.
TEST(BrisoltModuleCanvas, PrepareIDCardBackground)
{
    platform::LayerView view;
    view.resize(200, 200);
    TBrisoltModule module;
    module.SetIDCardIEview(&view);
    TIDInformation info;
    info.Width = 35;
    info.Height = 45;
    info.DpiResolution = 300;
    module.SetIDInfo(info);
    module.PrepareIDCardBackground();
    module.PrepareIDCardBackground();

    ASSERT_EQ(view.layers().count(), 1);
    const platform::Bitmap& canvas = view.layers().layer(0).bitmap;
    EXPECT_EQ(canvas.size(), QSize(413, 531));
    EXPECT_EQ(canvas.pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(canvas.pixel(412, 530), QColor(Qt::white).rgb());
    EXPECT_LT(view.zoom(), 1.0); // fitted to the 200-pixel window
}

// A rules table replaced by an endless recursive view is refused when the
// database is opened; the rule is never read and nothing hangs.
TEST(BrisoltModuleDatabase, RulesTableReplacedByAViewIsRefused)
{
    ScopedDataHome home;
    const QString path = ForceAppDataFolder() + "Vorlane.dat";
    CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
    {
        const platform::Database db = platform::Database::Open(path);
        db.exec("DROP TABLE ID");
        db.exec("CREATE VIEW ID AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
                "SELECT x AS ID, 'Loop' AS NameEN FROM r");
    }
    TBrisoltModule module;
    TIDInformation info;
    EXPECT_THROW(module.LoadIDInfo(1, info), platform::DatabaseError);
    EXPECT_EQ(info, TIDInformation());
}

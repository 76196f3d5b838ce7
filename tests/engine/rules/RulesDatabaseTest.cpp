#include "support/DataHome.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A fresh database file with the tables only, opened for the test.
class RulesDatabase : public testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("rules.dat");
        CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
        db = platform::Database::Open(path);
    }

    QTemporaryDir dir;
    QString path;
    platform::Database db;
};

} // namespace

// The tables and their columns, in order, as the readers and the catalog merge expect them.
TEST_F(RulesDatabase, TablesAndColumnsInOrder)
{
    EXPECT_EQ(db.columns("Countries"), QStringList({"ID", "NameEN", "NameIT"}));
    EXPECT_EQ(db.columns("IDType"), QStringList({"ID", "NameEN", "NameIT", "Picture"}));
    EXPECT_EQ(db.columns("PaperBand"), QStringList({"ID", "Size", "Enabled"}));
    EXPECT_EQ(db.columns("IDLayout"),
              QStringList({"ID", "Name", "UoM", "BgColor", "Bleed", "NumPhotos", "PrintMarkUp", "BandID", "PgBordersTB",
                           "PgBordersLR", "HorizIDSpace", "MaxRows"}));
    EXPECT_EQ(db.columns("ID"),
              QStringList({"ID",
                           "NameEN",
                           "BackgroundDescEN",
                           "Width",
                           "Height",
                           "DpiResolution",
                           "Type_ID",
                           "UnitMeasure_ID",
                           "FaceDetectionMethod",
                           "TopMargin",
                           "BottomMargin",
                           "FacialArea",
                           "HeadSize",
                           "NumberOfPhotos",
                           "PaperFinish_ID",
                           "Price",
                           "PhotoCorner_ID",
                           "PhotoCornerWidth",
                           "PhotoCornerHeight",
                           "CheckFacialArea",
                           "FacialAreaFrom",
                           "FacialAreaTo",
                           "CheckEyeDistance",
                           "EyeDistanceFrom",
                           "EyeDistanceTo",
                           "RequirementsEN",
                           "BlackAndWhite",
                           "CountryID"}));
}

struct TypeCase {
    const char* table;
    const char* column;
    QVariant value;
    bool accepted;
};

// Each column takes what its type can hold and refuses the rest, as the narrow types do.
TEST_F(RulesDatabase, ColumnTypesRefuseValuesOutOfRange)
{
    const TypeCase cases[] = {
        {"ID", "Type_ID", 0, true},
        {"ID", "Type_ID", 255, true},
        {"ID", "Type_ID", 256, false},
        {"ID", "Type_ID", -1, false},
        {"ID", "PhotoCorner_ID", 300, false},
        {"ID", "DpiResolution", 32767, true},
        {"ID", "DpiResolution", -32768, true},
        {"ID", "DpiResolution", 32768, false},
        {"ID", "CountryID", -32769, false},
        {"ID", "NumberOfPhotos", 2.5, false},
        {"ID", "DpiResolution", "three hundred", false},
        {"ID", "CheckFacialArea", true, true},
        {"ID", "CheckFacialArea", 2, false},
        {"ID", "CheckFacialArea", QVariant(QMetaType(QMetaType::Bool)), false},
        {"ID", "BlackAndWhite", -1, false},
        {"ID", "Width", 35.5, true},
        {"ID", "Width", "wide", false},
        {"ID", "Price", 12.3456, true},
        {"ID", "NameEN", QString(255, u'x'), true},
        {"ID", "NameEN", QString(256, u'x'), false},
        {"ID", "RequirementsEN", QString(5000, u'x'), true},
        {"Countries", "NameEN", QString(150, u'é'), true},
        {"Countries", "NameEN", QString(151, u'é'), false},
        {"IDType", "NameIT", QString(255, u'x'), true},
        {"IDType", "NameIT", QString(256, u'x'), false},
        {"IDLayout", "BgColor", qint64(2147483647), true},
        {"IDLayout", "BgColor", qint64(2147483648), false},
        {"IDLayout", "MaxRows", qint64(-2147483649), false},
        {"PaperBand", "Enabled", 1, true},
        {"PaperBand", "Enabled", 5, false},
    };
    for (const TypeCase& c : cases) {
        const qint32 id = db.nextId(c.table);
        const QVariantMap row{{"ID", id}, {c.column, c.value}};
        if (c.accepted)
            EXPECT_NO_THROW(db.appendRow(c.table, row)) << c.table << "." << c.column << " " << c.value.toString().left(20).toStdString();
        else
            EXPECT_THROW(db.appendRow(c.table, row), platform::DatabaseError)
                << c.table << "." << c.column << " " << c.value.toString().left(20).toStdString();
    }
    // A change is held to the same limits as an append.
    db.appendRow("ID", {{"ID", 1000}, {"Type_ID", 1}});
    EXPECT_THROW(db.updateRow("ID", 1000, {{"Type_ID", 256}}), platform::DatabaseError);
}

// The first row of an empty table gets ID 1; later rows MAX(ID) + 1, gaps kept.
TEST_F(RulesDatabase, NewIdentifiers)
{
    for (const char* table : {"ID", "IDLayout", "Countries"})
        EXPECT_EQ(db.nextId(table), 1) << table;
    db.appendRow("IDLayout", {{"ID", db.nextId("IDLayout")}, {"Name", "first"}});
    db.appendRow("IDLayout", {{"ID", 7}, {"Name", "seventh"}});
    EXPECT_EQ(db.nextId("IDLayout"), 8);
}

// Changes and deletions touch exactly the row with that ID; a vanished row is reported.
TEST_F(RulesDatabase, RowsAreChangedAndDeletedByIdOnly)
{
    for (int id : {1, 2, 3})
        db.appendRow("IDLayout", {{"ID", id}, {"Name", QString("layout %1").arg(id)}, {"NumPhotos", 4}});
    db.updateRow("IDLayout", 2, {{"NumPhotos", 8}, {"Name", "two"}});
    db.deleteRow("IDLayout", 3);

    QStringList rows;
    for (const platform::Row& row : db.query("SELECT ID, Name, NumPhotos FROM IDLayout ORDER BY ID"))
        rows.append(QString("%1 %2 %3").arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString()));
    EXPECT_EQ(rows, QStringList({"1 layout 1 4", "2 two 8"}));

    EXPECT_THROW(db.updateRow("IDLayout", 3, {{"NumPhotos", 1}}), platform::DatabaseError);
    EXPECT_THROW(db.updateRow("IDLayout", 3, {}), platform::DatabaseError);
    EXPECT_THROW(db.deleteRow("IDLayout", 3), platform::DatabaseError);
    EXPECT_THROW(db.appendRow("IDLayout", {{"ID", 1}}), platform::DatabaseError) << "duplicate key";
}

// Names come from the database itself: a column or table it lacks is an error, never SQL.
TEST_F(RulesDatabase, UnknownTablesAndColumnsAreRefused)
{
    EXPECT_THROW(db.appendRow("ID", {{"ID", 1}, {"NameDE", "x"}}), platform::DatabaseError);
    EXPECT_THROW(db.appendRow("ID", {{"ID", 1}, {"NameEN) VALUES (1, 'x'); DROP TABLE ID; --", "x"}}),
                 platform::DatabaseError);
    EXPECT_THROW(db.nextId("ID; DROP TABLE ID"), platform::DatabaseError);
    EXPECT_THROW(db.deleteRow("Nothing", 1), platform::DatabaseError);
    EXPECT_TRUE(db.tables().contains("ID"));
    // Column names are matched without regard to case, as SQL does.
    EXPECT_NO_THROW(db.appendRow("id", {{"id", 1}, {"nameen", "lower"}}));
}

// A name holding quotes, brackets and SQL is stored and read back verbatim.
TEST_F(RulesDatabase, QuotesAndSqlInValuesRoundTrip)
{
    const QString name = "O'Brien \"quoted\" [x]; DROP TABLE ID; -- ' OR '1'='1";
    db.appendRow("Countries", {{"ID", 1}, {"NameEN", name}});
    const auto row = db.queryFirst("SELECT NameEN FROM Countries WHERE (ID = :CountryID)", {1});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at(0).toString(), name);
    EXPECT_EQ(db.tables().size(), 5);
}

// The statements of the program run as written, [Size] and Id included.
TEST_F(RulesDatabase, StatementsRunAsWritten)
{
    db.appendRow("PaperBand", {{"ID", 2}, {"Size", 127.0}, {"Enabled", false}});
    auto row = db.queryFirst("SELECT [Size] FROM PaperBand WHERE (Id = :CurrentID)", {2});
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->at(0).toDouble(), 127.0);
    row = db.queryFirst("SELECT MAX(Id) AS Id FROM ID");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->at(0).isNull());
    // A band that is not enabled is listed like the others.
    row = db.queryFirst("SELECT * FROM PaperBand");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("Enabled").toInt(), 0);
}

// Building never replaces an existing file and leaves nothing half-built behind.
TEST(RulesDatabaseFile, NeverReplacesAndLeavesNoTemporaryFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CatalogUpdate.dat");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    EXPECT_THROW(CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly), platform::DatabaseError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"CatalogUpdate.dat"}));

    // A folder that does not exist: an error, and nothing appears.
    const QString nowhere = dir.filePath("missing/Vorlane.dat");
    EXPECT_THROW(CreateRulesDatabaseFile(nowhere, TRulesDatabaseContent::rdcStarterRules), platform::Exception);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A fresh data folder gets the starter rules once; an existing database is never touched.
TEST(RulesDatabaseFile, InstallsStarterRulesOnlyWhenMissing)
{
    ScopedDataHome home;
    EXPECT_FALSE(QFile::exists(RulesDatabasePath()));
    EXPECT_TRUE(InstallDefaultRulesDatabase());
    ASSERT_TRUE(QFile::exists(RulesDatabasePath()));
    EXPECT_EQ(QDir(GetAppDataFolder()).entryList(QDir::Files), QStringList({"Vorlane.dat"}));

    platform::Database::Open(RulesDatabasePath()).updateRow("Countries", 1, {{"NameEN", "Changed by the user"}});
    EXPECT_FALSE(InstallDefaultRulesDatabase());
    const auto row = platform::Database::Open(RulesDatabasePath()).queryFirst("SELECT NameEN FROM Countries WHERE ID = ?", {1});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at(0).toString(), "Changed by the user");
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countriesIn(const QString& path)
{
    const auto row = platform::Database::Open(path).queryFirst("SELECT COUNT(*) FROM Countries");
    return row ? row->at(0).toInt() : -1;
}

} // namespace

// A first start copies the ready-built database when it is there and whole as
// far as a SQLite file shows it; a missing, cut-short or foreign file leaves
// the starter rules built from the scripts instead.
TEST(RulesDatabaseFile, FirstStartCopiesTheReadyBuiltFileOrBuildsFromTheScripts)
{
    QTemporaryDir shipped;
    // Tables only, so that a copy shows by having no countries.
    const QString tablesOnly = shipped.filePath("tables-only.dat");
    CreateRulesDatabaseFile(tablesOnly, TRulesDatabaseContent::rdcTablesOnly);
    const QByteArray whole = fileBytes(tablesOnly);
    ASSERT_FALSE(whole.isEmpty());

    struct Case {
        const char* name;
        std::optional<QByteArray> readyBuilt; // none: no such file
        bool copied;
    };
    const Case cases[] = {
        {"whole file", whole, true},
        {"missing", std::nullopt, false},
        {"cut short", whole.left(whole.size() - 100), false},
        {"header only", whole.left(100), false},
        {"not a database", QByteArray("SQLite format 3 is what this text says"), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataHome home;
        const QString readyBuilt = shipped.filePath(QString("ready-%1.dat").arg(c.name));
        if (c.readyBuilt) {
            QFile file(readyBuilt);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.readyBuilt);
        }
        ASSERT_TRUE(InstallDefaultRulesDatabase(readyBuilt));
        if (c.copied) {
            EXPECT_EQ(fileBytes(RulesDatabasePath()), whole);
            EXPECT_EQ(countriesIn(RulesDatabasePath()), 0);
        } else {
            EXPECT_GT(countriesIn(RulesDatabasePath()), 0);
        }
        EXPECT_EQ(QFile::permissions(RulesDatabasePath()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(QDir(GetAppDataFolder()).entryList(QDir::Files), QStringList({"Vorlane.dat"}));
    }
}

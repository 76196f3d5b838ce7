// The catalog merge: which catalog rows are new, the identifiers they get,
// the log, and that a failure or a kill leaves the rules database as it was.
#include "app/update/Update.Merge.h"
#include "app/update/Update.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"
#include "support/DataHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <cstdio>

namespace {

using platform::Database;

const char* const kTables[] = {"Countries", "IDType", "ID", "IDLayout"};

// An empty script opens nothing, so a case whose rules setup is "" leaves that database as SetUp
// made it.
void run(const QString& path, const QString& script)
{
    if (!script.isEmpty())
        Database::Open(path).execScript(script);
}

// Every row of the four merged tables, one text per row ("table: a|b|c").
QStringList dump(const QString& path)
{
    // Rows come table by table in kTables order, then by ID, so two dumps are equal only when
    // every row of the four tables is; a NULL shows as "null" because QVariant would give empty
    // text, the same as ''.
    QStringList rows;
    const Database database = Database::Open(path);
    for (const char* table : kTables)
        for (const platform::Row& row : database.query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)))) {
            QStringList values;
            for (int i = 0; i < row.size(); ++i)
                values << (row.at(i).isNull() ? QStringLiteral("null") : row.at(i).toString());
            rows << QLatin1String(table) + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
    return rows;
}

QStringList column(const QString& path, const QString& sql)
{
    QStringList values;
    for (const platform::Row& row : Database::Open(path).query(sql))
        values << (row.at(0).isNull() ? QStringLiteral("null") : row.at(0).toString());
    return values;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test gets its own data home; SetUp creates both the rules database and the catalog with
// empty tables, so a catalog is present unless a test removes it.
class UpdateMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // File names are appended to m_data directly, so it has to end with a separator.
        m_data = ForceAppDataFolder();
        CreateRulesDatabaseFile(rules(), TRulesDatabaseContent::rdcTablesOnly);
        CreateRulesDatabaseFile(catalog(), TRulesDatabaseContent::rdcTablesOnly);
    }
    QString rules() const { return m_data + QStringLiteral("Vorlane.dat"); }
    // The catalog file at this path is what makes CheckDB merge; a successful merge deletes it.
    QString catalog() const { return m_data + QStringLiteral("CatalogUpdate.dat"); }
    QString log() const { return readText(m_data + QStringLiteral("VorlaneUpdate.log")); }

    ScopedDataHome m_home;
    QString m_data;
};

// One row-driven case: both scripts run before the merge, then the first column of query must
// equal expected exactly and in order, each logged text must be a whole log line, and no notLogged
// text may appear in the log.
struct MergeCase {
    const char* name;
    const char* rules;   // SQL run on the rules database first
    const char* catalog; // SQL run on the catalog
    const char* query;   // asked of the rules database after the merge
    QStringList expected;
    QStringList logged;    // lines the log must hold
    QStringList notLogged; // texts it must not hold
};

void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

class UpdateMergeCaseTest : public UpdateMergeTest, public ::testing::WithParamInterface<MergeCase> {};

// Each case merges a small catalog and checks the rows and the log.
TEST_P(UpdateMergeCaseTest, MergesAsExpected)
{
    const MergeCase& c = GetParam();
    run(rules(), QString::fromUtf8(c.rules));
    run(catalog(), QString::fromUtf8(c.catalog));

    // The module is built after both scripts ran, and CheckDB merges because the catalog exists.
    TUpdateModule module;
    module.CheckDB();

    EXPECT_EQ(column(rules(), QString::fromUtf8(c.query)), c.expected);
    const QString text = log();
    // Wrapping a text in " : " and CR LF makes it match only a complete log line, not the start or
    // end of a longer one.
    for (const QString& line : c.logged)
        EXPECT_TRUE(text.contains(QStringLiteral(" : ") + line + QStringLiteral("\r\n"))) << qPrintable(line) << "\n" << qPrintable(text);
    // notLogged texts are plain substrings: "Added" in the first case forbids any added row of any
    // kind.
    for (const QString& part : c.notLogged)
        EXPECT_FALSE(text.contains(part)) << qPrintable(part);
    EXPECT_FALSE(QFile::exists(catalog()));
}

// Worked numbers: countries match by ID (Canada and Kanada share 1, nothing added); rules match by
// country and exact name, so "passport" is new and gets 6, one past the largest 5, its Width
// reading back as 40.0; layouts match by Name, Strip getting 4 after 3; new rules after 7 become 8
// and 9 in catalog order; a rule whose country ID names another country here is skipped; repeated
// rows, NULL ones too, go in once though the log counts all 4.
const MergeCase kMergeCases[] = {
    {"CountryKnownUnderAnotherNameAddsNothing",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Kanada');",
     "SELECT ID || ' ' || NameEN FROM Countries",
     {"1 Canada"},
     {"Found 1 new countries"},
     {"Added"}},
    {"RuleWithSameCountryAndNameIsSkippedEvenWithOtherNumbers",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');"
     "INSERT INTO ID (ID, NameEN, Width, CountryID) VALUES (5, 'Passport', 50, 1);",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');"
     "INSERT INTO ID (ID, NameEN, Width, CountryID) VALUES (1, 'Passport', 35, 1);"
     "INSERT INTO ID (ID, NameEN, Width, CountryID) VALUES (2, 'passport', 40, 1);",
     "SELECT ID || ' ' || NameEN || ' ' || Width FROM ID ORDER BY ID",
     {"5 Passport 50.0", "6 passport 40.0"},
     {"Found 2 new templates", "Added passport template"},
     {"Added Passport template"}},
    {"NewRulesGetConsecutiveIdsAfterTheLargest",
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (7, 'Visa', 1);",
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (1, 'Passport', 1);"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (2, 'Identity card', 1);",
     "SELECT ID || ' ' || NameEN FROM ID ORDER BY ID",
     {"7 Visa", "8 Passport", "9 Identity card"},
     {"Added Passport template", "Added Identity card template"},
     {}},
    {"LayoutNamedLikeAnExistingOneIsSkipped",
     "INSERT INTO IDLayout (ID, Name, NumPhotos) VALUES (3, '10x15 sheet', 4);",
     "INSERT INTO IDLayout (ID, Name, NumPhotos) VALUES (1, '10x15 sheet', 6);"
     "INSERT INTO IDLayout (ID, Name, NumPhotos, BandID) VALUES (2, 'Strip', 2, 5);",
     "SELECT ID || ' ' || Name || ' ' || NumPhotos || ' ' || ifnull(BandID, '-') FROM IDLayout ORDER BY ID",
     {"3 10x15 sheet 4 -", "4 Strip 2 5"},
     {"Found 2 new layouts", "Added Strip layout"},
     {"Added 10x15 sheet layout"}},
    {"NewCountryAndTypeKeepTheirIdsAndRulesKeepTheirReferences",
     "",
     "INSERT INTO Countries (ID, NameEN) VALUES (9, 'Peru');"
     "INSERT INTO IDType (ID, NameEN) VALUES (4, 'Residence permit');"
     "INSERT INTO ID (ID, NameEN, CountryID, Type_ID) VALUES (3, 'Permit', 9, 4);",
     "SELECT 'country ' || ID FROM Countries UNION ALL SELECT 'type ' || ID FROM IDType"
     " UNION ALL SELECT ID || ' ' || CountryID || ' ' || Type_ID FROM ID",
     {"country 9", "type 4", "1 9 4"},
     {"Found 1 new countries", "Added Peru country", "Found 1 new type", "Added Residence permit type", "Added Permit template"},
     {}},
    {"RuleOfACountryKnownUnderAnotherNameIsSkipped",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');",
     "INSERT INTO Countries (ID, NameEN) VALUES (1, 'Kanada');"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (1, 'Visa', 1);"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (2, 'Passport', 2);",
     "SELECT NameEN || ' ' || CountryID FROM ID ORDER BY ID",
     {"Passport 2"},
     {"Skipped Visa template: its country 1 is \"Kanada\" in the catalog but \"Canada\" here", "Added Passport template"},
     {"Added Visa template"}},
    {"RowsRepeatedInTheCatalogAreAddedOnce",
     "",
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (1, 'Passport', 1);"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (2, 'Passport', 1);"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (3, NULL, NULL);"
     "INSERT INTO ID (ID, NameEN, CountryID) VALUES (4, NULL, NULL);",
     "SELECT ID || ' ' || ifnull(NameEN, 'null') FROM ID ORDER BY ID",
     {"1 Passport", "2 null"},
     {"Found 4 new templates"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, UpdateMergeCaseTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a catalog the log is not touched and the rules database not opened.
TEST_F(UpdateMergeTest, NoCatalogTouchesNothing)
{
    QFile::remove(catalog());
    // With the rules database gone too, its absence afterwards shows that CheckDB did not create
    // it.
    QFile::remove(rules());
    TUpdateModule module;
    EXPECT_NO_THROW(module.CheckDB());
    EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("VorlaneUpdate.log")));
    EXPECT_FALSE(QFile::exists(rules()));
}

// Log lines: local date and time, " : ", the text, CR LF; UTF-8 without a
// byte-order mark, appended to what the log held.
TEST_F(UpdateMergeTest, LogLinesAreAppendedInUtf8)
{
    {
        // A line written first, so the test can see that new lines follow it rather than replace
        // the file.
        QFile log(m_data + QStringLiteral("VorlaneUpdate.log"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("earlier line\r\n");
    }
    // The name has a non-ASCII letter and an apostrophe, doubled here as SQL escaping, so both
    // encoding and quoting show in the log.
    run(catalog(), QStringLiteral("INSERT INTO Countries (ID, NameEN) VALUES (3, 'Côte d''Ivoire');"));
    TUpdateModule module;
    module.CheckDB();

    QFile log(m_data + QStringLiteral("VorlaneUpdate.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Splitting on LF alone leaves the CR at the end of each piece, which is why every expected
    // line ends in it.
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Four pieces at least: the earlier line, the found-catalog line, a line this test does not
    // check, and the added country.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "earlier line\r");
    EXPECT_TRUE(lines[1].contains(" : Found catalog update file: ")) << lines[1].constData();
    EXPECT_TRUE(lines[1].endsWith("CatalogUpdate.dat\r"));
    EXPECT_TRUE(QString::fromUtf8(lines[3]).endsWith(QStringLiteral(" : Added Côte d'Ivoire country\r")));
}

// A catalog table with a column the rules database lacks: the error names it,
// nothing is merged and the catalog stays; once the catalog is mended, every
// new row is there exactly once and the catalog is gone.
TEST_F(UpdateMergeTest, CatalogWithAnExtraColumnIsRefusedThenMergedOnceMended)
{
    // Canada and Sheet already exist so that, after the second merge, a count of 1 per name shows
    // nothing was added twice.
    run(rules(), QStringLiteral("INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');"
                                "INSERT INTO IDLayout (ID, Name) VALUES (1, 'Sheet');"));
    // Only IDLayout gains the extra column; the other tables match, so the failure must also stop
    // rows that would merge cleanly.
    run(catalog(), QStringLiteral("INSERT INTO Countries (ID, NameEN) VALUES (2, 'Chile');"
                                  "INSERT INTO IDType (ID, NameEN) VALUES (1, 'Passport');"
                                  "INSERT INTO ID (ID, NameEN, CountryID) VALUES (1, 'Passport', 2);"
                                  "INSERT INTO ID (ID, NameEN, CountryID) VALUES (2, 'Visa', 2);"
                                  "ALTER TABLE IDLayout ADD COLUMN Colour TEXT;"
                                  "INSERT INTO IDLayout (ID, Name, Colour) VALUES (1, 'Strip', 'red');"));
    const QStringList before = dump(rules());
    TUpdateModule module;

    // CheckDB has to throw; FAIL() runs only if it returns.
    try {
        module.CheckDB();
        FAIL() << "the catalog was accepted";
    } catch (const platform::DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Colour"))) << qPrintable(error.message());
        EXPECT_TRUE(log().contains(error.message()));
    }
    // Equal dumps mean not even Chile, whose table has no extra column, was written.
    EXPECT_EQ(dump(rules()), before);
    EXPECT_TRUE(QFile::exists(catalog()));

    // Dropping the column mends the catalog, and the same module object then merges it, so a
    // failed CheckDB does not stop a later one.
    run(catalog(), QStringLiteral("ALTER TABLE IDLayout DROP COLUMN Colour;"));
    module.CheckDB();

    EXPECT_FALSE(QFile::exists(catalog()));
    // Each name counted once: the refused attempt left nothing behind that the second merge could
    // duplicate.
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT NameEN || ' ' || count(*) FROM Countries GROUP BY NameEN")),
              QStringList({"Canada 1", "Chile 1"}));
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT NameEN || ' ' || count(*) FROM ID GROUP BY NameEN")),
              QStringList({"Passport 1", "Visa 1"}));
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT Name || ' ' || count(*) FROM IDLayout GROUP BY Name")),
              QStringList({"Sheet 1", "Strip 1"}));
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT count(*) FROM IDType")), QStringList({"1"}));
}

// The child side of the kill test: merges and stops for good after the first
// added row, inside the merge's transaction.
TEST(UpdateMergeChild, StopsInsideTheMerge)
{
    // The parent passes the catalog path and the rules path joined by a newline; without the
    // variable this test is skipped.
    const QString paths = qEnvironmentVariable("VORLANE_MERGE_CHILD");
    if (paths.isEmpty())
        GTEST_SKIP() << "runs only as the child of CatalogMergeKilledMidwayChangesNothing";
    const QStringList files = paths.split(QLatin1Char('\n'));
    // The third argument receives each log text; at the first one starting with Added a row has
    // been written but the merge is not done, so the child announces it and sleeps forever,
    // leaving the kill to land mid-merge.
    MergeCatalog(files[0], files[1], [](const QString& text) {
        if (!text.startsWith(QLatin1String("Added")))
            return;
        std::printf("merging\n");
        // stdout is a pipe to the parent and so fully buffered; without the flush the parent would
        // not see the word and would time out.
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    });
}

// A merge killed half-way leaves the rules database as it was; the next start merges it whole.
TEST_F(UpdateMergeTest, CatalogMergeKilledMidwayChangesNothing)
{
    // Canada (ID 1) already exists; the loop adds countries 2 to 39 to the catalog and then one
    // rule, so rows remain to merge after the first Added.
    run(rules(), QStringLiteral("INSERT INTO Countries (ID, NameEN) VALUES (1, 'Canada');"));
    QString script;
    for (int i = 2; i < 40; ++i)
        script += QStringLiteral("INSERT INTO Countries (ID, NameEN) VALUES (%1, 'Country %1');").arg(i);
    script += QStringLiteral("INSERT INTO ID (ID, NameEN, CountryID) VALUES (1, 'Passport', 2);");
    run(catalog(), script);
    const QStringList before = dump(rules());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORLANE_MERGE_CHILD"), catalog() + QLatin1Char('\n') + rules());
    child.setProcessEnvironment(environment);
    // Runs this same test binary, limited by the filter to the child test.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=UpdateMergeChild.*")});
    QByteArray output;
    // Output may come in pieces, so it is gathered until the word appears or 30 seconds pass with
    // nothing to read.
    while (!output.contains("merging") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("merging")) << output.constData();
    // A kill, not a request to stop, so nothing in the child can finish or undo the merge itself.
    child.kill();
    child.waitForFinished(10000);

    // The rules database matches its state before the child started, and the catalog is still
    // there for the next start.
    EXPECT_EQ(dump(rules()), before);
    EXPECT_TRUE(QFile::exists(catalog()));
    TUpdateModule module;
    module.CheckDB();
    // 39 is Canada plus the 38 catalog countries 2 to 39, each once; the one rule is there once.
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT count(*) FROM Countries")), QStringList({"39"}));
    EXPECT_EQ(column(rules(), QStringLiteral("SELECT count(*) FROM ID")), QStringList({"1"}));
}

} // namespace

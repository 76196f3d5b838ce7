// Database files made to hang or balloon the program: views and triggers,
// statements that never end, values too large to read.
#include "platform/data/Database.h"

#include "support/Bounded.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

using testsupport::RunsWithin;

namespace {

// A database file with one plain table, made by SQLite itself so that nothing
// of ours limits what goes in.
QString makeDatabase(const QTemporaryDir& dir, const char* extraSql)
{
    const QString path = dir.filePath("hostile.dat");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Rules (ID INTEGER PRIMARY KEY, Text TEXT);", nullptr, nullptr, &error), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, extraSql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return path;
}

bool raisesContaining(const std::function<void()>& action, const char* text)
{
    try {
        action();
    } catch (const platform::DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(text))) << error.what();
        return true;
    }
    return false;
}

} // namespace

// A file holding a view (here an endless recursive one standing in for a
// table) or a trigger is refused when opened, naming it, and never read.
TEST(HostileDatabase, ViewsAndTriggersAreRefusedOnOpening)
{
    const struct {
        const char* sql;
        const char* named;
    } cases[] = {
        {"CREATE VIEW PaperBand AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
         "SELECT x AS ID, x AS Size FROM r;",
         "view PaperBand"},
        {"CREATE TRIGGER Grow AFTER INSERT ON Rules BEGIN INSERT INTO Rules (Text) VALUES (NEW.Text); END;",
         "trigger Grow"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = makeDatabase(dir, c.sql);
        EXPECT_TRUE(RunsWithin(100, 10, [&] {
            EXPECT_TRUE(raisesContaining([&] { (void)platform::Database::Open(path); }, c.named));
        })) << c.named;
    }
}

// A statement that would run for ever is stopped at the time limit with a
// clear error, whether it computes one row or streams rows without end; the
// connection works on afterwards.
TEST(HostileDatabase, EndlessStatementsAreStopped)
{
    QTemporaryDir dir;
    const QString path = makeDatabase(dir, "INSERT INTO Rules VALUES (1, 'kept');");
    const char* endless[] = {
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c",
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c",
    };
    EXPECT_TRUE(RunsWithin(400, 20, [&] {
        const platform::Database db = platform::Database::Open(path);
        db.setStatementTimeLimit(300);
        for (const char* sql : endless)
            EXPECT_TRUE(raisesContaining([&] { (void)db.query(QLatin1String(sql)); }, "longer than")) << sql;
        EXPECT_EQ(db.query("SELECT Text FROM Rules").at(0).at(0).toString(), "kept");
    }));
}

// A value beyond the size limit (a 20 MB rule text) raises on reading, costing
// no more than the limit; smaller values of the same row still read.
TEST(HostileDatabase, OversizedValuesAreRefused)
{
    QTemporaryDir dir;
    const QString path = makeDatabase(dir, "INSERT INTO Rules VALUES (1, printf('%.*c', 20000000, 'x'));");
    EXPECT_TRUE(RunsWithin(150, 10, [&] {
        const platform::Database db = platform::Database::Open(path);
        EXPECT_TRUE(raisesContaining([&] { (void)db.query("SELECT Text FROM Rules"); }, "too big"));
        EXPECT_EQ(db.query("SELECT ID FROM Rules").at(0).at(0).toInt(), 1);
    }));
}

// Numbers are read strictly: empty is 0, text that is no number and numbers out of range raise.
TEST(HostileDatabase, NumericColumnsReadStrictly)
{
    const auto columns = std::make_shared<const QStringList>(QStringList{"V"});
    const struct {
        QVariant stored;
        bool integerOk;
        bool realOk;
        double expected;
    } cases[] = {
        {QVariant(), true, true, 0},
        {QVariant(42), true, true, 42},
        {QVariant(QStringLiteral("12")), true, true, 12},
        {QVariant(2.5), false, true, 2.5},
        {QVariant(3e9), false, true, 3e9},
        {QVariant(QStringLiteral("abc")), false, false, 0},
        {QVariant(QStringLiteral("")), false, false, 0},
        {QVariant(INFINITY), false, false, 0},
    };
    for (const auto& c : cases) {
        const platform::Row row(columns, {c.stored});
        const std::string shown = c.stored.toString().toStdString();
        if (c.integerOk)
            EXPECT_EQ(row.integer("v"), int(c.expected)) << shown;
        else
            EXPECT_THROW((void)row.integer("v"), platform::DatabaseError) << shown;
        if (c.realOk)
            EXPECT_EQ(row.real("v"), c.expected) << shown;
        else
            EXPECT_THROW((void)row.real("v"), platform::DatabaseError) << shown;
    }
    EXPECT_THROW((void)platform::Row(columns, {1}).integer("Missing"), platform::DatabaseError);
}

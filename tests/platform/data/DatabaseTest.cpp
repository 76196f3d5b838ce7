#include "platform/data/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString createDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("rules.dat");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "create");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        platform::Exec(db, "CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT)");
        platform::Exec(db, "INSERT INTO T VALUES (?, ?)", {1, "one"});
        db.close();
    }
    QSqlDatabase::removeDatabase("create");
    return path;
}

} // namespace

// A missing file is an error and is not created.
TEST(Database, MissingFileIsAnErrorAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.dat");
    EXPECT_THROW(platform::OpenDatabase(path, "missing"), platform::DatabaseError);
    EXPECT_FALSE(QFile::exists(path));
}

// Values are bound: a quote in a value is data, not SQL.
TEST(Database, ValuesAreBound)
{
    QTemporaryDir dir;
    const QString path = createDatabase(dir);
    QSqlDatabase db = platform::OpenDatabase(path, "bound");
    platform::Exec(db, "INSERT INTO T VALUES (?, ?)", {2, "x'); DROP TABLE T; --"});
    QSqlQuery query = platform::Exec(db, "SELECT Name FROM T WHERE ID = ?", {2});
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "x'); DROP TABLE T; --");
    db = QSqlDatabase();
    platform::CloseDatabase("bound");
}

// A change that touches no row is reported, and a transaction rolls back unless committed.
TEST(Database, OneRowChangesAndTransactions)
{
    QTemporaryDir dir;
    const QString path = createDatabase(dir);
    QSqlDatabase db = platform::OpenDatabase(path, "rows");
    EXPECT_THROW(platform::ExecOneRow(db, "UPDATE T SET Name = ? WHERE ID = ?", {"gone", 99}), platform::DatabaseError);
    EXPECT_NO_THROW(platform::ExecOneRow(db, "UPDATE T SET Name = ? WHERE ID = ?", {"uno", 1}));
    {
        platform::Transaction transaction(db);
        platform::Exec(db, "DELETE FROM T");
    }
    QSqlQuery query = platform::Exec(db, "SELECT COUNT(*) FROM T");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    query = QSqlQuery();
    db = QSqlDatabase();
    platform::CloseDatabase("rows");
}

// Folder and file names with characters that mean something in a URI, spaces and accents open the file itself.
TEST(Database, FileNamesWithSpecialCharacters)
{
    QTemporaryDir dir;
    const QString source = createDatabase(dir);
    const QStringList names = {"a b.dat", "100%.dat", "what?.dat", "hash#1.dat", "José & Zoë.dat", "x%20y.dat",
                               "semi;colon=1&mode=ro.dat"};
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(source, path)) << name.toStdString();
        QSqlDatabase db = platform::OpenDatabase(path, "special");
        QSqlQuery query = platform::Exec(db, "SELECT Name FROM T WHERE ID = ?", {1});
        ASSERT_TRUE(query.next()) << name.toStdString();
        EXPECT_EQ(query.value(0).toString(), "one");
        EXPECT_NO_THROW(platform::Exec(db, "INSERT INTO T VALUES (?, ?)", {2, "two"})) << name.toStdString();
        query = QSqlQuery();
        db = QSqlDatabase();
        platform::CloseDatabase("special");
    }
    // No other file was opened or created on the way.
    QStringList expected = names + QStringList{"rules.dat"};
    expected.sort();
    QStringList found = QDir(dir.path()).entryList(QDir::Files);
    found.sort();
    EXPECT_EQ(found, expected);
}

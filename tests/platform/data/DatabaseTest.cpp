#include "platform/data/Database.h"

#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Database;
using platform::DatabaseError;

QString createDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("rules.dat");
    {
        QFile empty(path);
        EXPECT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const Database db = Database::Open(path);
    db.exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT, Size REAL)");
    db.exec("INSERT INTO T VALUES (?, ?, ?)", {1, "one", 2.5});
    return path;
}

} // namespace

// A missing file is an error and is not created.
TEST(Database, MissingFileIsAnErrorAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.dat");
    EXPECT_THROW(Database::Open(path), DatabaseError);
    EXPECT_FALSE(QFile::exists(path));
}

// A database file that exists but cannot be read (a data folder owned by
// another user, a file without read rights) is named as unreadable, not as missing.
TEST(Database, UnreadableFileIsNotCalledMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("private"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    for (const QString& path : {dir.filePath("private/Vorlane.dat"), dir.filePath("open/Vorlane.dat")}) {
        QFile empty(path); // an empty file is an empty SQLite database
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("private"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("open/Vorlane.dat"), QFile::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ExeOther | QFile::ReadOther));
    for (const QString& path : {dir.filePath("private/Vorlane.dat"), dir.filePath("open/Vorlane.dat")}) {
        SCOPED_TRACE(path.toStdString());
        QString message;
        {
            const testsupport::AsOtherUser stranger;
            if (!stranger.active())
                GTEST_SKIP() << "needs root to act as another user";
            try {
                Database::Open(path);
            } catch (const DatabaseError& error) {
                message = error.message();
            }
        }
        EXPECT_TRUE(message.contains("cannot be read")) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_FALSE(message.contains("not found")) << message.toStdString();
    }
}

// Values are bound: a quote in a value is data, not SQL.
TEST(Database, ValuesAreBound)
{
    QTemporaryDir dir;
    const Database db = Database::Open(createDatabase(dir));
    db.exec("INSERT INTO T VALUES (?, ?, ?)", {2, "x'); DROP TABLE T; --", 0});
    const auto row = db.queryFirst("SELECT Name FROM T WHERE ID = ?", {2});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("Name").toString(), "x'); DROP TABLE T; --");
}

// Rows are copies that outlive their statement; columns are found without
// regard to case, and a column the row lacks is an error naming it.
TEST(Database, RowsAreCopiesWithColumnsByName)
{
    QTemporaryDir dir;
    Database db = Database::Open(createDatabase(dir));
    db.exec("INSERT INTO T (ID, Name) VALUES (2, 'two')");
    const platform::Rows rows = db.query("SELECT * FROM T ORDER BY ID");
    db.exec("DELETE FROM T");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].columns(), QStringList({"ID", "Name", "Size"}));
    EXPECT_EQ(rows[0].value("name").toString(), "one");
    EXPECT_EQ(rows[0].value("SIZE").toDouble(), 2.5);
    EXPECT_TRUE(rows[1].value("Size").isNull());
    EXPECT_FALSE(rows[1].contains("Width"));
    try {
        rows[1].value("Width");
        ADD_FAILURE() << "a missing column must raise";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains("Width")) << error.what();
    }
    EXPECT_TRUE(db.query("SELECT * FROM T").empty());
    EXPECT_FALSE(db.queryFirst("SELECT * FROM T"));
}

// Copies share one connection, which close() ends for all of them; a value
// without a connection refuses every statement.
TEST(Database, CopiesShareTheConnection)
{
    QTemporaryDir dir;
    Database db = Database::Open(createDatabase(dir));
    const Database copy = db;
    EXPECT_TRUE(copy == db);
    EXPECT_FALSE(Database::Open(db.filePath()) == db);
    db.close();
    EXPECT_FALSE(copy.isOpen());
    EXPECT_THROW(copy.query("SELECT * FROM T"), DatabaseError);
    EXPECT_THROW(Database().exec("SELECT 1"), DatabaseError);
}

// A change that touches no row is reported, and a transaction rolls back unless committed.
TEST(Database, OneRowChangesAndTransactions)
{
    QTemporaryDir dir;
    const Database db = Database::Open(createDatabase(dir));
    EXPECT_THROW(db.execOneRow("UPDATE T SET Name = ? WHERE ID = ?", {"gone", 99}), DatabaseError);
    EXPECT_NO_THROW(db.execOneRow("UPDATE T SET Name = ? WHERE ID = ?", {"uno", 1}));
    {
        platform::Transaction transaction(db);
        db.exec("DELETE FROM T");
    }
    EXPECT_EQ(db.queryFirst("SELECT COUNT(*) FROM T")->at(0).toInt(), 1);
    {
        platform::Transaction transaction(db);
        db.exec("DELETE FROM T");
        transaction.commit();
    }
    EXPECT_EQ(db.queryFirst("SELECT COUNT(*) FROM T")->at(0).toInt(), 0);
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
        const Database db = Database::Open(path);
        const auto row = db.queryFirst("SELECT Name FROM T WHERE ID = ?", {1});
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_EQ(row->at(0).toString(), "one");
        EXPECT_NO_THROW(db.exec("INSERT INTO T VALUES (?, ?, ?)", {2, "two", 1})) << name.toStdString();
    }
    // No other file was opened or created on the way.
    QStringList expected = names + QStringList{"rules.dat"};
    expected.sort();
    QStringList found = QDir(dir.path()).entryList(QDir::Files);
    found.sort();
    EXPECT_EQ(found, expected);
}

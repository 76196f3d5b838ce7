/*
 * Runs a script through execScript on an empty file, then reads the rows back to check where
 * statements were split and that a refused statement stops the rest.
 */
#include "platform/data/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Statements end at ";" outside quotes, brackets and comments; texts keep their ";", "--" and quotes.
TEST(DatabaseScript, SplitsOnlyBetweenStatements)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("script.dat");
    {
        // Open needs the file to exist, so an empty one is made and closed first.
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const platform::Database db = platform::Database::Open(path);
    // None of the ";" inside the comments, the bracketed name or the quoted texts may end a
    // statement; the doubled ";" and the blank tail must pass without error.
    db.execScript("-- a comment; with a semicolon\n"
                  "CREATE TABLE T (ID INTEGER PRIMARY KEY, [Size;] REAL, Name TEXT); /* block; comment */\n"
                  "INSERT INTO T VALUES (1, 2.5, 'one; two -- three ''quoted''');\n"
                  "INSERT INTO T VALUES (2, 3, \"four;\");;\n"
                  "   \n");
    const platform::Rows rows = db.query("SELECT [Size;], Name FROM T ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].at(0).toDouble(), 2.5);
    EXPECT_EQ(rows[0].value("Size;").toDouble(), 2.5);
    EXPECT_EQ(rows[0].at(1).toString(), "one; two -- three 'quoted'");
    EXPECT_EQ(rows[1].at(1).toString(), "four;");

    // The first statement refused stops the script.
    EXPECT_THROW(db.execScript("INSERT INTO T VALUES (3, 1, 'x'); INSERT INTO Nowhere VALUES (1); "
                               "INSERT INTO T VALUES (4, 1, 'y');"),
                 platform::DatabaseError);
    // The insert of row 3 before the refused one stays, and the insert of row 4 after it never
    // runs.
    EXPECT_EQ(db.queryFirst("SELECT COUNT(*) FROM T")->at(0).toInt(), 3);
}

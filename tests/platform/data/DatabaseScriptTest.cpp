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
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    QSqlDatabase db = platform::OpenDatabase(path, "script");
    platform::ExecScript(db, "-- a comment; with a semicolon\n"
                             "CREATE TABLE T (ID INTEGER PRIMARY KEY, [Size;] REAL, Name TEXT); /* block; comment */\n"
                             "INSERT INTO T VALUES (1, 2.5, 'one; two -- three ''quoted''');\n"
                             "INSERT INTO T VALUES (2, 3, \"four;\");;\n"
                             "   \n");
    QSqlQuery query = platform::Exec(db, "SELECT [Size;], Name FROM T ORDER BY ID");
    ASSERT_TRUE(query.next());
    EXPECT_DOUBLE_EQ(query.value(0).toDouble(), 2.5);
    EXPECT_EQ(query.value(1).toString(), "one; two -- three 'quoted'");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(1).toString(), "four;");
    EXPECT_FALSE(query.next());

    // The first statement refused stops the script.
    EXPECT_THROW(platform::ExecScript(db, "INSERT INTO T VALUES (3, 1, 'x'); INSERT INTO Nowhere VALUES (1); "
                                          "INSERT INTO T VALUES (4, 1, 'y');"),
                 platform::DatabaseError);
    query = platform::Exec(db, "SELECT COUNT(*) FROM T");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 3);
    query = QSqlQuery();
    db = QSqlDatabase();
    platform::CloseDatabase("script");
}

#pragma once
// SQLite database files through Qt Sql. A missing file is an error, never
// silently created; every value reaches SQL as a bound parameter.
#include "platform/Exception.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QVariantMap>

namespace platform {

class DatabaseError : public Exception {
public:
    using Exception::Exception;
};

// Opens an existing SQLite file for reading and writing under the given
// connection name (unique per connection). Raises DatabaseError when the
// file is missing or cannot be opened.
QSqlDatabase OpenDatabase(const QString& filePath, const QString& connectionName);
// Closes and forgets the connection of that name; nothing when there is none.
void CloseDatabase(const QString& connectionName);

// Prepares sql, binds params in order to its "?" placeholders and runs it.
// Raises DatabaseError with the statement's error text on failure.
QSqlQuery Exec(const QSqlDatabase& database, const QString& sql, const QVariantList& params = {});
// Runs a statement that must change exactly one row; raises DatabaseError otherwise.
void ExecOneRow(const QSqlDatabase& database, const QString& sql, const QVariantList& params);

// Runs the statements of an SQL script one after the other. Statements end with
// ";" outside quotes, brackets and comments ("--" to the end of the line and
// "/* */"); a script with statements that hold ";" themselves (triggers) is not
// supported. Raises DatabaseError at the first statement refused.
void ExecScript(const QSqlDatabase& database, const QString& script);

// Rows of a table whose key is the column ID. Table and column names must be
// those of the database (compared without regard to case) and reach SQL quoted
// as identifiers; values are bound. Unknown names raise DatabaseError.
// Identifier of a new row: MAX(ID) + 1, so 1 in an empty table.
qint32 NextId(const QSqlDatabase& database, const QString& table);
// Appends one row holding the given columns; the others take their defaults.
void AppendRow(const QSqlDatabase& database, const QString& table, const QVariantMap& values);
// Changes the given columns of the row with that ID; raises DatabaseError when no such row exists.
void UpdateRow(const QSqlDatabase& database, const QString& table, qint64 id, const QVariantMap& values);
// Deletes the row with that ID; raises DatabaseError when no such row exists.
void DeleteRow(const QSqlDatabase& database, const QString& table, qint64 id);

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(QSqlDatabase database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QSqlDatabase m_database;
    bool m_open = false;
};

} // namespace platform

#pragma once
// SQLite database files through Qt Sql. A missing file is an error, never
// silently created; every value reaches SQL as a bound parameter.
#include "platform/Exception.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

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

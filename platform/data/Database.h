#pragma once
// SQLite database files, with no Qt Sql type in sight of the callers.
// - Database::Open(path) connects to an existing file (a missing one is an
//   error, never created). A Database is a value: copies share the connection,
//   which closes when the last copy goes (or at close()). Use it on one thread.
// - query() returns the rows as copies (Rows); Row::value(column) looks the
//   column up without regard to case and raises when the row has none.
// - exec() runs a statement that returns no rows; execOneRow() one that must
//   change exactly one row; execScript() an SQL script.
// - Every value reaches SQL as a bound parameter ("?" placeholders). The row
//   helpers nextId/appendRow/updateRow/deleteRow take table and column names
//   only when the database has them, and quote them as identifiers.
// - Transaction rolls back unless committed. Every failure is a DatabaseError.
// - A file holding views or triggers is refused when opened (ours hold tables
//   only, and a view can run for ever); no statement runs longer than the time
//   limit, and no text or blob value is larger than kMaxDatabaseValueBytes.
#include "platform/Exception.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A text or blob longer than this cannot be read or written: the longest rule
// text is a few kilobytes, and each value is copied several times on reading.
inline constexpr int kMaxDatabaseValueBytes = 16 * 1024 * 1024;
// Statements running longer than this are stopped with a DatabaseError.
inline constexpr int kDefaultStatementTimeLimitMs = 20'000;

// One row of a result, copied out of the statement.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> columns, QVariantList values);

    int size() const { return int(m_values.size()); }
    QStringList columns() const { return m_columns ? *m_columns : QStringList(); }
    // The value at a position of the select list.
    QVariant at(int index) const { return m_values.value(index); }
    bool contains(const QString& column) const { return indexOf(column) >= 0; }
    // The value of a column named without regard to case; raises DatabaseError
    // naming the column when the row has none. An empty column is a null value.
    QVariant value(const QString& column) const;
    // The column as a number: an empty column is 0; a missing column, text that
    // is no number, or a number beyond the type's range raises DatabaseError.
    qint32 integer(const QString& column) const;
    double real(const QString& column) const;

private:
    int indexOf(const QString& column) const;

    std::shared_ptr<const QStringList> m_columns;
    QVariantList m_values;
};

using Rows = std::vector<Row>;

class Database {
public:
    // No connection: every statement raises DatabaseError.
    Database() = default;

    // Opens an existing SQLite file for reading and writing. Raises
    // DatabaseError when the file is missing or cannot be opened.
    static Database Open(const QString& filePath);

    bool isOpen() const;
    QString filePath() const;
    // Closes the connection for this value and every copy of it.
    void close();
    // The longest a statement may run (reading its rows included) before it is
    // stopped; kDefaultStatementTimeLimitMs unless set.
    void setStatementTimeLimit(int milliseconds) const;
    // True when both share one connection.
    friend bool operator==(const Database& a, const Database& b) { return a.m_connection == b.m_connection; }

    // Prepares sql, binds params in order to its placeholders and runs it.
    Rows query(const QString& sql, const QVariantList& params = {}) const;
    // The first row of the result, if any.
    std::optional<Row> queryFirst(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement; the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement that must change exactly one row; raises otherwise.
    void execOneRow(const QString& sql, const QVariantList& params) const;
    // Runs the statements of an SQL script one after the other. Statements end
    // with ";" outside quotes, brackets and comments ("--" to the end of the
    // line and "/* */"); statements that hold ";" themselves (triggers) are not
    // supported. Raises at the first statement refused.
    void execScript(const QString& script) const;

    // The tables, and the columns of one table, in the database's spelling.
    QStringList tables() const;
    QStringList columns(const QString& table) const;

    // Rows of a table whose key is the column ID (see the top of this file).
    // Identifier of a new row: MAX(ID) + 1, so 1 in an empty table.
    qint32 nextId(const QString& table) const;
    // Appends one row holding the given columns; the others take their defaults.
    void appendRow(const QString& table, const QVariantMap& values) const;
    // Changes the given columns of the row with that ID; raises when there is no such row.
    void updateRow(const QString& table, qint64 id, const QVariantMap& values) const;
    // Deletes the row with that ID; raises when there is no such row.
    void deleteRow(const QString& table, qint64 id) const;

private:
    friend class Transaction;
    struct Connection;
    Connection& connection() const;
    void refuseViewsAndTriggers() const;

    std::shared_ptr<Connection> m_connection;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(const Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database m_database;
    bool m_open = false;
};

} // namespace platform

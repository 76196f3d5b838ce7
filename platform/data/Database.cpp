#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUrl>
#include <limits>

namespace platform {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("platform::Database", text);
}

// The statements of a script, without comments, each trimmed; empty ones dropped.
QStringList splitScript(const QString& script)
{
    enum class State { Code, Quote, DoubleQuote, Bracket, LineComment, BlockComment };
    QStringList statements;
    QString current;
    State state = State::Code;
    const auto flush = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty())
            statements.append(statement);
        current.clear();
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            if (c == u'-' && next == u'-') {
                state = State::LineComment;
                continue;
            }
            if (c == u'/' && next == u'*') {
                state = State::BlockComment;
                ++i;
                continue;
            }
            if (c == u';') {
                flush();
                continue;
            }
            if (c == u'\'')
                state = State::Quote;
            else if (c == u'"')
                state = State::DoubleQuote;
            else if (c == u'[')
                state = State::Bracket;
            current.append(c);
            break;
        case State::Quote:
        case State::DoubleQuote: {
            current.append(c);
            const QChar delimiter = state == State::Quote ? u'\'' : u'"';
            if (c == delimiter) {
                // A doubled delimiter stands for itself and stays inside the text.
                if (next == delimiter) {
                    current.append(next);
                    ++i;
                } else {
                    state = State::Code;
                }
            }
            break;
        }
        case State::Bracket:
            current.append(c);
            if (c == u']')
                state = State::Code;
            break;
        case State::LineComment:
            if (c == u'\n') {
                current.append(c);
                state = State::Code;
            }
            break;
        case State::BlockComment:
            if (c == u'*' && next == u'/') {
                current.append(u' ');
                state = State::Code;
                ++i;
            }
            break;
        }
    }
    flush();
    return statements;
}

// The record of a table known to the database; raises when there is none.
QSqlRecord tableRecord(const QSqlDatabase& database, const QString& table, QString& exactName)
{
    const QStringList tables = database.tables();
    for (const QString& name : tables) {
        if (name.compare(table, Qt::CaseInsensitive) == 0) {
            exactName = name;
            return database.record(name);
        }
    }
    throw DatabaseError(tr("The database has no table %1.").arg(table));
}

QString quotedTable(const QSqlDatabase& database, const QString& table)
{
    return database.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

// The quoted name of each column of values, in the database's spelling, and
// the values in the same order.
void quotedColumns(const QSqlDatabase& database, const QSqlRecord& record, const QString& table,
                   const QVariantMap& values, QStringList& columns, QVariantList& params)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = record.indexOf(it.key());
        if (index < 0)
            throw DatabaseError(tr("The table %1 has no column %2.").arg(table, it.key()));
        columns.append(database.driver()->escapeIdentifier(record.fieldName(index), QSqlDriver::FieldName));
        params.append(it.value());
    }
}

} // namespace

QSqlDatabase OpenDatabase(const QString& filePath, const QString& connectionName)
{
    if (!QFileInfo(filePath).isFile())
        throw DatabaseError(tr("Database file not found: %1").arg(QDir::toNativeSeparators(filePath)));
    CloseDatabase(connectionName);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // mode=rw: SQLite would otherwise create a file that vanished in the meantime.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=rw"));
    database.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!database.open()) {
        const QString reason = database.lastError().text();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DatabaseError(tr("Cannot open the database %1: %2").arg(QDir::toNativeSeparators(filePath), reason));
    }
    Exec(database, QStringLiteral("PRAGMA foreign_keys = ON"));
    return database;
}

void CloseDatabase(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlQuery Exec(const QSqlDatabase& database, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(database);
    if (!query.prepare(sql))
        throw DatabaseError(tr("Cannot prepare the statement: %1").arg(query.lastError().text()));
    for (const QVariant& value : params)
        query.addBindValue(value);
    if (!query.exec())
        throw DatabaseError(tr("The database refused the statement: %1").arg(query.lastError().text()));
    return query;
}

void ExecOneRow(const QSqlDatabase& database, const QString& sql, const QVariantList& params)
{
    const QSqlQuery query = Exec(database, sql, params);
    if (query.numRowsAffected() != 1)
        throw DatabaseError(tr("The row to change no longer exists."));
}

void ExecScript(const QSqlDatabase& database, const QString& script)
{
    const QStringList statements = splitScript(script);
    for (const QString& statement : statements)
        Exec(database, statement);
}

qint32 NextId(const QSqlDatabase& database, const QString& table)
{
    QString name;
    tableRecord(database, table, name);
    QSqlQuery query = Exec(database, QStringLiteral("SELECT MAX(Id) AS Id FROM %1").arg(quotedTable(database, name)));
    const qint64 highest = query.next() ? query.value(0).toLongLong() : 0;
    if (highest >= std::numeric_limits<qint32>::max())
        throw DatabaseError(tr("The table %1 has no identifier left for a new row.").arg(name));
    return qint32(highest + 1);
}

void AppendRow(const QSqlDatabase& database, const QString& table, const QVariantMap& values)
{
    QString name;
    const QSqlRecord record = tableRecord(database, table, name);
    QStringList columns;
    QVariantList params;
    quotedColumns(database, record, name, values, columns, params);
    if (columns.isEmpty()) {
        Exec(database, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable(database, name)));
        return;
    }
    QStringList placeholders;
    placeholders.fill(QStringLiteral("?"), columns.size());
    ExecOneRow(database,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quotedTable(database, name), columns.join(QStringLiteral(", ")),
                        placeholders.join(QStringLiteral(", "))),
               params);
}

void UpdateRow(const QSqlDatabase& database, const QString& table, qint64 id, const QVariantMap& values)
{
    QString name;
    const QSqlRecord record = tableRecord(database, table, name);
    QStringList columns;
    QVariantList params;
    quotedColumns(database, record, name, values, columns, params);
    if (columns.isEmpty()) {
        // Nothing to change, but a vanished row is still reported.
        QSqlQuery query = Exec(database, QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?").arg(quotedTable(database, name)), {id});
        if (!query.next())
            throw DatabaseError(tr("The row to change no longer exists."));
        return;
    }
    for (QString& column : columns)
        column += QStringLiteral(" = ?");
    params.append(id);
    ExecOneRow(database,
               QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                   .arg(quotedTable(database, name), columns.join(QStringLiteral(", "))),
               params);
}

void DeleteRow(const QSqlDatabase& database, const QString& table, qint64 id)
{
    QString name;
    tableRecord(database, table, name);
    ExecOneRow(database, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(quotedTable(database, name)), {id});
}

Transaction::Transaction(QSqlDatabase database) : m_database(std::move(database))
{
    m_open = m_database.transaction();
    if (!m_open)
        throw DatabaseError(tr("Cannot start a transaction: %1").arg(m_database.lastError().text()));
}

Transaction::~Transaction()
{
    if (m_open)
        m_database.rollback();
}

void Transaction::commit()
{
    if (!m_database.commit())
        throw DatabaseError(tr("Cannot commit the changes: %1").arg(m_database.lastError().text()));
    m_open = false;
}

} // namespace platform

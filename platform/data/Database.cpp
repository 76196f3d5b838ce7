#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct DatabaseText {
    Q_DECLARE_TR_FUNCTIONS(DatabaseText)
};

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

// Stops a statement that runs past its deadline; SQLite asks every few
// thousand steps.
int stopWhenLate(void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? 1 : 0;
}

constexpr int kStepsBetweenChecks = 10'000;

// Raises, naming the file, when it is missing, no file, or cannot be read
// (a folder on its way or the file itself refused to this user).
void checkReadable(const QString& filePath)
{
    const QString shown = QDir::toNativeSeparators(filePath);
    const QByteArray name = QFile::encodeName(filePath);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw DatabaseError(DatabaseText::tr("Database file not found: %1").arg(shown));
        throw DatabaseError(DatabaseText::tr("The database file %1 cannot be read: %2").arg(shown, qt_error_string(errno)));
    }
    if (!S_ISREG(info.st_mode))
        throw DatabaseError(DatabaseText::tr("Database file not found: %1 is not a file").arg(shown));
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        throw DatabaseError(DatabaseText::tr("The database file %1 cannot be read: %2").arg(shown, qt_error_string(errno)));
    ::close(handle);
}

sqlite3* sqliteHandle(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QSqlQuery run(const QSqlDatabase& database, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(DatabaseText::tr("Cannot prepare the statement: %1").arg(query.lastError().text()));
    for (const QVariant& value : params)
        query.addBindValue(value);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        const bool stopped = error.nativeErrorCode() == QString::number(SQLITE_INTERRUPT);
        throw DatabaseError(DatabaseText::tr("The database refused the statement: %1")
                                .arg(stopped ? DatabaseText::tr("it ran longer than the time allowed and was stopped.") : error.text()));
    }
    return query;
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
    throw DatabaseError(DatabaseText::tr("The database has no table %1.").arg(table));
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
            throw DatabaseError(DatabaseText::tr("The table %1 has no column %2.").arg(table, it.key()));
        columns.append(database.driver()->escapeIdentifier(record.fieldName(index), QSqlDriver::FieldName));
        params.append(it.value());
    }
}

} // namespace

// ---- Row ----

Row::Row(std::shared_ptr<const QStringList> columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

int Row::indexOf(const QString& column) const
{
    if (!m_columns)
        return -1;
    for (qsizetype i = 0; i < m_columns->size(); ++i) {
        if (m_columns->at(i).compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant Row::value(const QString& column) const
{
    const int index = indexOf(column);
    if (index < 0)
        throw DatabaseError(DatabaseText::tr("The row has no column %1.").arg(column));
    return m_values.value(index);
}

qint32 Row::integer(const QString& column) const
{
    const double number = real(column);
    if (number != std::trunc(number) || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max())
        throw DatabaseError(DatabaseText::tr("The column %1 holds %2, which is not a whole number in range.").arg(column).arg(number));
    return qint32(number);
}

double Row::real(const QString& column) const
{
    const QVariant held = value(column);
    if (held.isNull())
        return 0;
    bool ok = false;
    const double number = held.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw DatabaseError(DatabaseText::tr("The column %1 holds \"%2\", which is not a number.").arg(column, held.toString().left(40)));
    return number;
}

// ---- Database ----

struct Database::Connection {
    QString name;
    QString path;
    QSqlDatabase database;
    int timeLimitMs = kDefaultStatementTimeLimitMs;
    QDeadlineTimer deadline = QDeadlineTimer::Forever;

    // The clock of one statement, from its start until its rows are read;
    // between statements nothing is timed (a commit is never stopped).
    class Clock {
    public:
        explicit Clock(Connection& connection) : m_connection(connection)
        {
            m_connection.deadline = QDeadlineTimer(m_connection.timeLimitMs);
        }
        ~Clock() { m_connection.deadline = QDeadlineTimer(QDeadlineTimer::Forever); }
        Clock(const Clock&) = delete;
        Clock& operator=(const Clock&) = delete;

    private:
        Connection& m_connection;
    };
    // The error of a statement that failed, saying when it was stopped for time.
    QString failure(const QSqlError& error) const
    {
        if (deadline.hasExpired())
            return DatabaseText::tr("The statement ran longer than %1 s and was stopped.").arg(timeLimitMs / 1000.0);
        return error.text();
    }

    ~Connection() { close(); }
    void close()
    {
        if (name.isEmpty())
            return;
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        name.clear();
    }
};

Database Database::Open(const QString& filePath)
{
    checkReadable(filePath);
    auto connection = std::make_shared<Connection>();
    connection->name = QStringLiteral("vorlane-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    connection->path = filePath;
    connection->database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    // mode=rw: SQLite would otherwise create a file that vanished in the meantime.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=rw"));
    connection->database.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    connection->database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!connection->database.open()) {
        const QString reason = connection->database.lastError().text();
        throw DatabaseError(DatabaseText::tr("Cannot open the database %1: %2").arg(QDir::toNativeSeparators(filePath), reason));
    }
    if (sqlite3* handle = sqliteHandle(connection->database)) {
        sqlite3_progress_handler(handle, kStepsBetweenChecks, stopWhenLate, &connection->deadline);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kMaxDatabaseValueBytes);
    }
    Database database;
    database.m_connection = std::move(connection);
    database.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    database.refuseViewsAndTriggers();
    return database;
}

void Database::refuseViewsAndTriggers() const
{
    const std::optional<Row> found = queryFirst(
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('view', 'trigger') ORDER BY type, name"));
    if (!found)
        return;
    const QString path = QDir::toNativeSeparators(filePath());
    const QString name = found->at(1).toString();
    const_cast<Database*>(this)->close();
    throw DatabaseError(found->at(0).toString() == QLatin1String("view")
                            ? DatabaseText::tr("The database %1 holds the view %2; its tables must be plain tables.").arg(path, name)
                            : DatabaseText::tr("The database %1 holds the trigger %2, which this program does not use.").arg(path, name));
}

void Database::setStatementTimeLimit(int milliseconds) const
{
    connection().timeLimitMs = milliseconds;
}

bool Database::isOpen() const
{
    return m_connection && !m_connection->name.isEmpty();
}

QString Database::filePath() const
{
    return m_connection ? m_connection->path : QString();
}

void Database::close()
{
    if (m_connection)
        m_connection->close();
}

Database::Connection& Database::connection() const
{
    if (!isOpen())
        throw DatabaseError(DatabaseText::tr("The database is not open."));
    return *m_connection;
}

Rows Database::query(const QString& sql, const QVariantList& params) const
{
    Connection& link = connection();
    const Connection::Clock clock(link);
    QSqlQuery query = run(link.database, sql, params);
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    const auto columns = std::make_shared<const QStringList>(std::move(names));
    Rows rows;
    while (query.next()) {
        QVariantList values;
        values.reserve(columns->size());
        for (int i = 0; i < columns->size(); ++i)
            values.append(query.value(i));
        rows.emplace_back(columns, std::move(values));
    }
    // next() ends the same way on an error (a value too large, the time limit).
    if (query.lastError().isValid())
        throw DatabaseError(DatabaseText::tr("The database refused the statement: %1").arg(link.failure(query.lastError())));
    return rows;
}

std::optional<Row> Database::queryFirst(const QString& sql, const QVariantList& params) const
{
    Rows rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int Database::exec(const QString& sql, const QVariantList& params) const
{
    Connection& link = connection();
    const Connection::Clock clock(link);
    return run(link.database, sql, params).numRowsAffected();
}

void Database::execOneRow(const QString& sql, const QVariantList& params) const
{
    if (exec(sql, params) != 1)
        throw DatabaseError(DatabaseText::tr("The row to change no longer exists."));
}

void Database::execScript(const QString& script) const
{
    const QStringList statements = splitScript(script);
    for (const QString& statement : statements)
        exec(statement);
}

QStringList Database::tables() const
{
    return connection().database.tables();
}

QStringList Database::columns(const QString& table) const
{
    QString name;
    const QSqlRecord record = tableRecord(connection().database, table, name);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

qint32 Database::nextId(const QString& table) const
{
    const QSqlDatabase& database = connection().database;
    QString name;
    tableRecord(database, table, name);
    const std::optional<Row> row = queryFirst(QStringLiteral("SELECT MAX(Id) AS Id FROM %1").arg(quotedTable(database, name)));
    const qint64 highest = row ? row->at(0).toLongLong() : 0;
    if (highest >= std::numeric_limits<qint32>::max())
        throw DatabaseError(DatabaseText::tr("The table %1 has no identifier left for a new row.").arg(name));
    return qint32(highest + 1);
}

void Database::appendRow(const QString& table, const QVariantMap& values) const
{
    const QSqlDatabase& database = connection().database;
    QString name;
    const QSqlRecord record = tableRecord(database, table, name);
    QStringList columns;
    QVariantList params;
    quotedColumns(database, record, name, values, columns, params);
    if (columns.isEmpty()) {
        exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable(database, name)));
        return;
    }
    QStringList placeholders;
    placeholders.fill(QStringLiteral("?"), columns.size());
    execOneRow(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quotedTable(database, name), columns.join(QStringLiteral(", ")),
                        placeholders.join(QStringLiteral(", "))),
               params);
}

void Database::updateRow(const QString& table, qint64 id, const QVariantMap& values) const
{
    const QSqlDatabase& database = connection().database;
    QString name;
    const QSqlRecord record = tableRecord(database, table, name);
    QStringList columns;
    QVariantList params;
    quotedColumns(database, record, name, values, columns, params);
    if (columns.isEmpty()) {
        // Nothing to change, but a vanished row is still reported.
        if (!queryFirst(QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?").arg(quotedTable(database, name)), {id}))
            throw DatabaseError(DatabaseText::tr("The row to change no longer exists."));
        return;
    }
    for (QString& column : columns)
        column += QStringLiteral(" = ?");
    params.append(id);
    execOneRow(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?").arg(quotedTable(database, name), columns.join(QStringLiteral(", "))),
               params);
}

void Database::deleteRow(const QString& table, qint64 id) const
{
    const QSqlDatabase& database = connection().database;
    QString name;
    tableRecord(database, table, name);
    execOneRow(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(quotedTable(database, name)), {id});
}

// ---- Transaction ----

Transaction::Transaction(const Database& database) : m_database(database)
{
    QSqlDatabase& connection = m_database.connection().database;
    m_open = connection.transaction();
    if (!m_open)
        throw DatabaseError(DatabaseText::tr("Cannot start a transaction: %1").arg(connection.lastError().text()));
}

Transaction::~Transaction()
{
    if (m_open && m_database.isOpen())
        m_database.connection().database.rollback();
}

void Transaction::commit()
{
    QSqlDatabase& connection = m_database.connection().database;
    if (!connection.commit())
        throw DatabaseError(DatabaseText::tr("Cannot commit the changes: %1").arg(connection.lastError().text()));
    m_open = false;
}

} // namespace platform

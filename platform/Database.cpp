#include "platform/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace platform {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("platform::Database", text);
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

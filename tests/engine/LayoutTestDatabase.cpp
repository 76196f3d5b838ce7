#include "LayoutTestDatabase.h"

#include "platform/Database.h"

#include <QUuid>

namespace {

void createTables(const QSqlDatabase& db)
{
    platform::Exec(db, "CREATE TABLE PaperBand (ID INTEGER PRIMARY KEY, Size DOUBLE, Enabled BOOLEAN NOT NULL)");
    platform::Exec(db,
                   "CREATE TABLE IDLayout (ID INTEGER PRIMARY KEY, Name VARCHAR(255), UoM INTEGER, BgColor INTEGER, "
                   "Bleed DOUBLE, NumPhotos INTEGER, PrintMarkUp INTEGER, BandID INTEGER, PgBordersTB DOUBLE, "
                   "PgBordersLR DOUBLE, HorizIDSpace DOUBLE, MaxRows INTEGER)");
    platform::Exec(db, "INSERT INTO PaperBand VALUES (1, 152, 1), (2, 102, 1), (3, 127, 0)");
}

} // namespace

LayoutTestDatabase::LayoutTestDatabase()
    : m_connection(QStringLiteral("layout-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QString path = m_dir.filePath(QStringLiteral("Vorlane.dat"));
    {
        QSqlDatabase creator = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection + "-create");
        creator.setDatabaseName(path);
        creator.open();
        createTables(creator);
        creator.close();
    }
    QSqlDatabase::removeDatabase(m_connection + "-create");
    m_database = platform::OpenDatabase(path, m_connection);
}

LayoutTestDatabase::~LayoutTestDatabase()
{
    m_database = QSqlDatabase();
    platform::CloseDatabase(m_connection);
}

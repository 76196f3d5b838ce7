#include "LayoutTestDatabase.h"

#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/Database.h"

#include <QUuid>

LayoutTestDatabase::LayoutTestDatabase()
    : m_connection(QStringLiteral("layout-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QString path = m_dir.filePath(QString::fromLatin1(kRulesDatabaseFileName));
    CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
    m_database = platform::OpenDatabase(path, m_connection);
    platform::Exec(m_database, "INSERT INTO PaperBand (ID, [Size], Enabled) VALUES (1, 152, 1), (2, 102, 1), (3, 127, 0)");
}

LayoutTestDatabase::~LayoutTestDatabase()
{
    m_database = QSqlDatabase();
    platform::CloseDatabase(m_connection);
}

/*
 * Builds a rules database file with its tables only in a temporary directory, opens it and inserts
 * three paper bands.
 */
#include "LayoutTestDatabase.h"

#include "engine/rules/Brisolt.RulesDatabase.h"

LayoutTestDatabase::LayoutTestDatabase()
{
    const QString path = m_dir.filePath(QString::fromLatin1(kRulesDatabaseFileName));
    CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
    m_database = platform::Database::Open(path);
    m_database.exec("INSERT INTO PaperBand (ID, [Size], Enabled) VALUES (1, 152, 1), (2, 102, 1), (3, 127, 0)");
}

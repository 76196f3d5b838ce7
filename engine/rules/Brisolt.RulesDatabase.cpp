#include "engine/rules/Brisolt.RulesDatabase.h"

#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct RulesDatabaseText {
    Q_DECLARE_TR_FUNCTIONS(RulesDatabaseText)
};

QString readResource(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::IOError(RulesDatabaseText::tr("The built-in database script %1 is missing.").arg(name));
    return QString::fromUtf8(file.readAll());
}

void fillDatabase(const QString& filePath, TRulesDatabaseContent content)
{
    platform::Database database = platform::Database::Open(filePath);
    platform::Transaction transaction(database);
    database.execScript(RulesSchemaScript());
    if (content == TRulesDatabaseContent::rdcStarterRules)
        database.execScript(StarterRulesScript());
    transaction.commit();
}

} // namespace

QString RulesSchemaScript()
{
    return readResource(QStringLiteral(":/db/Vorlane.Schema.sql"));
}

QString StarterRulesScript()
{
    return readResource(QStringLiteral(":/db/Vorlane.Data.sql"));
}

void CreateRulesDatabaseFile(const QString& filePath, TRulesDatabaseContent content)
{
    const QFileInfo target(filePath);
    if (target.exists())
        throw platform::DatabaseError(RulesDatabaseText::tr("The database %1 exists already.").arg(QDir::toNativeSeparators(filePath)));
    // An empty file is a valid, empty SQLite database; the temporary one lies in
    // the target's folder so that the final rename does not cross file systems.
    QTemporaryFile building(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!building.open())
        throw platform::IOError(RulesDatabaseText::tr("Cannot create a file in %1: %2")
                                    .arg(QDir::toNativeSeparators(target.absolutePath()), building.errorString()));
    building.close();
    fillDatabase(building.fileName(), content);
    // rename() refuses to replace a file that appeared in the meantime.
    if (!building.rename(target.absoluteFilePath()))
        throw platform::IOError(RulesDatabaseText::tr("Cannot store the database %1: %2")
                                    .arg(QDir::toNativeSeparators(filePath), building.errorString()));
    building.setAutoRemove(false);
}

QString RulesDatabasePath()
{
    return GetAppDataFolder() + QLatin1String(kRulesDatabaseFileName);
}

bool InstallDefaultRulesDatabase()
{
    const QString path = ForceAppDataFolder() + QLatin1String(kRulesDatabaseFileName);
    if (QFileInfo::exists(path))
        return false;
    CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcStarterRules);
    return true;
}

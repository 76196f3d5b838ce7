#include "engine/rules/Brisolt.RulesDatabase.h"

#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"
#include "platform/data/FileReplacement.h"
#include "platform/modules/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <optional>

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
    // the target's folder so that the final rename does not cross file systems,
    // under a marked name that the start-up clean-up knows for the program's own.
    QTemporaryFile building(platform::MarkedTemporaryTemplate(target.absoluteFilePath()));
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

namespace {

const QStringList kRulesTables = {QStringLiteral("Countries"), QStringLiteral("IDType"), QStringLiteral("ID"),
                                  QStringLiteral("PaperBand"), QStringLiteral("IDLayout")};

// Why the open database is not a whole rules database; empty when it is.
QString damageOf(const platform::Database& database)
{
    const std::optional<platform::Row> check = database.queryFirst(QStringLiteral("PRAGMA quick_check"));
    const QString verdict = check ? check->at(0).toString() : QString();
    if (verdict != QLatin1String("ok"))
        return verdict;
    const QStringList tables = database.tables();
    for (const QString& table : kRulesTables) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            return RulesDatabaseText::tr("the table %1 is missing").arg(table);
    }
    return {};
}

} // namespace

platform::Database OpenRulesDatabase(const QString& filePath)
{
    platform::Database database;
    QString damage;
    try {
        database = platform::Database::Open(filePath);
        damage = damageOf(database);
    } catch (const platform::DatabaseError& error) {
        // A missing or unreadable file is said in the opening's own words.
        if (QFile file(filePath); !file.open(QIODevice::ReadOnly))
            throw;
        damage = error.message();
    }
    if (damage.isEmpty())
        return database;
    database.close();
    throw platform::DatabaseError(
        RulesDatabaseText::tr("The rules database %1 is damaged (%2). Close the program and put back a copy of this "
                              "file from a backup; or move the file away (rename it), and the program starts next time "
                              "with a new rules database holding the starter rules.")
            .arg(QDir::toNativeSeparators(filePath), damage));
}

QString RulesDatabasePath()
{
    return GetAppDataFolder() + QLatin1String(kRulesDatabaseFileName);
}

QString StarterRulesFilePath()
{
    return platform::ProgramFolder() + QLatin1Char('/') + QLatin1String(kStarterRulesFileName);
}

namespace {

// A SQLite file's first bytes, and where its header gives the page size.
constexpr char kSqliteMagic[] = "SQLite format 3";
constexpr int kSqliteHeaderBytes = 100;
constexpr int kPageSizeAt = 16;

// The content of the ready-built database, or nothing when it is missing,
// unreadable or plainly no whole SQLite file (cut short, say).
std::optional<QByteArray> readyBuiltContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (content.size() < kSqliteHeaderBytes || !content.startsWith(QByteArray(kSqliteMagic, sizeof kSqliteMagic)))
        return std::nullopt;
    const int stored = (uchar(content[kPageSizeAt]) << 8) | uchar(content[kPageSizeAt + 1]);
    const int pageSize = stored == 1 ? 65536 : stored;
    if (pageSize < 512 || content.size() % pageSize != 0)
        return std::nullopt;
    return content;
}

// Puts content in place as the new file at path, on the disk before it has its name.
void installCopy(const QString& path, const QByteArray& content)
{
    platform::FileReplacement copy(path, platform::FinalLink::Refuse);
    copy.setMode(0600);
    copy.write(content);
    copy.commitNew();
}

} // namespace

bool InstallDefaultRulesDatabase(const QString& readyBuilt)
{
    const QString path = ForceAppDataFolder() + QLatin1String(kRulesDatabaseFileName);
    if (QFileInfo::exists(path))
        return false;
    // Copying the ready-built file spares running the whole script at a first start.
    if (const std::optional<QByteArray> content = readyBuiltContent(readyBuilt))
        installCopy(path, *content);
    else
        CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcStarterRules);
    return true;
}

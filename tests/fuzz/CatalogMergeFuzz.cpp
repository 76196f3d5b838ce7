// A catalog of any bytes (or built by any SQL script) merged into a copy of the starter rules database:
// the merge either succeeds, keeping every row the database had exactly as it
// was, or fails with a database error and leaves the file byte for byte as it
// was; either way the database still opens and reads.
#include "FuzzInput.h"
#include "app/update/Update.Merge.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/Database.h"

#include <QTemporaryDir>

namespace {

const char* const kTables[] = {"Countries", "IDType", "ID", "PaperBand", "IDLayout"};

QString* starter = nullptr;
QString* rules = nullptr;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row of every table, each as its values in column order.
QList<QVariantList> allRows(const QString& path)
{
    QList<QVariantList> all;
    const platform::Database database = platform::Database::Open(path);
    for (const char* table : kTables)
        for (const platform::Row& row : database.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(QLatin1String(table)))) {
            QVariantList values{QLatin1String(table)};
            for (int i = 0; i < row.size(); ++i)
                values.append(row.at(i));
            all.append(values);
        }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    static QTemporaryDir root;
    starter = new QString(root.path() + QStringLiteral("/starter.dat"));
    rules = new QString(root.path() + QStringLiteral("/Vorlane.dat"));
    CreateRulesDatabaseFile(*starter, TRulesDatabaseContent::rdcStarterRules);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray starterBytes = fileBytes(*starter);
    static const QList<QVariantList> starterRows = allRows(*starter);
    const QString catalog = fuzzing::inputFile(data, size, ".dat");
    fuzzing::removeDatabaseSidecars(catalog);
    if (fuzzing::isScript(data, size))
        fuzzing::databaseFromScript(catalog, data, size);
    fuzzing::removeDatabaseSidecars(*rules);
    QFile::remove(*rules);
    if (!QFile::copy(*starter, *rules))
        __builtin_trap();
    bool merged = true;
    try {
        MergeCatalog(catalog, *rules, [](const QString&) {});
    } catch (const platform::DatabaseError&) {
        merged = false;
    }
    if (!merged && fileBytes(*rules) != starterBytes)
        __builtin_trap(); // a failed merge changed the rules database
    const QList<QVariantList> after = allRows(*rules);
    for (const QVariantList& row : starterRows)
        if (!after.contains(row))
            __builtin_trap(); // a row of the database was lost or changed
    return 0;
}

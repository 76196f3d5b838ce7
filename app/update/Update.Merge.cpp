/*
 * Appends catalog rows missing from the rules database, table by table in the order of kSteps,
 * inside one transaction on the rules database. MergeCatalog first checks every step's columns,
 * then mergeStep reads each catalog table, uses exists to test the step's key columns and appends
 * the rows not found. The Countries step fills a shared CountryConflicts map that the later ID
 * step reads to skip rules whose country is named differently, so Countries must stay before ID.
 */
#include "app/update/Update.Merge.h"

#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

using platform::Database;
using platform::DatabaseError;
using platform::Row;

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct UpdateMergeText {
    Q_DECLARE_TR_FUNCTIONS(UpdateMergeText)
};

// One merge step: which columns make a row the same, whether the new row
// keeps the catalog's ID, and the log texts.
struct MergeStep {
    QString table;
    QStringList keyColumns;
    // When true the row is appended under a fresh ID from nextId instead of the catalog's.
    bool newId;
    // Used only to name the row in the log.
    QString nameColumn;
    // Source texts, passed through tr when logged with the row count or the row's name.
    const char* foundText;
    const char* addedText;
};

// Countries comes first so conflicts are collected before the ID table is merged.
const MergeStep kSteps[] = {
    {QStringLiteral("Countries"), {QStringLiteral("ID")}, false, QStringLiteral("NameEN"), "Found %1 new countries", "Added %1 country"},
    {QStringLiteral("IDType"), {QStringLiteral("ID")}, false, QStringLiteral("NameEN"), "Found %1 new type", "Added %1 type"},
    {QStringLiteral("ID"), {QStringLiteral("CountryID"), QStringLiteral("NameEN")}, true, QStringLiteral("NameEN"),
     "Found %1 new templates", "Added %1 template"},
    {QStringLiteral("IDLayout"), {QStringLiteral("Name")}, true, QStringLiteral("Name"), "Found %1 new layouts", "Added %1 layout"},
};

// Every catalog column must be a column of the database's table (named
// without regard to case, as SQL does).
void checkColumns(const QStringList& catalogColumns, const Database& rules, const QString& table)
{
    const QStringList known = rules.columns(table);
    for (const QString& column : catalogColumns)
        if (!known.contains(column, Qt::CaseInsensitive))
            throw DatabaseError(UpdateMergeText::tr("The catalog's table %1 has the column %2, which the rules database's table lacks; "
                                   "nothing was merged")
                                    .arg(table, column));
}

bool exists(const Database& rules, const MergeStep& step, const Row& row)
{
    QStringList conditions;
    QVariantList values;
    for (const QString& column : step.keyColumns) {
        conditions << QStringLiteral("\"%1\" IS ?").arg(column); // IS: an empty key equals an empty key
        values << row.value(column);
    }
    // Table and column names are quoted into the SQL while key values are bound, e.g. for ID:
    // SELECT 1 FROM "ID" WHERE "CountryID" IS ? AND "NameEN" IS ?.
    const QString sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE %2").arg(step.table, conditions.join(QStringLiteral(" AND ")));
    return rules.queryFirst(sql, values).has_value();
}

// Catalog countries whose ID the database holds under another name, with both names.
using CountryConflicts = QHash<qint64, QPair<QString, QString>>;

// Called only for catalog countries whose ID the database already has; a differing NameEN records
// that ID with the catalog's name first and the database's second.
void noteConflict(const Database& rules, const Row& country, CountryConflicts& conflicts)
{
    const auto here = rules.queryFirst(QStringLiteral("SELECT NameEN FROM Countries WHERE ID = ?"), {country.value(QStringLiteral("ID"))});
    const QString catalogName = country.value(QStringLiteral("NameEN")).toString();
    if (here && here->at(0).toString() != catalogName)
        conflicts.insert(country.value(QStringLiteral("ID")).toLongLong(), {catalogName, here->at(0).toString()});
}

void mergeStep(const Database& catalog, const Database& rules, const MergeStep& step, CountryConflicts& conflicts,
               const TMergeLog& log)
{
    const platform::Rows rows = catalog.query(QStringLiteral("SELECT * FROM \"%1\"").arg(step.table));
    log(UpdateMergeText::tr(step.foundText).arg(rows.size()));
    const bool isCountries = step.table == QLatin1String("Countries");
    const bool isRules = step.table == QLatin1String("ID");
    for (const Row& row : rows) {
        if (exists(rules, step, row)) {
            if (isCountries)
                noteConflict(rules, row, conflicts);
            continue;
        }
        const QString name = row.value(step.nameColumn).toString();
        // Rules without a CountryID, or whose country matched by name, are appended; only a
        // recorded conflict blocks them.
        if (isRules && row.value(QStringLiteral("CountryID")).isValid() && !row.value(QStringLiteral("CountryID")).isNull()) {
            const auto conflict = conflicts.constFind(row.value(QStringLiteral("CountryID")).toLongLong());
            if (conflict != conflicts.cend()) {
                log(UpdateMergeText::tr("Skipped %1 template: its country %2 is \"%3\" in the catalog but \"%4\" here")
                        .arg(name)
                        .arg(conflict.key())
                        .arg(conflict->first, conflict->second));
                continue;
            }
        }
        QVariantMap values;
        const QStringList columns = row.columns();
        for (int i = 0; i < columns.size(); ++i)
            values.insert(columns[i], row.at(i));
        if (step.newId) {
            // Any ID column, in any letter case, is removed first so the catalog's ID cannot
            // remain beside the fresh one.
            values.removeIf([](const auto& item) { return item.key().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0; });
            values.insert(QStringLiteral("ID"), rules.nextId(step.table));
        }
        rules.appendRow(step.table, values);
        log(UpdateMergeText::tr(step.addedText).arg(name));
    }
}

} // namespace

void MergeCatalog(const QString& catalogPath, const QString& rulesPath, const TMergeLog& log)
{
    const Database catalog = Database::Open(catalogPath);
    const Database rules = Database::Open(rulesPath);
    platform::Transaction transaction(rules);
    // All columns are checked before the first row is appended, so a mismatch in the last table
    // still adds nothing.
    for (const MergeStep& step : kSteps)
        checkColumns(catalog.columns(step.table), rules, step.table);
    CountryConflicts conflicts;
    for (const MergeStep& step : kSteps)
        mergeStep(catalog, rules, step, conflicts, log);
    // commit is the last step, so an exception from any check or step leaves the transaction
    // uncommitted.
    transaction.commit();
}

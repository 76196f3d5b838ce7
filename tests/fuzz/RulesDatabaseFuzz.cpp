// A rules database of any bytes (or built by any SQL script), read the way
// the work area and the layout step read it: a few rules and their countries,
// the photo size of each rule, the paper bands and the stored layouts, each
// layout then chosen and arranged. Each read gives a value or raises the
// program's own error; nothing else.
#include "FuzzInput.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.StoredLayouts.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"

#include <QTemporaryDir>

namespace {

void readRule(TBrisoltModule& module, int id)
{
    TIDInformation info;
    if (!module.LoadIDInfo(id, info))
        return;
    module.GetCountry(info.CountryID);
    try {
        IDCardPixelSize(info);
    } catch (const platform::RangeError&) {
    }
}

void readDatabase(TBrisoltModule& module)
{
    for (const int id : {-1, 0, 1, 2})
        readRule(module, id);
    const platform::Database database = module.DBConn();
    for (const platform::Row& row : database.query(QStringLiteral("SELECT ID FROM ID LIMIT 8")))
        readRule(module, row.integer(QStringLiteral("ID")));
    for (const TPaperBand& band : ReadPaperBands(database))
        if (!(band.Size >= 0 && band.Size <= kMaxPaperBandSizeMM))
            __builtin_trap(); // a band width the layout cannot use was let through
    for (const TStoredLayout& layout : ReadStoredLayoutNames(database))
        (void)ReadStoredLayout(database, layout.ID);
}

// The layout step: its band and layout lists, then each of the first layouts
// chosen and arranged with a small photo.
void readLayouts(const platform::Database& database)
{
    TLayoutModule layout(database);
    QStringList items;
    layout.GetBands(items);
    layout.GetLayouts(items);
    for (int index = 0; index + 1 < items.size() && index < 4; ++index) {
        try {
            layout.ChangeLayout(index);
        } catch (const platform::RangeError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir root;
    qputenv("XDG_DATA_HOME", root.path().toUtf8());
    QDir(root.path()).mkpath(QStringLiteral("Vorlane"));
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = RulesDatabasePath();
    fuzzing::removeDatabaseSidecars(path);
    if (fuzzing::isScript(data, size)) {
        fuzzing::databaseFromScript(path, data, size);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TBrisoltModule module;
    try {
        readDatabase(module);
        readLayouts(module.DBConn());
    } catch (const platform::DatabaseError&) {
    } catch (const platform::RangeError&) {
    }
    return 0;
}

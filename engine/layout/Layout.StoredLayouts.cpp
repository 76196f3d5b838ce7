#include "engine/layout/Layout.StoredLayouts.h"

#include "platform/data/Database.h"

#include <QVariantList>

namespace {

// The eleven stored values, in the column order of the statements below.
QVariantList layoutValues(const TStoredLayout& layout)
{
    return {layout.Name,      EnumToOrd(layout.UoM),    qint64(layout.BgColor),  layout.Bleed,
            layout.NumPhotos, EnumToOrd(layout.PrintMarkUp), layout.BandID,  layout.PgBordersTB,
            layout.PgBordersLR, layout.HorizIDSpace,   layout.MaxRows};
}

TStoredLayout layoutFromRow(const platform::Row& row)
{
    TStoredLayout layout;
    layout.ID = row.value(QStringLiteral("ID")).toInt();
    layout.Name = row.value(QStringLiteral("Name")).toString();
    layout.UoM = OrdToEnum<TUnitOfMeasure>(row.value(QStringLiteral("UoM")).toInt());
    layout.BgColor = TColor(row.value(QStringLiteral("BgColor")).toLongLong());
    layout.Bleed = row.value(QStringLiteral("Bleed")).toDouble();
    layout.NumPhotos = row.value(QStringLiteral("NumPhotos")).toInt();
    layout.PrintMarkUp = OrdToEnum<TPrintMarkUp>(row.value(QStringLiteral("PrintMarkUp")).toInt());
    layout.BandID = row.value(QStringLiteral("BandID")).toInt();
    layout.PgBordersTB = row.value(QStringLiteral("PgBordersTB")).toDouble();
    layout.PgBordersLR = row.value(QStringLiteral("PgBordersLR")).toDouble();
    layout.HorizIDSpace = row.value(QStringLiteral("HorizIDSpace")).toDouble();
    layout.MaxRows = row.value(QStringLiteral("MaxRows")).toInt();
    return layout;
}

} // namespace

std::vector<TPaperBand> ReadPaperBands(const platform::Database& database)
{
    std::vector<TPaperBand> bands;
    for (const platform::Row& row : database.query(QStringLiteral("SELECT ID, [Size] FROM PaperBand ORDER BY ID")))
        bands.push_back({row.at(0).toInt(), row.at(1).toDouble()});
    return bands;
}

double ReadPaperBandSize(const platform::Database& database, int bandId)
{
    const std::optional<platform::Row> row =
        database.queryFirst(QStringLiteral("SELECT [Size] FROM PaperBand WHERE (ID = ?)"), {bandId});
    return row ? row->at(0).toDouble() : 0;
}

std::vector<TStoredLayout> ReadStoredLayoutNames(const platform::Database& database)
{
    std::vector<TStoredLayout> layouts;
    for (const platform::Row& row : database.query(QStringLiteral("SELECT ID, Name FROM IDLayout ORDER BY ID"))) {
        TStoredLayout layout;
        layout.ID = row.at(0).toInt();
        layout.Name = row.at(1).toString();
        layouts.push_back(layout);
    }
    return layouts;
}

std::optional<TStoredLayout> ReadStoredLayout(const platform::Database& database, int layoutId)
{
    const std::optional<platform::Row> row =
        database.queryFirst(QStringLiteral("SELECT * FROM IDLayout WHERE (ID = ?)"), {layoutId});
    if (!row)
        return std::nullopt;
    return layoutFromRow(*row);
}

int InsertStoredLayout(const platform::Database& database, const TStoredLayout& layout)
{
    platform::Transaction transaction(database);
    const std::optional<platform::Row> last = database.queryFirst(QStringLiteral("SELECT MAX(ID) AS Id FROM IDLayout"));
    const int id = (last ? last->at(0).toInt() : 0) + 1;
    database.exec(QStringLiteral("INSERT INTO IDLayout (ID, Name, UoM, BgColor, Bleed, NumPhotos, PrintMarkUp, BandID, "
                                 "PgBordersTB, PgBordersLR, HorizIDSpace, MaxRows) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  QVariantList{id} + layoutValues(layout));
    transaction.commit();
    return id;
}

void UpdateStoredLayout(const platform::Database& database, int layoutId, const TStoredLayout& layout)
{
    database.execOneRow(QStringLiteral("UPDATE IDLayout SET Name = ?, UoM = ?, BgColor = ?, Bleed = ?, NumPhotos = ?, "
                                       "PrintMarkUp = ?, BandID = ?, PgBordersTB = ?, PgBordersLR = ?, "
                                       "HorizIDSpace = ?, MaxRows = ? WHERE ID = ?"),
                        layoutValues(layout) + QVariantList{layoutId});
}

void DeleteStoredLayout(const platform::Database& database, int layoutId)
{
    database.execOneRow(QStringLiteral("DELETE FROM IDLayout WHERE ID = ?"), {layoutId});
}

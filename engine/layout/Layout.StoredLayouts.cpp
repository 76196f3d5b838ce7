/*
 * Maps PaperBand and IDLayout rows to TPaperBand and TStoredLayout values and back. Reads check
 * lengths and band widths and raise platform::DatabaseError on bad values, so a negative gap or an
 * oversized band stops at the database boundary. Inserts and updates share one column order
 * through layoutValues: the ID goes first for an insert and last for the WHERE clause of an
 * update.
 */
#include "engine/layout/Layout.StoredLayouts.h"

#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QVariantList>

namespace {

// The eleven stored values, in the column order of the statements below.
QVariantList layoutValues(const TStoredLayout& layout)
{
    // The order must match both the INSERT columns after ID and the SET list of the UPDATE; the
    // enums are stored as their ordinals.
    return {layout.Name,      EnumToOrd(layout.UoM),    qint64(layout.BgColor),  layout.Bleed,
            layout.NumPhotos, EnumToOrd(layout.PrintMarkUp), layout.BandID,  layout.PgBordersTB,
            layout.PgBordersLR, layout.HorizIDSpace,   layout.MaxRows};
}

// A margin, gap or bleed: the layout step never sets one below 0, and a
// negative gap or margin would pile any number of copies onto a small sheet.
double lengthOf(const platform::Row& row, const char* column, int layoutId)
{
    // Read strictly, so a missing column or text in the column raises.
    const double length = row.real(QLatin1String(column));
    if (length < 0)
        throw platform::DatabaseError(QCoreApplication::translate("TLayoutModule", "The stored layout %1 has %2 = %3; a length is never negative.")
                                          .arg(layoutId)
                                          .arg(QLatin1String(column))
                                          .arg(length));
    // Zero is accepted; only values below 0 are refused.
    return length;
}

// Every column is read strictly, as the rules are: a missing column or text
// in a numeric column raises instead of reading as 0.
TStoredLayout layoutFromRow(const platform::Row& row)
{
    TStoredLayout layout;
    // The ID is read first because each lengthOf call below puts it in its error message.
    layout.ID = row.integer(QStringLiteral("ID"));
    layout.Name = row.value(QStringLiteral("Name")).toString();
    layout.UoM = OrdToEnum<TUnitOfMeasure>(row.integer(QStringLiteral("UoM")));
    layout.BgColor = TColor(row.integer(QStringLiteral("BgColor")));
    // The lengths are stored in the layout's own unit and are not converted here.
    layout.Bleed = lengthOf(row, "Bleed", layout.ID);
    layout.NumPhotos = row.integer(QStringLiteral("NumPhotos"));
    layout.PrintMarkUp = OrdToEnum<TPrintMarkUp>(row.integer(QStringLiteral("PrintMarkUp")));
    layout.BandID = row.integer(QStringLiteral("BandID"));
    layout.PgBordersTB = lengthOf(row, "PgBordersTB", layout.ID);
    layout.PgBordersLR = lengthOf(row, "PgBordersLR", layout.ID);
    layout.HorizIDSpace = lengthOf(row, "HorizIDSpace", layout.ID);
    layout.MaxRows = row.integer(QStringLiteral("MaxRows"));
    return layout;
}

// A band's width in millimetres: empty (0) or within what a printer can take.
// The sheet is as tall as the band, so a crafted size would cost gigabytes.
double bandSize(const platform::Row& row, int bandId)
{
    const double size = row.real(QStringLiteral("Size"));
    // The bounds are inclusive: 914.4 is accepted and 914.5 raises.
    if (size < 0 || size > kMaxPaperBandSizeMM)
        throw platform::DatabaseError(QCoreApplication::translate("TLayoutModule", "The paper band %1 is %2 mm wide; a band is at most %3 mm.")
                                          .arg(bandId)
                                          .arg(size)
                                          .arg(kMaxPaperBandSizeMM));
    return size;
}

} // namespace

std::vector<TPaperBand> ReadPaperBands(const platform::Database& database)
{
    std::vector<TPaperBand> bands;
    // Sorted by ID, so the result comes back in ID order.
    for (const platform::Row& row : database.query(QStringLiteral("SELECT ID, [Size] FROM PaperBand ORDER BY ID"))) {
        const int id = row.integer(QStringLiteral("ID"));
        // The ID is read first so that bandSize can name the band in its error.
        bands.push_back({id, bandSize(row, id)});
    }
    return bands;
}

double ReadPaperBandSize(const platform::Database& database, int bandId)
{
    const std::optional<platform::Row> row =
        database.queryFirst(QStringLiteral("SELECT [Size] FROM PaperBand WHERE (ID = ?)"), {bandId});
    // A missing band reads as 0, the same as an empty band.
    return row ? bandSize(*row, bandId) : 0;
}

std::vector<TStoredLayout> ReadStoredLayoutNames(const platform::Database& database)
{
    std::vector<TStoredLayout> layouts;
    for (const platform::Row& row : database.query(QStringLiteral("SELECT ID, Name FROM IDLayout ORDER BY ID"))) {
        TStoredLayout layout;
        // Read by position with QVariant conversion, so a non-numeric ID reads as 0 here instead
        // of raising as layoutFromRow does.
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
    // The row is read column by column, so any bad length or missing column raises instead of
    // returning a partial layout.
    return layoutFromRow(*row);
}

int InsertStoredLayout(const platform::Database& database, const TStoredLayout& layout)
{
    platform::Transaction transaction(database);
    // The transaction keeps the read of MAX(ID) and the insert together, so two inserts cannot
    // pick the same ID.
    const std::optional<platform::Row> last = database.queryFirst(QStringLiteral("SELECT MAX(ID) AS Id FROM IDLayout"));
    // MAX over an empty table gives NULL, which reads as 0, so the first ID is 1. With IDs 3 and 7
    // the next is 8, and freed IDs are not reused.
    const int id = (last ? last->at(0).toInt() : 0) + 1;
    database.exec(QStringLiteral("INSERT INTO IDLayout (ID, Name, UoM, BgColor, Bleed, NumPhotos, PrintMarkUp, BandID, "
                                 "PgBordersTB, PgBordersLR, HorizIDSpace, MaxRows) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  QVariantList{id} + layoutValues(layout));
    // Reached only if the insert did not raise.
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
    // execOneRow is used so that a delete matching no row raises rather than passing silently.
    database.execOneRow(QStringLiteral("DELETE FROM IDLayout WHERE ID = ?"), {layoutId});
}

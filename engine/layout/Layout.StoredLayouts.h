#pragma once
// The rules database's paper bands (table PaperBand) and stored sheet layouts
// (table IDLayout), read and written as plain values.
#include "kit/Brisolt.Common.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

// Mark-up drawn on each copy; only pmuLine draws anything. Stored with the
// layout as its position.
enum class TPrintMarkUp : std::uint8_t { pmuNone = 0, pmuLine = 1, pmuStandard = 2, pmuCross = 3 };

// The widest band taken, in millimetres: a 36-inch roll. The sheet is as tall
// as its band, and wider bands are refused when read.
inline constexpr double kMaxPaperBandSizeMM = 914.4;

// One band of roll paper: its width in millimetres.
struct TPaperBand {
    int ID = 0;
    double Size = 0;
    friend bool operator==(const TPaperBand&, const TPaperBand&) = default;
};

// The settings of one stored layout; lengths in the layout's unit UoM.
struct TStoredLayout {
    int ID = 0;
    QString Name;
    TUnitOfMeasure UoM = TUnitOfMeasure::uomMM;
    TColor BgColor = 0xFFFFFF;
    double Bleed = 0;
    int NumPhotos = 0;
    TPrintMarkUp PrintMarkUp = TPrintMarkUp::pmuNone;
    int BandID = 0;
    double PgBordersTB = 0;
    double PgBordersLR = 0;
    double HorizIDSpace = 0;
    int MaxRows = 0;
    friend bool operator==(const TStoredLayout&, const TStoredLayout&) = default;
};

// Every band, by ID.
[[nodiscard]] std::vector<TPaperBand> ReadPaperBands(const platform::Database& database);
// The width of the band with that ID; 0 when there is none.
[[nodiscard]] double ReadPaperBandSize(const platform::Database& database, int bandId);

// The ID and name of every stored layout, by ID (the other fields keep their defaults).
[[nodiscard]] std::vector<TStoredLayout> ReadStoredLayoutNames(const platform::Database& database);
// The layout with that ID, if there is one.
[[nodiscard]] std::optional<TStoredLayout> ReadStoredLayout(const platform::Database& database, int layoutId);
// Stores the layout as a new row with the next free ID (its own ID is ignored);
// that ID.
int InsertStoredLayout(const platform::Database& database, const TStoredLayout& layout);
// Stores the layout over the row with that ID (its own ID is ignored); raises
// platform::DatabaseError when that row is gone.
void UpdateStoredLayout(const platform::Database& database, int layoutId, const TStoredLayout& layout);
// Deletes the row with that ID; raises platform::DatabaseError when it is gone.
void DeleteStoredLayout(const platform::Database& database, int layoutId);

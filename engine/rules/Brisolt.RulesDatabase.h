#pragma once
// The rules database "Vorlane.dat" and the catalog "CatalogUpdate.dat": both
// are SQLite files with the same tables (Countries, IDType, ID, PaperBand,
// IDLayout), built from the scripts compiled into the program.
#include <QString>

inline constexpr char kRulesDatabaseFileName[] = "Vorlane.dat";
inline constexpr char kCatalogFileName[] = "CatalogUpdate.dat";

enum class TRulesDatabaseContent : std::uint8_t {
    rdcTablesOnly = 0,  // empty tables (a catalog is filled by its maker)
    rdcStarterRules = 1 // tables and the starter rules of a fresh installation
};

// The SQL text of the tables, and of the starter rules.
QString RulesSchemaScript();
QString StarterRulesScript();

// Builds a new database file at filePath. The file appears complete under its
// name or not at all: it is built beside it under a temporary name and renamed
// when done. An existing file is never replaced. Raises platform::DatabaseError
// (or platform::IOError when the folder cannot be written).
void CreateRulesDatabaseFile(const QString& filePath, TRulesDatabaseContent content);

// The rules database's full file name in the data folder (which may not exist yet).
QString RulesDatabasePath();

// Opens the rules database at filePath and checks that it is whole: a SQLite
// file that passes its quick check and holds the rules tables. A damaged one
// raises platform::DatabaseError naming the file and saying what the user can
// do; a missing or unreadable file raises as Database::Open does.
namespace platform {
class Database;
}
platform::Database OpenRulesDatabase(const QString& filePath);

// The starter rules database ready-built from the scripts when the program
// was built, shipped beside the program file.
inline constexpr char kStarterRulesFileName[] = "VorlaneStarter.dat";
QString StarterRulesFilePath();

// Installs the starter rules database in the data folder when none is there;
// an existing one is left untouched. True when it installed one. The
// ready-built file at readyBuilt is copied when it is there and whole as a
// SQLite file goes; otherwise the database is built from the scripts.
bool InstallDefaultRulesDatabase(const QString& readyBuilt = StarterRulesFilePath());

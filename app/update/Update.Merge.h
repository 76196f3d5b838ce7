#pragma once
// Merging a catalog of rules into the rules database. The catalog has the
// tables Countries, IDType, ID and IDLayout of the rules database; rows it
// holds that the database lacks are appended, existing rows are never changed.
#include <QString>
#include <functional>

using TMergeLog = std::function<void(const QString& Text)>;

// Merges the catalog file into the rules database file in one transaction:
// either every new row is added or, on any failure, none is. The four tables
// in this order, a catalog row being new when the database has no row with
//   Countries  the same ID                   (keeps the catalog's ID)
//   IDType     the same ID                   (keeps the catalog's ID)
//   ID         the same CountryID and NameEN (gets MAX(ID) + 1)
//   IDLayout   the same Name                 (gets MAX(ID) + 1)
// compared exactly (case-sensitive, empty equals empty). A catalog rule whose
// country the database knows under the same ID but another name is skipped
// and logged: its CountryID would name the wrong country here.
// A catalog column that the database's table lacks is refused before
// anything is added. Raises platform::DatabaseError naming the table.
void MergeCatalog(const QString& catalogPath, const QString& rulesPath, const TMergeLog& log);

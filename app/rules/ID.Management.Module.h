#pragma once
// The rules editor's data module: lists the countries, the document kinds and
// the rules of one country, reads one rule, and appends, rewrites and deletes
// rows of table ID in the rules database. It owns no connection: the caller
// hands it the engine's open one. Every value, typed texts included, reaches
// SQL as a bound parameter. Database failures raise platform::DatabaseError.
#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"

#include <QObject>
#include <functional>
#include <vector>

// One line of a list of countries or document kinds: the identifier and the
// English name.
struct TIDNameItem {
    qint32 ID = 0;
    QString Name;

    friend bool operator==(const TIDNameItem&, const TIDNameItem&) = default;
};
using TIDNameList = std::vector<TIDNameItem>;

class TIDManagementModule : public QObject {
    Q_OBJECT
public:
    explicit TIDManagementModule(QObject* owner = nullptr);

    // The rules-database connection; not owned. Set before any other call.
    const platform::Database& FDDBConnection() const { return FFDDBConnection; }
    void SetFDDBConnection(const platform::Database& value) { FFDDBConnection = value; }

    // Appends the countries to List, by English name (case ignored). List is not cleared.
    void GetCountries(TIDNameList& List);
    // Appends the document kinds to List, in the order the database gives them.
    void GetIDTypes(TIDNameList& List);
    // The country's English name; empty when there is no such country.
    QString GetCountryName(int CountryID);
    // Calls OnLoad with the country's rules (identifier and name), in
    // identifier order, so that a rule just appended comes last.
    void LoadAvailabelID(int CountryID, const std::function<void(const TIDNameList&)>& OnLoad);
    // Reads the rule with that identifier into IDInformation and returns true;
    // without such a row returns false and leaves the record untouched.
    // BlackAndWhite is never read and keeps its value; empty columns read as
    // 0, "" or false.
    bool LoadIDInfo(int ID_Id, TIDInformation& IDInformation);
    // Appends the rule under the identifier MAX(ID) + 1, taken and used inside
    // one transaction; IDInfo.ID is not used.
    void AddID(const TIDInformation& IDInfo);
    // Rewrites every column of the row whose ID is IDInfo.ID, except ID and
    // BlackAndWhite: the latter is never read into a record, so writing it
    // back would replace the stored value. Raises when no such row exists.
    void EditID(const TIDInformation& IDInfo);
    // Deletes the row with that identifier; raises when no such row exists.
    void DeleteID(int ID);

private:
    platform::Database FFDDBConnection;
};

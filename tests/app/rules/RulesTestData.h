#pragma once
// A small rules database for the rules editor's tests, in the test's own data
// folder: three document kinds, four countries (one with an accent, one in
// lower case, one without rules) and rules that show the cases the editor must
// keep: a 600-dpi pixel rule with a price, corners and black-and-white, and a
// three-point rule.
#include "support/DataHome.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/Database.h"

#include <QVariantMap>

namespace rulestest {

// Country identifiers of the fixture.
inline constexpr int kGermany = 4;     // rules 1 (two-point) and 2 (three-point)
inline constexpr int kIreland = 6;     // rule 3, the 600-dpi pixel rule
inline constexpr int kIvoryCoast = 7;  // no rules
inline constexpr int kAlbania = 8;     // "albania", in lower case; rule 5 only

inline QVariantMap TwoPointRule(int id, const QString& name, int country)
{
    return {{"ID", id}, {"NameEN", name}, {"BackgroundDescEN", "Plain light grey"}, {"Width", 35.0},
            {"Height", 45.0}, {"DpiResolution", 300}, {"Type_ID", 1}, {"UnitMeasure_ID", 0},
            {"FaceDetectionMethod", 0}, {"TopMargin", 4.0}, {"BottomMargin", 7.0}, {"FacialArea", 14.0},
            {"HeadSize", 34.0}, {"NumberOfPhotos", 4}, {"PaperFinish_ID", 0}, {"Price", 0.0},
            {"PhotoCorner_ID", 0}, {"PhotoCornerWidth", 0.0}, {"PhotoCornerHeight", 0.0},
            {"CheckFacialArea", true}, {"FacialAreaFrom", 70.0}, {"FacialAreaTo", 80.0},
            {"CheckEyeDistance", false}, {"EyeDistanceFrom", 3.0}, {"EyeDistanceTo", 8.0},
            {"RequirementsEN", "Neutral expression."}, {"BlackAndWhite", false}, {"CountryID", country}};
}

class RulesDatabase {
public:
    RulesDatabase()
    {
        const QString path = ForceAppDataFolder() + kRulesDatabaseFileName;
        CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcTablesOnly);
        db = platform::Database::Open(path);
        db.appendRow("IDType", {{"ID", 1}, {"NameEN", "Passport"}});
        db.appendRow("IDType", {{"ID", 2}, {"NameEN", "Identity card"}});
        db.appendRow("IDType", {{"ID", 3}, {"NameEN", "Visa"}});
        db.appendRow("Countries", {{"ID", kGermany}, {"NameEN", "Germany"}});
        db.appendRow("Countries", {{"ID", kIreland}, {"NameEN", "Ireland"}});
        db.appendRow("Countries", {{"ID", kIvoryCoast}, {"NameEN", "Côte d'Ivoire"}});
        db.appendRow("Countries", {{"ID", kAlbania}, {"NameEN", "albania"}});
        db.appendRow("ID", TwoPointRule(1, "Passport", kGermany));
        QVariantMap threePoint = TwoPointRule(2, "Identity card", kGermany);
        threePoint["FaceDetectionMethod"] = 1;
        threePoint["Type_ID"] = 2;
        db.appendRow("ID", threePoint);
        QVariantMap pixels = TwoPointRule(3, "Visa 600 dpi", kIreland);
        pixels.insert({{"Width", 826.0}, {"Height", 1063.0}, {"DpiResolution", 600}, {"UnitMeasure_ID", 2},
                       {"TopMargin", 94.0}, {"BottomMargin", 165.0}, {"FacialArea", 331.0}, {"HeadSize", 804.0},
                       {"EyeDistanceFrom", 60.0}, {"EyeDistanceTo", 150.0}, {"PaperFinish_ID", 2},
                       {"Price", 12.5}, {"PhotoCorner_ID", 1}, {"PhotoCornerWidth", 3.0},
                       {"PhotoCornerHeight", 4.0}, {"BlackAndWhite", true}, {"Type_ID", 3}});
        db.appendRow("ID", pixels);
        db.appendRow("ID", TwoPointRule(5, "Passport", kAlbania));
    }

    // One column of one rule as stored.
    QVariant stored(int id, const QString& column) const
    {
        const auto row = db.queryFirst("SELECT * FROM ID WHERE ID = ?", {id});
        return row ? row->value(column) : QVariant();
    }
    int ruleCount() const { return db.queryFirst("SELECT COUNT(*) AS n FROM ID")->value("n").toInt(); }

    ScopedDataHome home; // declared first: the folder outlives the connection
    platform::Database db;
};

} // namespace rulestest

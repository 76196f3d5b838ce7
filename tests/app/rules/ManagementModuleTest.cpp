// The rules editor's data module on a small rules database: lists, reading one
// rule, and appending, rewriting and deleting exactly the row asked for.
#include "app/rules/ID.Management.Module.h"
#include "RulesTestData.h"

#include <gtest/gtest.h>

namespace {

using namespace rulestest;

class ManagementModule : public testing::Test {
protected:
    void SetUp() override { module.SetFDDBConnection(data.db); }

    RulesDatabase data;
    TIDManagementModule module;
};

TIDNameList Ids(TIDManagementModule& module, int country)
{
    TIDNameList rows;
    module.LoadAvailabelID(country, [&](const TIDNameList& list) { rows = list; });
    return rows;
}

// Countries come by name without regard to case, and a second call appends
// them again; kinds come as stored; an unknown country has an empty name.
TEST_F(ManagementModule, ListsCountriesAndKinds)
{
    TIDNameList countries;
    module.GetCountries(countries);
    const TIDNameList expected{{kAlbania, "albania"}, {kIvoryCoast, "Côte d'Ivoire"}, {kGermany, "Germany"},
                               {kIreland, "Ireland"}};
    EXPECT_EQ(countries, expected);
    module.GetCountries(countries);
    EXPECT_EQ(countries.size(), 8u);

    TIDNameList kinds;
    module.GetIDTypes(kinds);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[1], (TIDNameItem{2, "Identity card"}));

    EXPECT_EQ(module.GetCountryName(kIvoryCoast), "Côte d'Ivoire");
    EXPECT_EQ(module.GetCountryName(0), "");
}

// A country's rules come in identifier order; a country without rules still
// calls the handler, with no rows.
TEST_F(ManagementModule, ListsTheRulesOfOneCountry)
{
    const TIDNameList germany{{1, "Passport"}, {2, "Identity card"}};
    EXPECT_EQ(Ids(module, kGermany), germany);
    bool called = false;
    module.LoadAvailabelID(kIvoryCoast, [&](const TIDNameList& rows) {
        called = true;
        EXPECT_TRUE(rows.empty());
    });
    EXPECT_TRUE(called);
}

// Every column reaches its field; BlackAndWhite is not read; a missing row
// leaves the record as it was.
TEST_F(ManagementModule, LoadsOneRule)
{
    TIDInformation rule;
    rule.BlackAndWhite = false;
    ASSERT_TRUE(module.LoadIDInfo(3, rule));
    EXPECT_EQ(rule.ID, 3);
    EXPECT_EQ(rule.Name, "Visa 600 dpi");
    EXPECT_EQ(rule.UnitMeasure_ID, TUnitOfMeasure::uomPixel);
    EXPECT_EQ(rule.DpiResolution, 600);
    EXPECT_EQ(rule.Price, 125000);
    EXPECT_EQ(rule.PhotoCornerHeight, 4);
    EXPECT_TRUE(rule.CheckFacialArea);
    EXPECT_EQ(rule.CountryID, kIreland);
    EXPECT_FALSE(rule.BlackAndWhite);

    const TIDInformation before = rule;
    EXPECT_FALSE(module.LoadIDInfo(99, rule));
    EXPECT_EQ(rule, before);
}

// A new rule takes MAX(ID) + 1 whatever its own ID says; in an empty table 1.
TEST_F(ManagementModule, AppendsUnderTheNextIdentifier)
{
    TIDInformation rule;
    rule.ID = 3; // taken: must not be used
    rule.Name = "Visa";
    rule.CountryID = kIvoryCoast;
    module.AddID(rule);
    module.AddID(rule);
    const TIDNameList rows{{6, "Visa"}, {7, "Visa"}};
    EXPECT_EQ(Ids(module, kIvoryCoast), rows);

    data.db.exec("DELETE FROM ID");
    module.AddID(rule);
    EXPECT_EQ(Ids(module, kIvoryCoast), (TIDNameList{{1, "Visa"}}));
}

// Typed texts holding quotes and SQL are bound: they come back as typed and
// change nothing else.
TEST_F(ManagementModule, TextsWithQuotesAndSqlRoundTrip)
{
    TIDInformation rule;
    rule.Name = "O'Brien \"child\"'); DROP TABLE ID; --";
    rule.BackgroundDesc = "white', Price = 99 --";
    rule.Requirements = "line 1\nline 2 ; DELETE FROM Countries";
    rule.CountryID = kIvoryCoast;
    module.AddID(rule);

    TIDInformation read;
    ASSERT_TRUE(module.LoadIDInfo(6, read));
    EXPECT_EQ(read.Name, rule.Name);
    EXPECT_EQ(read.BackgroundDesc, rule.BackgroundDesc);
    EXPECT_EQ(read.Requirements, rule.Requirements);
    EXPECT_EQ(read.Price, 0);
    EXPECT_EQ(data.ruleCount(), 5);
    EXPECT_EQ(module.GetCountryName(kGermany), "Germany");
}

// Rewriting changes exactly the row with that identifier, never its stored
// black-and-white flag; an identifier no row has raises and changes nothing.
TEST_F(ManagementModule, RewritesExactlyThatRow)
{
    TIDInformation rule;
    ASSERT_TRUE(module.LoadIDInfo(3, rule));
    rule.Name = "Visa renamed";
    rule.BlackAndWhite = false;
    module.EditID(rule);
    EXPECT_EQ(data.stored(3, "NameEN").toString(), "Visa renamed");
    EXPECT_EQ(data.stored(3, "BlackAndWhite").toInt(), 1);
    EXPECT_EQ(data.stored(3, "Price").toDouble(), 12.5);
    EXPECT_EQ(data.stored(1, "NameEN").toString(), "Passport");
    EXPECT_EQ(data.stored(5, "NameEN").toString(), "Passport");

    rule.ID = 99;
    EXPECT_THROW(module.EditID(rule), platform::DatabaseError);
    EXPECT_EQ(data.ruleCount(), 4);
}

// Deleting removes exactly the row with that identifier; an unknown one raises.
TEST_F(ManagementModule, DeletesExactlyThatRow)
{
    module.DeleteID(2);
    EXPECT_EQ(Ids(module, kGermany), (TIDNameList{{1, "Passport"}}));
    EXPECT_EQ(data.ruleCount(), 3);
    EXPECT_THROW(module.DeleteID(2), platform::DatabaseError);
    EXPECT_EQ(data.ruleCount(), 3);
}

} // namespace

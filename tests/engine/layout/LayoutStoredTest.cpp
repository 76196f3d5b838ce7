/*
 * Tests storing, recalling, editing and deleting layouts in the IDLayout table, and listing paper
 * bands, each test on its own fresh LayoutTestDatabase. GetLayouts fills FLayoutList with
 * "ID=name" entries, and ChangeLayout, EditID and DeleteID take a position in that list, so
 * GetLayouts must run first and the list goes stale when rows change behind it. Apply and
 * ExpectRecalled pair each stored setting's setter with its getter, so a round trip checks every
 * field.
 */
#include "LayoutTestSupport.h"

#include "platform/data/Database.h"

#include <gtest/gtest.h>

using layouttest::ApplyStandardLayout;

namespace {

// One value for each stored setting; Apply and ExpectRecalled walk these fields in the same order.
struct StoredValues {
    QString name;
    TUnitOfMeasure unit;
    TColor background;
    double bleed;
    int copies;
    TPrintMarkUp markUp;
    int bandId;
    double marginsTB;
    double marginsLR;
    double gap;
    int maxRows;
};

void Apply(TLayoutModule& module, const StoredValues& v)
{
    module.SetLayoutName(v.name);
    module.SetUoM(v.unit);
    module.SetBackgroundColor(v.background);
    module.SetIDBleed(v.bleed);
    module.SetNumOfIds(v.copies);
    module.SetPrintMarkUp(v.markUp);
    module.SetPaperBandID(v.bandId);
    module.SetPaperMarginsTB(v.marginsTB);
    module.SetPaperMarginsLR(v.marginsLR);
    module.SetHorizGap(v.gap);
    module.SetMaxRows(v.maxRows);
}

void ExpectRecalled(const TLayoutModule& module, const StoredValues& v)
{
    EXPECT_EQ(module.LayoutName(), v.name);
    EXPECT_EQ(module.UoM(), v.unit);
    EXPECT_EQ(module.BackgroundColor(), v.background);
    EXPECT_DOUBLE_EQ(module.IDBleed(), v.bleed);
    EXPECT_EQ(module.NumOfIds(), v.copies);
    EXPECT_EQ(module.PrintMarkUp(), v.markUp);
    EXPECT_EQ(module.PaperBandID(), v.bandId);
    EXPECT_DOUBLE_EQ(module.PaperMarginsTB(), v.marginsTB);
    EXPECT_DOUBLE_EQ(module.PaperMarginsLR(), v.marginsLR);
    EXPECT_DOUBLE_EQ(module.HorizGap(), v.gap);
    EXPECT_EQ(module.MaxRows(), v.maxRows);
}

// A layout saved in any unit comes back in that unit with its values unchanged,
// its band's width read again and the sheet arranged with it.
TEST(LayoutStored, RoundTripInEveryUnit)
{
    // One layout per unit; the second name holds a double quote, a semicolon and an apostrophe to
    // check that such names come back unchanged.
    const StoredValues layouts[] = {
        {"Passport mm", TUnitOfMeasure::uomMM, 0x00FFEEDD, 0.25, 4, TPrintMarkUp::pmuLine, 2, 6, 5, 4, 2},
        {"Visa \"inch\"; it's", TUnitOfMeasure::uomInch, 0x00123456, 0.01, 6, TPrintMarkUp::pmuCross, 1, 0.25, 0.2,
         0.15, 3},
        {"Pixels", TUnitOfMeasure::uomPixel, 0, 3, 2, TPrintMarkUp::pmuNone, 3, 60, 50, 40, 1},
    };
    LayoutTestDatabase db;
    TLayoutModule writer(db.database());
    writer.SetIDIEBitmap(layouttest::MakePhoto(413, 531));
    for (const StoredValues& layout : layouts) {
        Apply(writer, layout);
        writer.AddLayout();
    }

    TLayoutModule reader(db.database());
    QStringList items;
    reader.GetLayouts(items);
    // The combo items end with "[New Layout]", while FLayoutList holds only the stored rows, in
    // insert order, so IDs 1 to 3 match positions 0 to 2.
    EXPECT_EQ(items, (QStringList{layouts[0].name, layouts[1].name, layouts[2].name, "[New Layout]"}));
    EXPECT_EQ(reader.FLayoutList, (QStringList{"1=" + layouts[0].name, "2=" + layouts[1].name, "3=" + layouts[2].name}));
    // The layouts use bands 2, 1 and 3, which the test database sizes at 102, 152 and 127 mm; band
    // 3 is disabled yet still read back.
    const double bandSizes[] = {102, 152, 127};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(layouts[i].name.toStdString());
        int events = 0;
        // Counts arrangements: each call of this callback is one arrangement of the sheet.
        reader.OnUpdateLayutPaperLenght = [&](double) { ++events; };
        EXPECT_EQ(reader.ChangeLayout(i), i + 1);
        ExpectRecalled(reader, layouts[i]);
        EXPECT_DOUBLE_EQ(reader.PaperBandSize(), bandSizes[i]);
        EXPECT_EQ(events, 1) << "recalling arranges exactly once";
    }
}

// An empty table lists only the new-layout entry; the first layout gets ID 1,
// the next one MAX(ID) + 1.
TEST(LayoutStored, NewIdentifiersFollowTheLargest)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    QStringList items;
    module.GetLayouts(items);
    EXPECT_EQ(items, QStringList{"[New Layout]"});
    EXPECT_TRUE(module.FLayoutList.isEmpty());

    module.SetLayoutName("first");
    module.AddLayout();
    // With row 1 renumbered to 41, "second" gets 42, so the new ID comes from the largest ID
    // rather than from the row count.
    db.database().exec("UPDATE IDLayout SET ID = 41 WHERE ID = 1");
    module.SetLayoutName("second");
    module.AddLayout();
    module.GetLayouts(items);
    EXPECT_EQ(module.FLayoutList, (QStringList{"41=first", "42=second"}));
}

// Recall of index -1 does nothing; recall of a layout deleted meanwhile gives -1
// and arranges with the current settings.
TEST(LayoutStored, RecallOfNothingOrOfAVanishedLayout)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    ApplyStandardLayout(module);
    module.SetLayoutName("only");
    module.AddLayout();
    QStringList items;
    module.GetLayouts(items);
    int events = 0;
    module.OnUpdateLayutPaperLenght = [&](double) { ++events; };

    // Index -1 means no selection: no row is read, no arrangement runs and the five layers of the
    // standard layout stay.
    EXPECT_EQ(module.ChangeLayout(-1), -1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(module.Layers().count(), 5);

    db.database().exec("DELETE FROM IDLayout");
    // Setting 0 copies just before the recall shows that the failed recall overwrote nothing.
    module.SetNumOfIds(0);
    events = 0;
    EXPECT_EQ(module.ChangeLayout(0), -1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(module.NumOfIds(), 0);
    // The items list has the new-layout entry at position 1, but FLayoutList has only one entry,
    // so position 1 is out of range.
    EXPECT_THROW(module.ChangeLayout(1), platform::RangeError) << "the new-layout entry is no stored layout";
}

// Editing and deleting touch exactly the row of that list entry; a row that
// vanished meanwhile is reported and nothing else is changed.
TEST(LayoutStored, EditAndDeleteTouchOnlyTheirRow)
{
    LayoutTestDatabase db;
    TLayoutModule module(db.database());
    for (const char* name : {"a", "b", "c"}) {
        module.SetLayoutName(name);
        module.AddLayout();
    }
    QStringList items;
    module.GetLayouts(items);
    module.SetLayoutName("b renamed");
    module.SetNumOfIds(9);
    // Position 1 is ID 2 ("b"), which takes the current name and copy count; DeleteID(2) then
    // removes ID 3, and "a" keeps its 0 copies.
    module.EditID(1);
    module.DeleteID(2);
    const auto rows = [&] {
        QStringList result;
        for (const platform::Row& row : db.database().query("SELECT ID, Name, NumPhotos FROM IDLayout ORDER BY ID"))
            result << QString("%1 %2 %3").arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString());
        return result;
    };
    EXPECT_EQ(rows(), (QStringList{"1 a 0", "2 b renamed 9"}));

    // The list still names row 3, which is gone now.
    EXPECT_THROW(module.EditID(2), platform::DatabaseError);
    EXPECT_THROW(module.DeleteID(2), platform::DatabaseError);
    EXPECT_EQ(rows(), (QStringList{"1 a 0", "2 b renamed 9"}));
    // Position 3 lies past FLayoutList's three entries, so this is a range error, not a database
    // error.
    EXPECT_THROW(module.DeleteID(3), platform::RangeError);
}

// Every band is listed, disabled ones too, as "ID=Size" with the sizes as text;
// a new layout's band is chosen by its list position.
TEST(LayoutStored, BandsAreListedAndChosenByPosition)
{
    LayoutTestDatabase db;
    // A fourth, enabled band with a fractional size, to see how a size with decimals is written as
    // text.
    db.database().exec("INSERT INTO PaperBand VALUES (4, 101.6, 1)");
    TLayoutModule module(db.database());
    // The pre-filled "stale" entry shows that GetBands replaces the list's contents.
    QStringList items{"stale"};
    module.GetBands(items);
    EXPECT_EQ(items, (QStringList{"152", "102", "127", "101.6"}));
    EXPECT_EQ(module.FBandsList, (QStringList{"1=152", "2=102", "3=127", "4=101.6"}));

    int events = 0;
    module.OnUpdateLayutPaperLenght = [&](double) { ++events; };
    // The arguments are max rows, copies and band position; position 3 is band ID 4, and no
    // arrangement runs. Position 4 lies past the four bands.
    module.Initialize(3, 7, 3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(module.MaxRows(), 3);
    EXPECT_EQ(module.NumOfIds(), 7);
    EXPECT_EQ(module.PaperBandID(), 4);
    EXPECT_DOUBLE_EQ(module.PaperBandSize(), 101.6);
    EXPECT_THROW(module.Initialize(1, 1, 4), platform::RangeError);
}

} // namespace

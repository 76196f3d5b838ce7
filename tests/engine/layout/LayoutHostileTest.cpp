// Rules databases whose paper bands and stored layouts hold what the schema
// lets through but no printer can use, or whose tables were altered.
#include "LayoutTestDatabase.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.StoredLayouts.h"
#include "platform/data/Database.h"
#include "support/Bounded.h"

#include <gtest/gtest.h>

using testsupport::RunsWithin;

// A band wider than any roll (30 m, which once took 2 GB to lay out) is
// refused when read, listed or chosen, without laying anything out.
TEST(LayoutHostile, BandBeyondAnyRollIsRefused)
{
    for (const char* size : {"30000", "-5"}) {
        LayoutTestDatabase db;
        db.database().exec(QStringLiteral("INSERT INTO PaperBand VALUES (4, %1, 1)").arg(QLatin1String(size)));
        EXPECT_THROW((void)ReadPaperBands(db.database()), platform::DatabaseError) << size;
        EXPECT_TRUE(RunsWithin(200, 10, [&] {
            TLayoutModule module(db.database());
            module.SetIDIEBitmap(platform::Bitmap(413, 531));
            EXPECT_THROW(module.SetPaperBandID(4), platform::DatabaseError);
        })) << size;
    }
    LayoutTestDatabase db;
    db.database().exec("INSERT INTO PaperBand VALUES (4, 914.4, 1)");
    EXPECT_DOUBLE_EQ(ReadPaperBandSize(db.database(), 4), kMaxPaperBandSizeMM);
}

// A stored layout whose table lacks a column, or holds text in a numeric
// column, raises on recall as a rule would, instead of reading as 0.
TEST(LayoutHostile, DamagedStoredLayoutsRaise)
{
    const char* damage[] = {
        "ALTER TABLE IDLayout DROP COLUMN MaxRows",
        "UPDATE IDLayout SET NumPhotos = 'many'",
        "UPDATE IDLayout SET Bleed = 'wide'",
    };
    for (const char* sql : damage) {
        LayoutTestDatabase db;
        TStoredLayout layout;
        layout.Name = "Two rows";
        layout.NumPhotos = 4;
        layout.BandID = 1;
        const int id = InsertStoredLayout(db.database(), layout);
        ASSERT_EQ(ReadStoredLayout(db.database(), id)->NumPhotos, 4);
        // The schema's own checks would refuse the text; a file made elsewhere need not have them.
        db.database().exec("PRAGMA ignore_check_constraints = ON");
        db.database().exec(QLatin1String(sql));
        EXPECT_THROW((void)ReadStoredLayout(db.database(), id), platform::DatabaseError) << sql;
    }
}

// A stored layout asking for two thousand million copies of a small photo is
// refused as a sheet too large before a place is reckoned for each copy (that
// once took 16 GB); one whose gap or margin is negative, which would pile the
// copies onto a small sheet, is refused when read.
TEST(LayoutHostile, CopiesNoSheetCanHoldAreRefused)
{
    const struct {
        const char* name;
        double gap;
        double marginTB;
        double marginLR;
        bool refusedWhenRead;
    } cases[] = {
        {"no gap or margins", 0, 0, 0, false},
        {"negative gap", -1, 0, 0, true},
        {"negative top and bottom margins", 0, -1, 0, true},
        {"negative side margins", 0, 0, -1, true},
    };
    for (const auto& c : cases) {
        LayoutTestDatabase db;
        TStoredLayout layout;
        layout.Name = QString::fromLatin1(c.name);
        layout.NumPhotos = 2'000'000'000;
        layout.MaxRows = 1000;
        layout.BandID = 1;
        layout.HorizIDSpace = c.gap;
        layout.PgBordersTB = c.marginTB;
        layout.PgBordersLR = c.marginLR;
        const int id = InsertStoredLayout(db.database(), layout);
        if (c.refusedWhenRead) {
            EXPECT_THROW((void)ReadStoredLayout(db.database(), id), platform::DatabaseError) << c.name;
        }
        EXPECT_TRUE(RunsWithin(200, 20, [&] {
            TLayoutModule module(db.database());
            module.SetIDIEBitmap(platform::Bitmap(10, 10));
            QStringList names;
            module.GetLayouts(names);
            if (c.refusedWhenRead) {
                EXPECT_THROW(module.ChangeLayout(0), platform::DatabaseError);
            } else {
                EXPECT_THROW(module.ChangeLayout(0), platform::RangeError);
            }
        })) << c.name;
    }
}

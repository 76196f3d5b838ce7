#include "engine/layout/Layout.Papers.h"

#include "platform/Exception.h"
#include "platform/print/PrintBackend.h"

#include <gtest/gtest.h>

namespace {

// The paper list: sorted by name regardless of case, the user-defined paper
// renamed, names kept whole whatever characters they hold.
TEST(LayoutPapers, ListLinesAreSortedByNameAndKeptWhole)
{
    struct Case {
        const char* name;
        std::vector<platform::Paper> papers;
        QStringList lines;
    };
    const Case cases[] = {
        {"no papers", {}, {}},
        {"case-insensitive order",
         {{1, "Letter"}, {9, "A4"}, {70, "a5"}, {256, "User defined"}},
         {"9=A4", "70=a5", "256=Auto size", "1=Letter"}},
        {"a name that is the start of another sorts by the whole line",
         {{9, "A4"}, {10, "A4 Plus"}, {11, "A4-"}},
         {"10=A4 Plus", "11=A4-", "9=A4"}},
        {"equal names keep the printer's order, then the identifier decides",
         {{12, "Photo"}, {3, "photo"}, {12, "PHOTO"}},
         {"12=Photo", "12=PHOTO", "3=photo"}},
        {"percent signs and digits stay as they are",
         {{42, "Borderless %1 photo"}, {43, "100% %2 wide"}},
         {"43=100% %2 wide", "42=Borderless %1 photo"}},
        {"a name holding =", {{5, "4x6=10x15"}}, {"5=4x6=10x15"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperListLines(c.papers, QStringLiteral("Auto size")), c.lines) << c.name;
    EXPECT_EQ(PaperLineId("42=Borderless %1 photo"), 42);
    EXPECT_EQ(PaperLineName("5=4x6=10x15"), "4x6=10x15");
}

// The roll printers start on "Auto size" when the printer offers it; other printers keep their paper.
TEST(LayoutPapers, RollPrintersPreselectAutoSize)
{
    const QStringList withAutoSize = {"9=A4", "256=Auto size", "1=Letter"};
    const QStringList without = {"9=A4", "1=Letter"};
    struct Case {
        int model;
        const QStringList* list;
        int index;
    };
    for (const Case c : {Case{0, &withAutoSize, -1}, Case{1, &withAutoSize, 1}, Case{2, &withAutoSize, 1},
                         Case{3, &withAutoSize, -1}, Case{1, &without, -1}, Case{2, &without, -1}}) {
        EXPECT_EQ(PreselectedPaperIndex(*c.list, c.model), c.index) << c.model << " " << c.list->join(',').toStdString();
    }
    EXPECT_EQ(PaperLineIndex(withAutoSize, 1), 2);
    EXPECT_EQ(PaperLineIndex(withAutoSize, 70), -1);
}

// The custom paper is landscape: as wide as the sheet is high, as long as the
// sheet but never shorter than the roll printer feeds; tenths rounded half to even.
TEST(LayoutPapers, CustomPaperForASheet)
{
    struct Case {
        double width;
        double height;
        int model;
        TCustomPaper paper;
    };
    const Case cases[] = {
        {50, 102, 0, {1020, 500}},
        {50, 102, 1, {1020, 890}},
        {50, 102, 2, {1020, 600}},
        {95.5, 152, 1, {1520, 955}},
        {59.99, 101.6, 2, {1016, 600}},
        {60.25, 101.25, 0, {1012, 602}},
        {60.75, 101.75, 0, {1018, 608}},
        {3276.7, 3276.7, 0, {32767, 32767}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomPaperForSheet(c.width, c.height, c.model), c.paper) << c.width << " x " << c.height << " model " << c.model;
    EXPECT_DOUBLE_EQ(MinimumPaperLengthMM(1), 89);
    EXPECT_DOUBLE_EQ(MinimumPaperLengthMM(2), 60);
    EXPECT_DOUBLE_EQ(MinimumPaperLengthMM(0), 0);
    EXPECT_THROW((void)CustomPaperForSheet(3276.8, 100, 0), platform::RangeError);
    EXPECT_THROW((void)CustomPaperForSheet(100, 3300, 0), platform::RangeError);
    EXPECT_THROW((void)CustomPaperForSheet(qQNaN(), 100, 0), platform::RangeError);
}

} // namespace

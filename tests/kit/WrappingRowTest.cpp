#include "kit/WrappingRow.h"

#include <QHBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kRowHeight = 36;
constexpr int kSpacing = 10;

// Three widgets 100, 150 and 80 wide, 20 high, in a bar of the given width.
struct Bar {
    QWidget panel;
    std::vector<QWidget*> members;
    TWrappingRow* row;

    explicit Bar(int width)
    {
        row = new TWrappingRow(&panel, kRowHeight, kSpacing);
        row->setContentsMargins(0, 0, 0, 0);
        for (int memberWidth : {100, 150, 80}) {
            auto* member = new QWidget(&panel);
            member->setFixedSize(memberWidth, 20);
            row->addWidget(member);
            members.push_back(member);
        }
        row->setGeometry(QRect(0, 0, width, row->heightForWidth(width)));
    }
};

TEST(WrappingRow, WidgetsGoOnOntoFurtherRowsWhereTheRoomIsNarrow)
{
    const struct {
        int width;
        std::vector<QPoint> places;
        int height;
    } cases[] = {
        // Room for all three side by side: one row, each centred in its height.
        {400, {{0, 8}, {110, 8}, {270, 8}}, kRowHeight},
        {350, {{0, 8}, {110, 8}, {270, 8}}, kRowHeight},
        // One pixel short: the last goes onto a second row.
        {349, {{0, 8}, {110, 8}, {0, 44}}, 2 * kRowHeight},
        // Room for one at a time.
        {150, {{0, 8}, {0, 44}, {0, 80}}, 3 * kRowHeight},
    };
    for (const auto& c : cases) {
        Bar bar(c.width);
        EXPECT_EQ(bar.row->heightForWidth(c.width), c.height) << "width " << c.width;
        for (size_t i = 0; i < bar.members.size(); ++i)
            EXPECT_EQ(bar.members[i]->pos(), c.places[i]) << "width " << c.width << ", widget " << i;
    }
}

TEST(WrappingRow, NarrowsToItsWidestWidgetAndLeavesHiddenOnesOut)
{
    Bar bar(400);
    EXPECT_EQ(bar.row->minimumSize(), QSize(150, kRowHeight));
    EXPECT_EQ(bar.row->sizeHint(), QSize(350, kRowHeight));
    bar.members[1]->hide();
    EXPECT_EQ(bar.row->sizeHint(), QSize(190, kRowHeight));
    EXPECT_EQ(bar.row->heightForWidth(190), kRowHeight);
}

TEST(WrappingRow, AGroupWiderThanTheRoomKeepsTheWidthItsContentsNeed)
{
    QWidget panel;
    auto* row = new TWrappingRow(&panel, kRowHeight, kSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    // A group of widgets that asks for its width only through its layout.
    auto* group = new QWidget(&panel);
    auto* inside = new QHBoxLayout(group);
    inside->setContentsMargins(0, 0, 0, 0);
    auto* member = new QWidget(group);
    member->setFixedSize(150, 20);
    inside->addWidget(member);
    row->addWidget(group);
    row->setGeometry(QRect(0, 0, 120, row->heightForWidth(120)));
    EXPECT_EQ(group->width(), 150);
}

TEST(WrappingRow, AWrappingGroupTooWideForTheRoomIsGivenTheHeightOfItsRows)
{
    QWidget panel;
    auto* row = new TWrappingRow(&panel, kRowHeight, kSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    // A group that itself goes on onto a second row when narrowed.
    auto* group = new QWidget(&panel);
    auto* inside = new TWrappingRow(group, kRowHeight, kSpacing);
    inside->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* member = new QWidget(group);
        member->setFixedSize(120, 20);
        inside->addWidget(member);
    }
    row->addWidget(group);
    EXPECT_EQ(row->heightForWidth(300), kRowHeight);
    EXPECT_EQ(row->heightForWidth(200), 2 * kRowHeight);
    row->setGeometry(QRect(0, 0, 200, row->heightForWidth(200)));
    EXPECT_EQ(group->geometry(), QRect(0, 0, 200, 2 * kRowHeight));
}

} // namespace

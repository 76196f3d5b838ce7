#include "kit/Corvadine.Interceptors.FlipPanel.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kGlyph = 24;
constexpr int kHeader = 48;

// Expand, expand hovered, collapse, collapse hovered, told apart by colour.
const QColor kExpand = Qt::red;
const QColor kExpandOver = Qt::green;
const QColor kCollapse = Qt::blue;
const QColor kCollapseOver = Qt::yellow;

QPixmap solid(QColor colour)
{
    QPixmap pixmap(kGlyph, kGlyph);
    pixmap.fill(colour);
    return pixmap;
}

void setUpPanel(TNxFlipPanel& panel)
{
    panel.SetImageList({solid(kExpand), solid(kExpandOver), solid(kCollapse), solid(kCollapseOver)});
    panel.SetHeaderHeight(kHeader);
    panel.SetCaption("Source");
    panel.resize(300, 200);
}

// The colour at the middle of the button picture as painted.
QColor buttonColour(TNxFlipPanel& panel)
{
    return panel.grab().toImage().pixelColor(panel.ButtonBox().center());
}

void moveTo(TNxFlipPanel& panel, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, panel.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&panel, &move);
}

void release(TNxFlipPanel& panel, Qt::MouseButton button, QPoint pos)
{
    QMouseEvent up(QEvent::MouseButtonRelease, pos, panel.mapToGlobal(pos), button, Qt::NoButton, {});
    QCoreApplication::sendEvent(&panel, &up);
}

void leave(TNxFlipPanel& panel)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &event);
}

enum class Act { MoveOver, MoveBeside, LeftUpOver, LeftUpBeside, RightUpOver, Leave };

struct FlipCase {
    const char* name;
    TFlipKind kind;
    bool showButtons;
    std::vector<Act> acts;
    bool expanded;
    QColor picture;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class FlipPanelPointer : public testing::TestWithParam<FlipCase> {};

constexpr auto Button = TFlipKind::fkButton;
constexpr auto Anywhere = TFlipKind::fkHeaderAndButton;

const FlipCase kFlipCases[] = {
    {"AtRest", Button, true, {}, true, kCollapse},
    {"HoverPicture", Button, true, {Act::MoveOver}, true, kCollapseOver},
    {"HoverThenBeside", Button, true, {Act::MoveOver, Act::MoveBeside}, true, kCollapse},
    {"ClickPictureFlipsToHoverOfNewState", Button, true, {Act::MoveOver, Act::LeftUpOver}, false, kExpandOver},
    {"ClickTwiceFlipsBack", Button, true, {Act::MoveOver, Act::LeftUpOver, Act::LeftUpOver}, true, kCollapseOver},
    {"ClickBesideDoesNothing", Button, true, {Act::MoveBeside, Act::LeftUpBeside}, true, kCollapse},
    {"RightReleaseDoesNotFlip", Button, true, {Act::MoveOver, Act::RightUpOver}, true, kCollapseOver},
    {"LeaveReturnsToPlain", Button, true, {Act::MoveOver, Act::LeftUpOver, Act::Leave}, false, kExpand},
    {"NoButtonsNoHover", Button, false, {Act::MoveOver}, true, kCollapse},
    {"NoButtonsNoFlip", Button, false, {Act::MoveOver, Act::LeftUpOver}, true, kCollapse},
    {"AnywhereFlipsOnBody", Anywhere, true, {Act::MoveBeside, Act::LeftUpBeside}, false, kExpand},
    {"NoneNeverFlips", TFlipKind::fkNone, true, {Act::MoveOver, Act::LeftUpOver}, true, kCollapseOver},
};

} // namespace

// The picture follows the pointer over its box; a left release on it flips the panel.
TEST_P(FlipPanelPointer, PictureAndFlip)
{
    const FlipCase& c = GetParam();
    TNxFlipPanel panel;
    setUpPanel(panel);
    panel.SetFlipKind(c.kind);
    panel.SetShowButtons(c.showButtons);
    const QPoint over = panel.ButtonBox().center();
    const QPoint beside(20, 120);
    for (Act act : c.acts) {
        switch (act) {
        case Act::MoveOver:
            moveTo(panel, over);
            break;
        case Act::MoveBeside:
            moveTo(panel, beside);
            break;
        case Act::LeftUpOver:
            release(panel, Qt::LeftButton, over);
            break;
        case Act::LeftUpBeside:
            release(panel, Qt::LeftButton, beside);
            break;
        case Act::RightUpOver:
            release(panel, Qt::RightButton, over);
            break;
        case Act::Leave:
            leave(panel);
            break;
        }
    }
    EXPECT_EQ(panel.Expanded(), c.expanded);
    EXPECT_EQ(panel.height(), c.expanded ? 200 : kHeader);
    EXPECT_EQ(buttonColour(panel), c.picture);
}

INSTANTIATE_TEST_SUITE_P(FlipPanel, FlipPanelPointer, testing::ValuesIn(kFlipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A panel made collapsed shows the expand picture from its first paint, and its
// picture follows the pointer from there.
TEST(FlipPanel, CreatedCollapsedShowsExpandPicture)
{
    TNxFlipPanel panel;
    setUpPanel(panel);
    panel.SetExpanded(false);
    EXPECT_EQ(panel.height(), kHeader);
    EXPECT_EQ(buttonColour(panel), kExpand);
    moveTo(panel, panel.ButtonBox().center());
    EXPECT_EQ(buttonColour(panel), kExpandOver);
    release(panel, Qt::LeftButton, panel.ButtonBox().center());
    EXPECT_TRUE(panel.Expanded());
    EXPECT_EQ(panel.height(), 200);
    EXPECT_EQ(buttonColour(panel), kCollapseOver);
}

// Flip switches both the picture and the expanded state.
TEST(FlipPanel, FlipSwitchesPictureAndState)
{
    TNxFlipPanel panel;
    setUpPanel(panel);
    panel.Flip();
    EXPECT_FALSE(panel.Expanded());
    EXPECT_EQ(buttonColour(panel), kExpand);
    panel.Flip();
    EXPECT_TRUE(panel.Expanded());
    EXPECT_EQ(buttonColour(panel), kCollapse);
}

// The picture box stands flush with the header's right edge, vertically centred less one pixel.
TEST(FlipPanel, ButtonBoxAtRightOfHeader)
{
    TNxFlipPanel panel;
    setUpPanel(panel);
    EXPECT_EQ(panel.ButtonBox(), QRect(300 - kGlyph, kHeader / 2 - kGlyph / 2 - 1, kGlyph, kGlyph));
}

// The status follows the first counter above 0; all at 0 keep the status.
TEST(FlipPanel, StatusFromCounters)
{
    const struct {
        int counts[4];
        TGlobalStatus status;
    } cases[] = {
        {{0, 0, 0, 0}, TGlobalStatus::gsIgnore},   {{3, 1, 1, 1}, TGlobalStatus::gsUnassigned},
        {{0, 2, 1, 1}, TGlobalStatus::gsQueued},   {{0, 0, 1, 5}, TGlobalStatus::gsPrinting},
        {{0, 0, 0, 5}, TGlobalStatus::gsPrinted},  {{0, 0, 0, 0}, TGlobalStatus::gsPrinted},
    };
    TNxFlipPanel panel;
    for (const auto& c : cases) {
        panel.UpdateResume(c.counts[0], c.counts[1], c.counts[2], c.counts[3]);
        EXPECT_EQ(panel.GlobalStatus(), c.status);
    }
}

// Without themes the picture is a 9 x 9 box that hovering does not change.
TEST(FlipPanel, ClassicLookIgnoresHover)
{
    TNxFlipPanel panel;
    setUpPanel(panel);
    panel.SetThemesActive(false);
    const QImage before = panel.grab().toImage();
    moveTo(panel, panel.ButtonBox().center());
    EXPECT_EQ(panel.grab().toImage(), before);
}

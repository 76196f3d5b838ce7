// The thumbnail grid's steps, cell sizes and caption frame.
#include "app/workarea/Brisolt.ThumbGrid.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    int slider;
    int step;
    int columns;
    int rows;
};

} // namespace

// The slider's right end is the largest thumbnail; each step's grid is the
// documented table (columns step div 2 + 1, rows (step + 1) div 2).
TEST(ThumbGrid, StepTable)
{
    const StepCase cases[] = {
        {11, 1, 1, 1}, {10, 2, 2, 1}, {9, 3, 2, 2}, {8, 4, 3, 2}, {7, 5, 3, 3}, {6, 6, 4, 3},
        {5, 7, 4, 4},  {4, 8, 5, 4},  {3, 9, 5, 5}, {2, 10, 6, 5}, {1, 11, 6, 6},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(ThumbStepOfSlider(c.slider), c.step);
        EXPECT_EQ(SliderOfThumbStep(c.step), c.slider);
        EXPECT_TRUE(IsThumbStep(c.step));
        EXPECT_EQ(ThumbGridOfStep(c.step), (TThumbGrid{c.columns, c.rows}));
    }
    EXPECT_FALSE(IsThumbStep(0));
    EXPECT_FALSE(IsThumbStep(12));
}

// The cells fill the view; with more pictures than one screen holds the
// columns give up 14 pixels for the scroll bar.
TEST(ThumbGrid, CellSizeFillsTheView)
{
    struct Case {
        int step;
        int images;
        QSize cell;
    } const cases[] = {
        // 275 wide, 600 high, borders 4: step 6 is 4 x 3.
        {6, 12, QSize((275 - 4 * 5) / 4, (600 - 4 * 4) / 3)},
        {6, 13, QSize((275 - 4 * 5 - 14) / 4, (600 - 4 * 4) / 3)},
        {1, 1, QSize(275 - 8, 600 - 8)},
        {1, 2, QSize(275 - 8 - 14, 600 - 8)},
        {11, 0, QSize((275 - 4 * 7) / 6, (600 - 4 * 7) / 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step * 100 + c.images);
        TThumbViewMetrics view;
        view.Width = 275;
        view.ClientHeight = 600;
        view.ImageCount = c.images;
        EXPECT_EQ(ThumbCellSize(c.step, view), c.cell);
    }
    TThumbViewMetrics tiny;
    tiny.Width = 5;
    tiny.ClientHeight = 5;
    EXPECT_EQ(ThumbCellSize(11, tiny), QSize(1, 1));
}

// The selection frame hugs the picture and widens as the columns get fewer;
// the caption band is 18 pixels under the picture, the text 3 pixels inside it.
TEST(ThumbGrid, CaptionFrame)
{
    const QRect picture(QPoint(10, 20), QSize(50, 60)); // right edge 60, bottom edge 80
    struct Case {
        int columns;
        int a;
        int b;
    } const cases[] = {{1, 7, 7}, {4, 4, 4}, {6, 2, 3}, {7, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const TThumbCaptionFrame frame = ThumbCaptionFrame(picture, c.columns);
        EXPECT_EQ(frame.Band, QRect(QPoint(10 - c.a, 80), QSize(50 + c.a + c.b, 18)));
        EXPECT_EQ(frame.LeftBar, QRect(QPoint(10 - c.a, 20), QSize(c.a, 60)));
        EXPECT_EQ(frame.RightBar, QRect(QPoint(60, 20), QSize(c.b, 60)));
        EXPECT_EQ(frame.TopBar, QRect(QPoint(10 - c.a, 20 - c.b), QSize(50 + c.a + c.b, c.b)));
        EXPECT_EQ(frame.Text, frame.Band.adjusted(3, 0, -3, 0));
    }
}

// The caption drops the folder and the last extension only.
TEST(ThumbGrid, CaptionText)
{
    const std::pair<QString, QString> cases[] = {
        {"/photos/anna.jpg", "anna"},
        {"/photos/anna.smith.JPEG", "anna.smith"},
        {"/photos/no-extension", "no-extension"},
        {"/photos.d/.hidden.png", ".hidden"},
    };
    for (const auto& [path, caption] : cases)
        EXPECT_EQ(ThumbCaption(path), caption) << path.toStdString();
}

// The selected picture is scrolled onto the screen's last row, never above the top.
TEST(ThumbGrid, ScrollKeepsTheSelectionInSight)
{
    // Step 6: 4 columns, 3 rows; cells 100 high plus 4 between rows.
    EXPECT_EQ(ThumbScrollTop(6, 100, 4, 0, 0), 0);
    EXPECT_EQ(ThumbScrollTop(6, 100, 4, 0, 11), 0);
    EXPECT_EQ(ThumbScrollTop(6, 100, 4, 0, 12), 104);
    EXPECT_EQ(ThumbScrollTop(6, 100, 4, 0, 40), 104 * 8);
}

// A start begins at the standard step where the view is high enough for its
// pictures to reach an icon's size, else at the nearest step of larger
// thumbnails that reach it (a large screen scale leaves the view low).
TEST(ThumbGrid, DefaultStepShowsPicturesOfAtLeastAnIconsSize)
{
    struct Case {
        const char* name;
        int width;
        int height;
        int step;
    } const cases[] = {
        {"a full-height column", 275, 517, 6},
        {"the column of a 720-pixel-high screen", 275, 157, 6},
        {"pictures exactly 24 high", 275, 3 * (24 + 21) + 4 * 4, 6},
        {"one pixel lower: two rows", 275, 3 * (24 + 21) + 4 * 4 - 1, 4},
        {"the column of a 540-pixel-high screen", 275, 124, 4},
        {"a narrow view: fewer columns", 100, 517, 3},
        {"no room for any row of two", 275, 30, 1},
    };
    for (const Case& c : cases) {
        TThumbViewMetrics view;
        view.Width = c.width;
        view.ClientHeight = c.height;
        EXPECT_EQ(DefaultThumbStep(view), c.step) << c.name;
    }
}

// The sources panel keeps its full height while the thumbnails below keep
// their room, gives up height on a lower column, and never goes below what
// its own widgets need.
TEST(ThumbGrid, SourcesPanelGivesWayToTheThumbnails)
{
    struct Case {
        int room;
        int height;
    } const cases[] = {
        {1039, kSourcesPanelHeight},
        {kSourcesPanelHeight + kThumbListRoom, kSourcesPanelHeight},
        {kSourcesPanelHeight + kThumbListRoom - 1, kSourcesPanelHeight - 1},
        {305 + kThumbListRoom, 305},
        {499, 305},
        {0, 305},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourcesPanelHeight(c.room, 305), c.height) << c.room;
}

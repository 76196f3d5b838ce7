// The comparison screen: the grid's geometry and replacement rules, cells
// unique by file, one chosen cell and "Next", closing cells, view-only turns.
#include "app/compare/ComparePicturesList.Frame.h"

#include "kit/Corvadine.Interceptors.h"
#include "kit/ImageButton.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using compare::TAddAction;

// Each expected geometry reads rows, columns, cell width, cell height, and a cell is its share of
// the panel less four pixels. For example, three cells on 600 x 400 with three columns give one
// row of 600 / 3 - 4 = 196 by 400 - 4 = 396. Columns fill first, so a fourth cell opens the second
// row.
TEST(CompareGridGeometry, CellsFillThePanel)
{
    struct Case {
        int cells, maxCol, maxRow, width, height;
        compare::TGridGeometry expected;
    };
    const Case cases[] = {
        {0, 3, 2, 600, 400, {0, 0, 0, 0}},
        {1, 3, 2, 600, 400, {1, 1, 596, 396}},
        {2, 3, 2, 600, 400, {1, 2, 296, 396}},
        {3, 3, 2, 600, 400, {1, 3, 196, 396}},
        {4, 3, 2, 600, 400, {2, 3, 196, 196}},
        {6, 3, 2, 600, 400, {2, 3, 196, 196}},
        // More cells than the grid keeps never give more rows than it has.
        {9, 3, 2, 600, 400, {2, 3, 196, 196}},
        // Shares round halves to even: 50.5 -> 50, 51.5 -> 52.
        {2, 2, 1, 101, 103, {1, 2, 46, 99}},
        {2, 2, 1, 103, 100, {1, 2, 48, 96}},
        // A panel too small for the margins gives empty cells, never negative ones.
        {3, 3, 1, 2, 2, {1, 3, 0, 0}},
        // Limits below one count as one.
        {2, 0, 0, 100, 100, {1, 1, 96, 96}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compare::GridGeometry(c.cells, c.maxCol, c.maxRow, {c.width, c.height}, 3), c.expected)
            << c.cells << " cells in " << c.maxCol << "x" << c.maxRow << " on " << c.width << "x" << c.height;
}

// Cells sit one cell plus the margin apart: 196 + 3 = 199. Index 3 wraps to the second row because
// the grid has three columns. CentredLeft halves the spare width, (717 - 102) / 2 = 307.5, giving
// 308, and gives 0 when the content is wider than the space.
TEST(CompareGridGeometry, CellsFlowLeftToRightThenDown)
{
    const compare::TGridGeometry grid{2, 3, 196, 196};
    EXPECT_EQ(compare::CellRect(grid, 0, 3), QRect(3, 3, 196, 196));
    EXPECT_EQ(compare::CellRect(grid, 2, 3), QRect(3 + 2 * 199, 3, 196, 196));
    EXPECT_EQ(compare::CellRect(grid, 3, 3), QRect(3, 3 + 199, 196, 196));
    EXPECT_EQ(compare::CentredLeft(717, 102), 308);
    EXPECT_EQ(compare::CentredLeft(80, 102), 0);
}

// Below the limit, a picture not already shown is created at index cells. At the limit, it
// replaces the current cell, or the last one (cells - 1) when current is -1. A picture already
// shown, a grid over its limit, or a limit of zero is refused with index -1.
TEST(CompareGridRules, WhatAddingAPictureDoes)
{
    struct Case {
        int cells, maxPhotos;
        bool shown;
        int current;
        TAddAction action;
        int index;
    };
    const Case cases[] = {
        {0, 6, false, -1, TAddAction::Create, 0},
        {3, 6, false, 1, TAddAction::Create, 3},
        {3, 6, true, 1, TAddAction::Refuse, -1},
        {6, 6, false, 2, TAddAction::Replace, 2},
        {6, 6, false, -1, TAddAction::Replace, 5},
        {6, 6, true, 2, TAddAction::Refuse, -1},
        {7, 6, false, 2, TAddAction::Refuse, -1},
        {0, 0, false, -1, TAddAction::Refuse, -1},
    };
    for (const Case& c : cases) {
        const compare::TAddDecision decision = compare::DecideAdd(c.cells, c.maxPhotos, c.shown, c.current);
        EXPECT_EQ(decision.action, c.action) << c.cells << "/" << c.maxPhotos << " current " << c.current;
        EXPECT_EQ(decision.index, c.index) << c.cells << "/" << c.maxPhotos << " current " << c.current;
    }
}

namespace {

// Pictures with distinct, asymmetric content: a colour per file and a mark
// in one corner, so that turns and replacements can be seen in the pixels.
class ComparePictures : public testing::Test {
protected:
    // Eight pictures of 64 x 48, each with hue i * 40 and a black 16 x 10 mark at the top-left.
    // The turn test reads that mark.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (int i = 0; i < 8; ++i) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40, 200, 200));
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 16; ++x)
                    image.setPixel(x, y, qRgb(0, 0, 0));
            files << folder.filePath(QStringLiteral("picture%1.png").arg(i));
            ASSERT_TRUE(image.save(files.last()));
        }
        // The later cell geometry checks assume this window size. Showing the grid makes its
        // widgets visible and clickable.
        grid.resize(717, 620);
        grid.show();
    }

    // Runs the pending deferred deletions now, so cells closed by a click are destroyed before the
    // checks that follow.
    static void FinishDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // File names of the cells in their list order, used to compare against slices of files.
    QStringList shownFiles() const
    {
        QStringList shown;
        for (int i = 0; i < grid.PictureFrames().Count(); ++i)
            shown << grid.PictureFrames().GetItem(i)->PictureFileName();
        return shown;
    }

    QTemporaryDir folder;
    QStringList files;
    TComparePicturesListFrame grid;
};

// Presses the left button at the centre of the button rather than at its corner.
void Click(TImageButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

} // namespace

TEST_F(ComparePictures, EachFileGetsOneCellAndAFullGridReplacesTheCurrentOne)
{
    EXPECT_TRUE(grid.AddPicture(files[0]));
    // The same file a second time is refused and no second cell appears.
    EXPECT_FALSE(grid.AddPicture(files[0]));
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(grid.AddPicture(files[i]));
    EXPECT_EQ(grid.PictureFrames().Count(), 6);
    // The cell added last becomes the current one.
    EXPECT_EQ(grid.CurrentListID(), 5);

    // Make the second cell current by pressing it, then add to the full grid.
    TComparePictureFrame* second = grid.PictureFrames().GetItem(1);
    QTest::mouseClick(second->TopPanel, Qt::LeftButton);
    EXPECT_EQ(grid.CurrentListID(), second->ListID());
    // A replacement also returns false, so the effect is checked through the replaced cell's file
    // name.
    EXPECT_FALSE(grid.AddPicture(files[6]));
    EXPECT_EQ(grid.PictureFrames().Count(), 6);
    EXPECT_EQ(second->PictureFileName(), files[6]);
    // The cell that was replaced stays current and keeps the current colour.
    EXPECT_EQ(second->PanelColor(), TComparePictureFrame::kCurrentColor);
}

TEST_F(ComparePictures, ShrinkingTheGridClosesTheLastCells)
{
    for (int i = 0; i < 6; ++i)
        grid.AddPicture(files[i]);
    // The last cell is current; going from 3 x 2 to 2 x 2 closes it and the one before.
    Click(grid.ColDwnBtn);
    // ColDwnBtn drops one column, so the limit becomes 2 x 2 = 4.
    FinishDeferredDeletes();
    EXPECT_EQ(grid.MaxPhotos(), 4);
    EXPECT_EQ(shownFiles(), files.mid(0, 4));
    // The current cell was among those closed, so no cell is current.
    EXPECT_EQ(grid.CurrentListID(), -1);
    // With no current cell, a full-grid addition replaces the last cell.
    EXPECT_FALSE(grid.AddPicture(files[7]));
    EXPECT_EQ(grid.PictureFrames().Last()->PictureFileName(), files[7]);
    // Cells fill the 717 x 516 panel in two rows of two; 358.5 rounds to even.
    ASSERT_EQ(grid.FlowPanel->contentsRect().size(), QSize(717, 516));
    // 717 / 2 = 358.5 rounds to 358 and less four gives 354; 516 / 2 = 258 less four gives 254.
    // The fourth cell is one pitch (357, 257) away on each axis.
    EXPECT_EQ(grid.PictureFrames().GetItem(0)->geometry(), QRect(3, 3, 354, 254));
    EXPECT_EQ(grid.PictureFrames().GetItem(3)->geometry(), QRect(3 + 357, 3 + 257, 354, 254));
}

TEST_F(ComparePictures, OneChosenPictureShowsNext)
{
    for (int i = 0; i < 3; ++i)
        grid.AddPicture(files[i]);
    TComparePictureFrame* first = grid.PictureFrames().GetItem(0);
    TComparePictureFrame* third = grid.PictureFrames().GetItem(2);
    Click(first->SelectBtn);
    EXPECT_TRUE(grid.IsPictureSelected());
    EXPECT_TRUE(grid.NextBtn->isVisibleTo(&grid));
    EXPECT_EQ(grid.FileName(), files[0]);
    EXPECT_EQ(first->PanelColor(), TComparePictureFrame::kChosenColor);

    // Choosing another cell moves the choice there and releases the first cell's button and
    // colour.
    Click(third->SelectBtn);
    EXPECT_EQ(grid.FileName(), files[2]);
    EXPECT_FALSE(first->Selected());
    EXPECT_FALSE(first->SelectBtn->Down());
    EXPECT_EQ(first->PanelColor(), TComparePictureFrame::kNormalColor);

    int nextClicks = 0;
    // OnNextClick is called once for each press of NextBtn.
    grid.OnNextClick = [&] { ++nextClicks; };
    QTest::mouseClick(grid.NextBtn, Qt::LeftButton);
    EXPECT_EQ(nextClicks, 1);

    // Pressing the chosen cell's button again clears the choice and hides Next.
    Click(third->SelectBtn);
    EXPECT_FALSE(grid.IsPictureSelected());
    EXPECT_FALSE(grid.NextBtn->isVisibleTo(&grid));
}

TEST_F(ComparePictures, ClosingTheChosenCellHidesNextAndFreesTheCellAfterItsClick)
{
    grid.AddPicture(files[0]);
    grid.AddPicture(files[1]);
    // A QPointer turns null when its widget is destroyed, which shows when the closed cell is
    // freed.
    QPointer<TComparePictureFrame> first = grid.PictureFrames().GetItem(0);
    Click(first->SelectBtn);
    ASSERT_TRUE(grid.IsPictureSelected());

    Click(first->CloseBtn);
    EXPECT_FALSE(grid.IsPictureSelected());
    EXPECT_FALSE(grid.NextBtn->isVisibleTo(&grid));
    EXPECT_EQ(shownFiles(), QStringList{files[1]});
    // Still alive while its own click is handled, gone afterwards.
    EXPECT_FALSE(first.isNull());
    FinishDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    // The remaining cell takes the whole panel.
    const QSize panel = grid.FlowPanel->contentsRect().size();
    // The single remaining cell spans the panel less four pixels, as in the one-cell geometry
    // case.
    EXPECT_EQ(grid.PictureFrames().GetItem(0)->width(), panel.width() - 4);
}

TEST_F(ComparePictures, TurningChangesOnlyWhatIsShown)
{
    QFile file(files[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Hashing the file before and after turning shows that turning never rewrites the file on
    // disk.
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();

    grid.AddPicture(files[0]);
    TComparePictureFrame* cell = grid.PictureFrames().GetItem(0);
    const QImage upright = cell->PictureImageView->ShownPicture();
    Click(cell->RotateBtn);
    const QImage turned = cell->PictureImageView->ShownPicture();
    EXPECT_EQ(turned.size(), upright.size().transposed());
    // A quarter clockwise: the dark mark moves from the top-left to the top-right corner.
    EXPECT_EQ(turned.pixelColor(turned.width() - 2, 1), QColor(0, 0, 0));
    EXPECT_NE(turned.pixelColor(1, 1), QColor(0, 0, 0));
    // Three more turns make four quarters, so the shown picture must equal the upright one.
    for (int i = 0; i < 3; ++i)
        Click(cell->RotateBtn);
    EXPECT_EQ(cell->PictureImageView->ShownPicture(), upright);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
}

TEST_F(ComparePictures, SpaceHeldInThePictureLetsTheMousePan)
{
    grid.AddPicture(files[0]);
    TComparePictureFrame* cell = grid.PictureFrames().GetItem(0);
    // Panning lasts only while Space is held in the view.
    QTest::keyPress(cell->PictureImageView, Qt::Key_Space);
    EXPECT_TRUE(cell->PictureImageView->Panning());
    QTest::keyRelease(cell->PictureImageView, Qt::Key_Space);
    EXPECT_FALSE(cell->PictureImageView->Panning());
    QTest::keyPress(cell->PictureImageView, Qt::Key_Space);
    // Any other key pressed while Space is down ends panning.
    QTest::keyPress(cell->PictureImageView, Qt::Key_A);
    EXPECT_FALSE(cell->PictureImageView->Panning());
}

TEST_F(ComparePictures, AnUnreadableFileSaysWhyInItsCell)
{
    const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // An unreadable file still gets its own cell, and that cell shows a non-empty reason.
    EXPECT_TRUE(grid.AddPicture(broken));
    TComparePictureFrame* cell = grid.PictureFrames().GetItem(0);
    EXPECT_TRUE(cell->ReadErrorLabel->isVisibleTo(cell));
    EXPECT_FALSE(cell->ReadErrorLabel->text().isEmpty());
}

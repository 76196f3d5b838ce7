#include "engine/adjust/Adjust.Frame.h"

#include "engine/adjust/Adjust.Module.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using platform::Bitmap;

namespace {

struct FrameFixture : testing::Test {
    TAdjustFrame frame;
    Bitmap picture{200, 200};

    FrameFixture()
    {
        picture.fill(QColor(120, 160, 200));
        picture.fillRect(QRect(98, 98, 4, 4), Qt::black);
        frame.resize(800, 400);
        frame.show();
        frame.Module->AddImage(picture, picture);
        frame.Module->InitilizeFilters();
    }
    QRgb shown(int x, int y) const { return frame.IEVect->layers().layer(0).bitmap.pixel(x, y); }
    QPoint screenOf(int x, int y) const
    {
        return QPoint(int(frame.IEVect->xBmp2Scr(x + 0.5)), int(frame.IEVect->yBmp2Scr(y + 0.5)));
    }
};

} // namespace

// The arrows keep the sizes within 1..32, and the label is what the module gets.
TEST_F(FrameFixture, SizeArrowsStayWithinLimits)
{
    struct Case {
        TSmartButton* button;
        QLabel* label;
        int start, expected;
    } cases[] = {
        {frame.BrushSizeUpBtn, frame.BrushSizeLabel, 32, 32},
        {frame.BrushSizeDwnBtn, frame.BrushSizeLabel, 1, 1},
        {frame.BrushSizeUpBtn, frame.BrushSizeLabel, 8, 9},
        {frame.RangeSizeUpBtn, frame.RangeSizeLabel, 32, 32},
        {frame.RangeSizeDwnBtn, frame.RangeSizeLabel, 1, 1},
        {frame.RangeSizeDwnBtn, frame.RangeSizeLabel, 8, 7},
    };
    for (const Case& c : cases) {
        c.label->setText(QString::number(c.start));
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(c.label->text().toInt(), c.expected);
    }
    EXPECT_EQ(frame.Module->BrushSize(), 9);
    EXPECT_EQ(frame.Module->RangeSize(), 7);
}

// With the space bar held a drag scrolls and heals nothing; releasing it
// returns to healing. After a key the view no longer moves layers.
TEST_F(FrameFixture, SpaceBarPansInsteadOfHealing)
{
    EXPECT_EQ(frame.MouseInteraction(), TAdjustFrame::TMouseInteraction::miMoveLayers);
    QTest::mouseClick(frame.HealingBrushBtn, Qt::LeftButton);
    EXPECT_TRUE(frame.HealingBrushPanel->isVisible());
    frame.IEVect->setZoom(4);
    QTest::keyPress(frame.IEVect, Qt::Key_Space);
    EXPECT_EQ(frame.MouseInteraction(), TAdjustFrame::TMouseInteraction::miScroll);
    const QPointF before = frame.IEVect->scrollPos();
    const QPoint spot = screenOf(100, 100);
    QTest::mousePress(frame.IEVect, Qt::LeftButton, Qt::NoModifier, spot);
    QMouseEvent drag(QEvent::MouseMove, spot + QPoint(40, 0), frame.IEVect->mapToGlobal(spot + QPoint(40, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.IEVect, &drag);
    EXPECT_NE(frame.IEVect->scrollPos(), before);
    EXPECT_EQ(frame.OriginalIEVect->scrollPos(), frame.IEVect->scrollPos());
    EXPECT_EQ(shown(100, 100), qRgb(0, 0, 0));
    QTest::keyRelease(frame.IEVect, Qt::Key_Space);
    EXPECT_EQ(frame.MouseInteraction(), TAdjustFrame::TMouseInteraction::miNone);
    QTest::mousePress(frame.IEVect, Qt::LeftButton, Qt::NoModifier, screenOf(100, 100));
    EXPECT_NEAR(qRed(shown(100, 100)), 120, 6);
}

// Undo shows the loaded picture through the current filters; a later change
// of the unsharp level brings the healed stroke back.
TEST_F(FrameFixture, UndoShowsLoadedPictureUntilUnsharpChange)
{
    QTest::mouseClick(frame.HealingBrushBtn, Qt::LeftButton);
    frame.Module->InPaintBrush(screenOf(100, 100).x(), screenOf(100, 100).y());
    ASSERT_NE(shown(100, 100), qRgb(0, 0, 0));
    frame.Module->SetBrightness(10);
    QTest::mouseClick(frame.UndoBtn, Qt::LeftButton);
    EXPECT_EQ(shown(100, 100), qRgb(10, 10, 10));
    frame.UnsharpComboBox->setCurrentIndex(1);
    frame.UnsharpChange();
    EXPECT_NE(shown(100, 100), qRgb(10, 10, 10));
    EXPECT_EQ(frame.Module->UnsharpMask(), TUnsharpMask::umUnsharp1);
}

// Compare splits the width in halves and keeps zoom in step; turning it off
// gives the working view the whole width again.
TEST_F(FrameFixture, CompareSplitsViews)
{
    const int whole = frame.IEVect->width();
    QTest::mouseClick(frame.CompareCB, Qt::LeftButton);
    EXPECT_TRUE(frame.CompareOriginal());
    EXPECT_TRUE(frame.OriginalIEVect->isVisible());
    EXPECT_NEAR(frame.IEVect->width(), frame.OriginalIEVect->width(), 1);
    EXPECT_LT(frame.IEVect->width(), whole * 0.6);
    QWheelEvent wheel(QPointF(50, 50), frame.IEVect->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(frame.IEVect, &wheel);
    EXPECT_DOUBLE_EQ(frame.OriginalIEVect->zoom(), frame.IEVect->zoom());
    frame.SetCompareOriginal(false);
    EXPECT_FALSE(frame.CompareCB->Down());
    EXPECT_FALSE(frame.OriginalIEVect->isVisible());
    EXPECT_EQ(frame.IEVect->width(), whole);
}

// Every toggle of the tool bar shows a picture, and a different one once it
// is down, so that its state can be seen.
TEST_F(FrameFixture, TogglesShowTheirState)
{
    QTest::mouseClick(frame.HealingBrushBtn, Qt::LeftButton);
    const std::pair<const char*, TSmartButton*> toggles[] = {
        {"compare", frame.CompareCB}, {"healing brush", frame.HealingBrushBtn}, {"tone correction", frame.PerfTouchCB}};
    for (const auto& [name, toggle] : toggles) {
        SCOPED_TRACE(name);
        toggle->SetDown(false);
        const QImage up = toggle->grab().toImage();
        toggle->SetDown(true);
        const QImage down = toggle->grab().toImage();
        const QRgb corner = up.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < up.height() && !drawn; ++y)
            for (int x = 0; x < up.width() && !drawn; ++x)
                drawn = qGray(up.pixel(x, y)) > qGray(corner) + 60;
        EXPECT_TRUE(drawn) << "no picture on the bar's gray";
        EXPECT_NE(up, down);
    }
}

// With every panel of the tool bar shown, no two controls overlap and each
// lies within the bar: the captions stay readable beside their controls.
TEST_F(FrameFixture, ToolBarControlsDoNotOverlap)
{
    frame.resize(1290, 616);
    QTest::mouseClick(frame.HealingBrushBtn, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* child : frame.TopPanel->findChildren<QWidget*>()) {
        const bool leaf = child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (leaf && child->isVisible())
            controls.emplace_back(child, QRect(child->mapTo(frame.TopPanel, QPoint(0, 0)), child->size()));
    }
    ASSERT_GT(controls.size(), 10u);
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto& [widget, area] = controls[i];
        EXPECT_TRUE(frame.TopPanel->rect().contains(area)) << widget->metaObject()->className();
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(area.intersects(controls[j].second))
                << widget->metaObject()->className() << " and " << controls[j].first->metaObject()->className();
    }
}

// The unsharp list opens with all four levels in view, each as tall as the box.
TEST_F(FrameFixture, UnsharpListShowsEveryLevel)
{
    frame.UnsharpComboBox->showPopup();
    QAbstractItemView* list = frame.UnsharpComboBox->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    for (int row = 0; row < frame.UnsharpComboBox->count(); ++row) {
        const QRect item = list->visualRect(frame.UnsharpComboBox->model()->index(row, 0));
        EXPECT_EQ(item.height(), frame.UnsharpComboBox->height()) << row;
        EXPECT_TRUE(list->viewport()->rect().contains(item)) << "level " << row << " is cut off";
    }
    frame.UnsharpComboBox->hidePopup();
}

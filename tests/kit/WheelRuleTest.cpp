// The kit's value controls in a scrolled panel and the mouse wheel: a control
// the user has not clicked lets the panel scroll on under the pointer; one
// that has the focus takes the wheel.
#include "kit/Corvadine.Interceptors.h"

#include "support/MouseWheel.h"
#include "support/UserHands.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A panel taller than its window, scrolled part way down, with a combo box
// and a track bar in view, and a spare field to hold the focus.
struct ScrolledPanel {
    ScrolledPanel()
    {
        window.resize(300, 200);
        auto* fill = new QVBoxLayout(&window);
        fill->setContentsMargins(0, 0, 0, 0);
        scroller = new QScrollArea(&window);
        scroller->setWidgetResizable(true);
        fill->addWidget(scroller);
        auto* panel = new QWidget;
        auto* column = new QVBoxLayout(panel);
        spare = new QWidget(panel);
        spare->setFocusPolicy(Qt::StrongFocus);
        spare->setFixedHeight(30);
        column->addWidget(spare);
        column->addSpacing(300);
        combo = new TComboBox(panel);
        combo->addItems({"None", "Line", "Cross"});
        combo->setCurrentIndex(1);
        column->addWidget(combo);
        track = new TTrackBar(panel);
        track->setRange(0, 100);
        track->setValue(50);
        column->addWidget(track);
        column->addSpacing(600);
        scroller->setWidget(panel);
        window.show();
        QApplication::setActiveWindow(&window);
        shown = QTest::qWaitForWindowActive(&window);
        // The combo box 40 pixels below the top of the view, the track bar under it.
        scroller->verticalScrollBar()->setValue(combo->y() - 40);
        spare->setFocus();
    }
    int scrolled() const { return scroller->verticalScrollBar()->value(); }

    QWidget window;
    QScrollArea* scroller = nullptr;
    QWidget* spare = nullptr;
    TComboBox* combo = nullptr;
    TTrackBar* track = nullptr;
    bool shown = false;
};

} // namespace

// A wheel over a combo box or a track bar without the focus scrolls the
// panel, changes no value and gives the control no focus; after a click or
// the Tab key the same wheel changes the value and the panel stays.
TEST(KitWheelRule, ControlsTakeTheWheelOnlyWithTheFocus)
{
    struct Case {
        const char* name;
        std::function<QWidget*(ScrolledPanel&)> control;
        std::function<int(ScrolledPanel&)> value;
        std::function<void(ScrolledPanel&)> focus;
    };
    const Case cases[] = {
        {"combo box, Tab", [](ScrolledPanel& p) { return p.combo; }, [](ScrolledPanel& p) { return p.combo->currentIndex(); },
         [](ScrolledPanel& p) { QTest::keyClick(p.spare, Qt::Key_Tab); }},
        {"track bar, clicked", [](ScrolledPanel& p) { return p.track; }, [](ScrolledPanel& p) { return p.track->value(); },
         [](ScrolledPanel& p) { testsupport::Click(p.track, p.track->ThumbRect().center()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrolledPanel panel;
        ASSERT_TRUE(panel.shown);
        QWidget* control = c.control(panel);
        const int value = c.value(panel);
        const int before = panel.scrolled();
        ASSERT_GT(before, 0);

        ASSERT_TRUE(testsupport::TurnWheel(control, 1));
        EXPECT_EQ(c.value(panel), value);
        EXPECT_FALSE(control->hasFocus());
        const int after = panel.scrolled();
        EXPECT_LT(after, before) << "the panel scrolls on under the pointer";

        c.focus(panel);
        ASSERT_TRUE(control->hasFocus());
        const int focused = c.value(panel);
        ASSERT_TRUE(testsupport::TurnWheel(control, 1));
        EXPECT_NE(c.value(panel), focused);
        EXPECT_EQ(panel.scrolled(), after);
    }
}

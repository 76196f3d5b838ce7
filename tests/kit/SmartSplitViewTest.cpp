#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown parent window holding the panels under test.
struct Host {
    QWidget window;
    Host()
    {
        window.resize(800, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// Records the events a panel raises, in order.
struct EventLog {
    QStringList events;
    void attach(TSmartSplitView& panel, const QString& name = {})
    {
        panel.OnOpening = [this, name](QObject*) { events << name + "Opening"; };
        panel.OnOpened = [this, name](QObject*) { events << name + "Opened"; };
        panel.OnClosing = [this, name](QObject*) { events << name + "Closing"; };
        panel.OnClosed = [this, name](QObject*) { events << name + "Closed"; };
    }
};

// Runs animation steps until the panel rests; returns the widths after each step.
QList<int> animate(TSmartSplitView& panel, int maxSteps = 100)
{
    QList<int> widths;
    while (maxSteps-- > 0 && (panel.State() == TSplitViewState::svsOpening
                              || panel.State() == TSplitViewState::svsClosing)) {
        panel.AnimationTimerTimer();
        widths << panel.width();
    }
    return widths;
}

} // namespace

// With the defaults a 200-pixel panel collapses in 10 steps of 20 pixels, then opens the same way.
TEST(SmartSplitView, AnimatesInSteps)
{
    Host host;
    TSmartSplitView panel(&host.window);
    panel.show();
    EventLog log;
    log.attach(panel);
    EXPECT_EQ(panel.width(), 200);

    panel.Close();
    EXPECT_EQ(panel.State(), TSplitViewState::svsClosing);
    EXPECT_EQ(animate(panel), QList<int>({180, 160, 140, 120, 100, 80, 60, 40, 20, 0}));
    EXPECT_EQ(panel.State(), TSplitViewState::svsClosed);

    panel.SetOpened(true);
    EXPECT_EQ(animate(panel), QList<int>({20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_EQ(log.events, QStringList({"Closing", "Closed", "Opening", "Opened"}));
}

// Compact style closes to the compact width; a right-placed panel keeps its right edge.
TEST(SmartSplitView, CompactRightPanelKeepsRightEdge)
{
    Host host;
    TSmartSplitView panel(&host.window);
    panel.SetCloseStyle(TSplitViewCloseStyle::svcCompact);
    panel.SetPlacement(TSplitViewPlacement::svpRight);
    panel.move(500, 0);
    panel.show();
    panel.Close();
    while (panel.State() == TSplitViewState::svsClosing) {
        panel.AnimationTimerTimer();
        EXPECT_EQ(panel.x() + panel.width(), 700);
    }
    EXPECT_EQ(panel.width(), 50);
    panel.Open();
    animate(panel);
    EXPECT_EQ(panel.geometry().right() + 1, 700);
    EXPECT_EQ(panel.width(), 200);
}

// Opened := True while open does nothing; Open while open runs a one-step animation with both events.
TEST(SmartSplitView, OpenWhileOpen)
{
    Host host;
    TSmartSplitView panel(&host.window);
    panel.show();
    EventLog log;
    log.attach(panel);
    panel.SetOpened(true);
    EXPECT_TRUE(log.events.isEmpty());
    panel.Open();
    EXPECT_EQ(animate(panel), QList<int>({200}));
    EXPECT_EQ(log.events, QStringList({"Opening", "Opened"}));
}

// Requests without animation jump to the end width and raise the end event.
TEST(SmartSplitView, WithoutAnimationJumps)
{
    const struct {
        const char* name;
        std::function<void(TSmartSplitView&)> setUp;
    } cases[] = {
        {"AnimationDelay 0", [](TSmartSplitView& p) { p.SetAnimationDelay(0); }},
        {"UseAnimation off", [](TSmartSplitView& p) { p.SetUseAnimation(false); }},
    };
    for (const auto& c : cases) {
        Host host;
        TSmartSplitView panel(&host.window);
        panel.show();
        c.setUp(panel);
        EventLog log;
        log.attach(panel);
        panel.Close();
        EXPECT_EQ(panel.State(), TSplitViewState::svsClosed) << c.name;
        EXPECT_EQ(panel.width(), 0) << c.name;
        panel.SetOpened(true);
        EXPECT_EQ(panel.width(), 200) << c.name;
        EXPECT_EQ(log.events, QStringList({"Closed", "Opened"})) << c.name;
    }
}

// Close(false) jumps once and leaves the animation setting as it was.
TEST(SmartSplitView, CloseWithoutAnimationRestoresSetting)
{
    Host host;
    TSmartSplitView panel(&host.window);
    panel.show();
    panel.Close(false);
    EXPECT_EQ(panel.width(), 0);
    EXPECT_TRUE(panel.UseAnimation());
}

// An opening asked for before the panel is shown is not lost: it ends opened,
// and the shown panel then animates as usual.
TEST(SmartSplitView, OpenBeforeShownIsKept)
{
    QWidget window;
    window.resize(800, 600);
    TSmartSplitView panel(&window);
    panel.Close(false);
    panel.Open();
    EXPECT_EQ(panel.State(), TSplitViewState::svsOpened);
    EXPECT_EQ(panel.width(), 200);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    panel.SetOpened(false);
    EXPECT_EQ(panel.State(), TSplitViewState::svsClosing);
    animate(panel);
    EXPECT_EQ(panel.width(), 0);
}

// Closing a menu closes its sub-menus at once, each raising OnClosed, while it animates itself.
TEST(SmartSplitView, ClosingClosesSubMenusAtOnce)
{
    Host host;
    TSmartSplitView menu(&host.window);
    TSmartSplitView language(&host.window);
    TSmartSplitView help(&host.window);
    for (TSmartSplitView* panel : {&menu, &language, &help})
        panel->show();
    menu.AddSubMenu(&language);
    menu.AddSubMenu(&help);
    EventLog log;
    log.attach(menu, "menu");
    log.attach(language, "language");
    log.attach(help, "help");

    menu.SetOpened(false);
    EXPECT_EQ(log.events, QStringList({"languageClosed", "helpClosed", "menuClosing"}));
    EXPECT_EQ(language.width(), 0);
    EXPECT_EQ(help.width(), 0);
    EXPECT_TRUE(language.UseAnimation());
    EXPECT_EQ(menu.width(), 200);
}

// OpenedWidth is kept between CompactWidth and the constraints; Width is taken as given.
TEST(SmartSplitView, OpenedWidthLimits)
{
    TSmartSplitView panel;
    panel.SetCompactWidth(60);
    panel.SetOpenedWidth(30);
    EXPECT_EQ(panel.OpenedWidth(), 60);
    EXPECT_EQ(panel.width(), 60);
    panel.SetWidth(30);
    EXPECT_EQ(panel.OpenedWidth(), 30);
    EXPECT_EQ(panel.width(), 30);
    panel.SetConstraints({0, 150});
    panel.SetOpenedWidth(400);
    EXPECT_EQ(panel.OpenedWidth(), 150);
}

// The pointer check closes the panel only when the pointer is outside the panel,
// its switch control and its visible sub-menus.
TEST(SmartSplitView, AutoCloseChecksPointer)
{
    const struct {
        const char* name;
        QPoint pointer; // in the host window
        bool staysOpen;
    } cases[] = {
        {"over the panel", {100, 100}, true},
        {"over the switch control", {450, 20}, true},
        {"over the open sub-menu", {300, 100}, true},
        {"elsewhere", {700, 500}, false},
    };
    for (const auto& c : cases) {
        Host host;
        TSmartSplitView menu(&host.window);
        menu.setGeometry(0, 0, 200, 300);
        QWidget switchButton(&host.window);
        switchButton.setGeometry(420, 0, 60, 40);
        TSmartSplitView subMenu(&host.window);
        subMenu.setGeometry(210, 0, 200, 300);
        for (QWidget* widget : {static_cast<QWidget*>(&menu), &switchButton, static_cast<QWidget*>(&subMenu)})
            widget->show();
        menu.SetAutoClose(true);
        menu.SetSwitchControl(&switchButton);
        menu.AddSubMenu(&subMenu);
        menu.Close(false);
        menu.Open();
        animate(menu);
        // The sub-menu closed with the menu; hovering a menu item opens it again.
        subMenu.SetUseAnimation(false);
        subMenu.Open();
        ASSERT_TRUE(menu.Opened());

        QCursor::setPos(host.window.mapToGlobal(c.pointer));
        menu.AutoCloseTimerTimer();
        EXPECT_EQ(menu.State() == TSplitViewState::svsOpened, c.staysOpen) << c.name;
    }
}

// The pointer check runs exactly while the panel is open with AutoClose on, and
// closes it within its delay once the pointer is away.
TEST(SmartSplitView, AutoCloseWithinDelay)
{
    Host host;
    TSmartSplitView menu(&host.window);
    menu.setGeometry(0, 0, 200, 300);
    menu.show();
    menu.SetAutoClose(true);
    menu.Close(false);
    menu.Open();
    animate(menu);
    QCursor::setPos(host.window.mapToGlobal(QPoint(700, 500)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.State() != TSplitViewState::svsOpened; }, 2000));
}

// Compact makes the panel as tall as its visible picture buttons.
TEST(SmartSplitView, CompactFitsVisibleButtons)
{
    TSmartSplitView panel;
    QPixmap row(200, 46);
    row.fill(Qt::gray);
    for (int i = 0; i < 5; ++i) {
        auto* button = new TSmartButton(&panel);
        button->SetPictureIdle(row);
        button->setVisible(i != 2);
    }
    panel.Compact();
    EXPECT_EQ(panel.height(), 4 * 46);
}

// In overlay mode an empty placeholder of the closed width stands behind the panel.
TEST(SmartSplitView, OverlayModeHasPlaceholder)
{
    Host host;
    TSmartSplitView panel(&host.window);
    panel.SetCloseStyle(TSplitViewCloseStyle::svcCompact);
    panel.SetDisplayMode(TSplitViewDisplayMode::svmOverlay);
    ASSERT_NE(panel.OverlayPadding(), nullptr);
    EXPECT_EQ(panel.OverlayPadding()->width(), 50);
    EXPECT_EQ(panel.OverlayPadding()->parentWidget(), &host.window);
    panel.SetDisplayMode(TSplitViewDisplayMode::svmDocked);
    EXPECT_EQ(panel.OverlayPadding(), nullptr);
}

// The placeholder belongs to the panel: it goes with it, also out of the
// parent's layout, whether the panel or its parent goes first.
TEST(SmartSplitView, PlaceholderGoesWithThePanel)
{
    Host host;
    auto* row = new QHBoxLayout(&host.window);
    auto* panel = new TSmartSplitView(&host.window);
    row->addWidget(panel);
    row->addWidget(new QWidget(&host.window), 1);
    panel->SetCloseStyle(TSplitViewCloseStyle::svcCompact);
    panel->SetDisplayMode(TSplitViewDisplayMode::svmOverlay);
    const QPointer<QWidget> placeholder = panel->OverlayPadding();
    ASSERT_NE(placeholder, nullptr);
    ASSERT_GE(row->indexOf(placeholder), 0);
    delete panel;
    EXPECT_EQ(placeholder, nullptr);
    EXPECT_EQ(row->count(), 1);

    auto* parent = new QWidget;
    auto* second = new TSmartSplitView(parent);
    second->SetDisplayMode(TSplitViewDisplayMode::svmOverlay);
    const QPointer<QWidget> secondPlaceholder = second->OverlayPadding();
    ASSERT_NE(secondPlaceholder, nullptr);
    delete parent;
    EXPECT_EQ(secondPlaceholder, nullptr);
}

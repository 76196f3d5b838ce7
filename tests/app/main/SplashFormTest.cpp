#include "app/main/Splash.Form.h"

#include "kit/Brisolt.Common.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// The version label shows the file version and the word size the program
// really has, not a fixed "32bit".
TEST(SplashForm, VersionShowsTheRealWordSize)
{
    TSplashForm splash;
    const QString expected = GetAppVersion() + QStringLiteral(" (%1bit)").arg(sizeof(void*) * 8);
    EXPECT_EQ(splash.VersionLabel()->text(), expected);
    EXPECT_TRUE(expected.startsWith("v"));
}

// The splash closes a second after CloseSplash, frees itself and enables the
// main window, which stays disabled until then.
TEST(SplashForm, ClosingEnablesTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setEnabled(false);
    ShowSplash();
    QPointer<TSplashForm> splash = SplashForm();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    CloseSplash(&mainWindow);
    QTest::qWait(300);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 3000));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(SplashForm(), nullptr);
}

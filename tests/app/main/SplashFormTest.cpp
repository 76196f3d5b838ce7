#include "app/main/Splash.Form.h"

#include "kit/Brisolt.Common.h"

#include <QImage>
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

// The splash picture covers 549 x 388 on the screen at every scale and is
// drawn for the screen's own pixels, so that it stays sharp when scaled.
TEST(SplashForm, PictureFitsTheScreenScale)
{
    struct Case {
        qreal Ratio;
        QSize Pixels;
    };
    for (const Case& c : {Case{1.0, {549, 388}}, Case{2.0, {1098, 776}}, Case{1.5, {824, 582}}}) {
        SCOPED_TRACE(c.Ratio);
        const QPixmap picture = SplashPictureFor(c.Ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.Pixels);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(549, 388));
    }
    // The doubled picture is a drawing of its own, not the small one enlarged.
    const QImage doubled = SplashPictureFor(2.0).toImage();
    const QImage single = SplashPictureFor(1.0).toImage().scaled(doubled.size());
    EXPECT_NE(doubled, single);
}

// What the splash shows at each scale is exactly the picture drawn for it.
TEST(SplashForm, ShowsTheDrawnPicturePixelForPixel)
{
    struct Case {
        qreal Ratio;
        const char* File;
    };
    for (const Case& c : {Case{1.0, "splash.png"}, Case{2.0, "splash@2x.png"}}) {
        SCOPED_TRACE(c.File);
        const QImage drawn(QStringLiteral(VORLANE_SOURCE_DIR "/resources/app/") + c.File);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(SplashPictureFor(c.Ratio).toImage().convertToFormat(QImage::Format_RGB32),
                  drawn.convertToFormat(QImage::Format_RGB32));
    }
}

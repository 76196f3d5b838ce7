/*
 * Shows a frameless, always-on-top splash window centred on the primary screen, with a ready-drawn
 * picture matched to the screen's pixel ratio and a version caption. ShowSplash creates the single
 * form, keeps it in a QPointer, shows it and processes events so that it paints at once.
 * CloseSplash later hands the form the main window, and a one-second single-shot timer closes it.
 * Closing enables the main window, and because the form deletes itself on close, the pointer then
 * reads null, so SplashForm and CloseSplash see no splash.
 */
#include "app/main/Splash.Form.h"

#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/RawPicture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

namespace {

// The one shown form. WA_DeleteOnClose destroys it on close, and QPointer then reads null, which
// CloseSplash relies on.
QPointer<TSplashForm> gSplash;

constexpr QSize kFormSize(549, 510);
// The picture fills the top 388 of the form's 510 rows at full width, and the rest shows the grey
// background.
constexpr QSize kPictureSize(549, 388);

} // namespace

TSplashForm::TSplashForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kFormSize);
    SetKitBackground(this, 0x6F6F6F);

    FSplashImage = new QLabel(this);
    FSplashImage->setObjectName(QStringLiteral("SplashImage"));
    FSplashImage->setGeometry(QRect(QPoint(0, 0), kPictureSize));
    FSplashImage->setPixmap(SplashPictureFor(devicePixelRatio()));

    FVersionLabel = new QLabel(this);
    FVersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    FVersionLabel->setGeometry(316, 20, 213, 30);
    FVersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FVersionLabel->setAttribute(Qt::WA_TranslucentBackground);
    FVersionLabel->setFont(KitFontPx(TKitFace::kfSemilight, 16));
    FVersionLabel->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    FVersionLabel->setText(VersionText());

    FHideTimer = new QTimer(this);
    FHideTimer->setInterval(1000);
    FHideTimer->setSingleShot(true);
    connect(FHideTimer, &QTimer::timeout, this, Guarded([this] { HideTimerTimer(); }));

    // Centres the form on the primary screen's available area. With no primary screen it stays
    // where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The picture is shipped ready drawn (tools/SplashPictures draws it from
// resources/app/splash.svg), so that starting draws no vector picture and no
// text, and raw, so that it decodes nothing either.
QPixmap SplashPictureFor(qreal ratio)
{
    // Any ratio above 1, such as 1.25 or 2, picks the doubled picture. A ratio of 1.0 or less
    // picks the plain one.
    const bool doubled = ratio > 1.0;
    QPixmap picture = QPixmap::fromImage(RawPicture(doubled ? QStringLiteral(":/app/splash@2x.raw") : QStringLiteral(":/app/splash.raw")));
    // A null picture, from an unreadable resource, is returned as it is and leaves the label
    // empty.
    if (picture.isNull())
        return picture;
    // For ratio 1.5 this wants 824 x 582 device pixels: 549 * 1.5 = 823.5 rounds to 824, and 388 *
    // 1.5 = 582. A picture of any other size is scaled to that.
    const QSize wanted = (QSizeF(kPictureSize) * ratio).toSize();
    if (picture.size() != wanted)
        picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The ratio makes the pixmap lay out as 549 x 388 logical pixels, whatever its device size.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QString TSplashForm::VersionText()
{
    return GetAppVersion() + QStringLiteral(" (%1bit)").arg(QSysInfo::WordSize);
}

void TSplashForm::StartClose(QWidget* mainWindow)
{
    // This is held in a QPointer, so a main window destroyed before the timer fires reads null in
    // closeEvent and is skipped.
    FMainWindow = mainWindow;
    FHideTimer->start();
}

void TSplashForm::HideTimerTimer()
{
    FHideTimer->stop();
    close();
}

void TSplashForm::closeEvent(QCloseEvent* event)
{
    // Closing by any route, by the timer or otherwise, re-enables the main window if one was
    // handed over and it still exists.
    if (FMainWindow)
        FMainWindow->setEnabled(true);
    event->accept();
}

void ShowSplash()
{
    gSplash = new TSplashForm;
    gSplash->show();
    // This lets the show and the first paint run before the caller goes on to build the main
    // window.
    QApplication::processEvents();
}

void CloseSplash(QWidget* mainWindow)
{
    // With no splash, because none was shown or it has already closed, the main window is enabled
    // at once so that it never stays disabled.
    if (gSplash)
        gSplash->StartClose(mainWindow);
    else if (mainWindow)
        mainWindow->setEnabled(true);
}

TSplashForm* SplashForm()
{
    return gSplash;
}

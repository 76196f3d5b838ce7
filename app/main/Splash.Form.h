#pragma once
// The picture with the program's version that covers the screen centre while
// the main window is being built; it enables the main window when it closes.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    TSplashForm();

    // "v1.0.0.1 (64bit)": the version and the word size the program was built for.
    static QString VersionText();

    // Closes the form after HideTimer's interval and then enables mainWindow.
    void StartClose(QWidget* mainWindow);
    void HideTimerTimer();

    QLabel* VersionLabel() const { return FVersionLabel; }
    QTimer* HideTimer() const { return FHideTimer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* FSplashImage;
    QLabel* FVersionLabel;
    QTimer* FHideTimer;
    QPointer<QWidget> FMainWindow;
};

// The splash picture for a screen of the given scale: drawn for the screen's
// pixels (the doubled picture above scale 1), sized 549 x 388 on the screen.
QPixmap SplashPictureFor(qreal ratio);

// Shows the splash and lets it paint before the main window is built.
void ShowSplash();
// Closes the splash one second from now; closing enables mainWindow.
void CloseSplash(QWidget* mainWindow);
// The splash while it is shown; null before ShowSplash and after it closed.
TSplashForm* SplashForm();

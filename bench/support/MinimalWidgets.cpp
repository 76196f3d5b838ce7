// The least a Qt widgets program does to show a full-screen window: the floor
// the start-up benchmark sets the program beside. Prints its line once the
// window is shown, as the program's test hook does, then ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.showFullScreen();
    QTimer::singleShot(0, &window, [&window] {
        std::fputs(window.isVisible() ? "minimal: main window shown\n" : "minimal: main window not shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

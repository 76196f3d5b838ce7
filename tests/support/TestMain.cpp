// One main for every test program: a QApplication on the offscreen platform
// (unless the caller chose another, e.g. xcb under Xvfb for screenshots) and a
// private data home so that no test touches the user's real files.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    if (qEnvironmentVariableIsEmpty("VORLANE_KEEP_XDG"))
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

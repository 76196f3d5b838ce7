#include "app/main/Main.Application.h"

#include "kit/Corvadine.Dialogs.h"
#include "kit/ErrorBoundary.h"

#include <QLoggingCategory>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(lcApplication, "vorlane.start")

// Prints, for the program tests, each window that opens and the end of the main loop.
void report(const QByteArray& line)
{
    std::fputs("Vorlane: " + line + '\n', stdout);
    std::fflush(stdout);
}

} // namespace

TVorlaneApplication::TVorlaneApplication(int& argc, char** argv)
    : QApplication(argc, argv), FReportWindows(qEnvironmentVariableIntValue("VORLANE_REPORT_WINDOWS") == 1)
{
    if (FReportWindows)
        connect(this, &QCoreApplication::aboutToQuit, this, [] { report("main loop ended"); });
}

bool TVorlaneApplication::notify(QObject* receiver, QEvent* event)
{
    if (FReportWindows && event->type() == QEvent::Show && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->isWindow())
        report(QByteArray("window shown: ") + receiver->metaObject()->className());
    return DeliverGuarded(receiver, event);
}

bool DeliverGuarded(QObject* receiver, QEvent* event)
{
    try {
        return qApp->QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void EndOnSignal(int signalNumber)
{
    qCInfo(lcApplication) << "Ending on signal" << signalNumber;
    EndDialogs();
    // Unlike quit(), exit() also ends the loops of dialogs still waiting and
    // does not ask the windows whether they may close.
    QCoreApplication::exit(0);
}

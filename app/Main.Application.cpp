/*
 * Application whose event dispatch catches any exception a handler lets escape, reports it through
 * ShowException and treats the event as not handled.
 */
#include "app/Main.Application.h"

#include "kit/ErrorBoundary.h"

TVorlaneApplication::TVorlaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVorlaneApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

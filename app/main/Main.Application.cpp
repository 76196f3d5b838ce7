#include "app/main/Main.Application.h"

#include "kit/ErrorBoundary.h"

TVorlaneApplication::TVorlaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVorlaneApplication::notify(QObject* receiver, QEvent* event)
{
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

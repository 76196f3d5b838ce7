#pragma once
// The mouse wheel turned by a user's hand: the event comes from the window
// system to the window under the pointer, which hands it to the widget there;
// a widget that ignores it passes it on to its parents, as on a real screen
// (an event sent straight to a widget by the program goes nowhere else).
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

// Turns the wheel by notches (positive away from the user) with the pointer
// at the point at of widget (its centre when null). False when the widget is
// not in a shown window.
inline bool TurnWheel(QWidget* widget, int notches, QPoint at = {})
{
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window || !top->isVisible())
        return false;
    const QPoint local = widget->mapTo(top, at.isNull() ? widget->rect().center() : at);
    QWheelEvent wheel(QPointF(local), QPointF(top->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: sendEvent would mark it as sent by the program.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel);
    return true;
}

} // namespace testsupport

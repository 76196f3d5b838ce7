#pragma once
// Looks over a shown window as a user's eyes would: texts cut off, widgets
// that lie off the screen, and the texts shown, each named by where it sits
// in the window so that two languages can be compared.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace screenaudit {

struct ShownText {
    // Where the text is: the names (or class and rank) of the widget's parents.
    QString place;
    QString text;
};

// Every text of a label, button, check box, tab or combo item of window that
// does not fit the room its widget gives it.
QStringList CutTexts(QWidget* window);
// The window and every visible widget of it that reach past the screen's
// available area (a widget inside a scroll area counts by the part shown).
// Scrolling up and down is how a page taller than a low screen shows whole;
// a text cut at the left or right of a scroll area's room is seen cut, and
// its widget counts.
QStringList OffScreen(QWidget* window);
// The visible widgets of window called one of names that are not wholly in
// view as the window shows now: cut by a scroll area's room in any direction,
// by a parent, or by the screen's edge.
QStringList OutOfView(QWidget* window, const QStringList& names);
// The same, with every scroll area of window scrolled to its far end (down
// and right), as a user scrolls to reach the rest of a page; the scroll
// positions are put back afterwards.
QStringList OutOfViewScrolled(QWidget* window, const QStringList& names);
// The visible buttons of window that show neither a caption nor a tooltip.
QStringList SilentButtons(QWidget* window);
// The visible scroll areas of window (all, or the one called name and those
// inside it) whose page is wider than the room they show it in, each with how
// many pixels.
QStringList ScrollSideways(QWidget* window, const QString& name = {});
// The texts the window shows, in widget order.
QList<ShownText> ShownTexts(QWidget* window);

} // namespace screenaudit

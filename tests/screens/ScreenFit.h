#pragma once
// Whether a text is shown whole in the room a widget gives it, measured with
// the font the widget draws it in. Pure: the callers find the room.
#include <QFontMetrics>
#include <QSize>
#include <QString>

namespace screenfit {

// The text as drawn: "&&" shows one "&", a single "&" marks the mnemonic and
// is not drawn.
QString ShownText(const QString& text);

// True when text fits room: on one line (each line of a text with line
// breaks) or, when wrap is set, broken at spaces onto as many lines as the
// room's height holds. A word longer than the width never fits.
bool TextFits(const QFontMetrics& metrics, const QString& text, const QSize& room, bool wrap);

} // namespace screenfit

#include "ScreenFit.h"

#include <QRegularExpression>

namespace screenfit {

QString ShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] == QLatin1Char('&'))
                shown += QLatin1Char('&');
            else
                shown += text[i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}

bool TextFits(const QFontMetrics& metrics, const QString& text, const QSize& room, bool wrap)
{
    if (text.trimmed().isEmpty())
        return true;
    if (room.width() <= 0 || room.height() <= 0)
        return false;
    if (wrap) {
        // Every word must fit a line: the label breaks only at spaces.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room.width())
                return false;
        }
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        // As on one line, the last line's descent may stand out of the box.
        return needed.width() <= room.width() && needed.height() <= room.height() + metrics.descent();
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int height = int(lines.size()) * metrics.height() + int(lines.size() - 1) * std::max(0, metrics.leading());
    // A single line may stand a little taller than its box: the descent of
    // a line rarely holds ink, and styles draw captions into their padding.
    const int slack = lines.size() == 1 ? metrics.descent() : 0;
    return widest <= room.width() && height <= room.height() + slack;
}

} // namespace screenfit

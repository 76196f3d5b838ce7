// The measure behind the screens test: a text fits when the room holds it as
// the widget draws it, on one line or wrapped at spaces.
#include "ScreenFit.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

using screenfit::ShownText;
using screenfit::TextFits;

// Each case pairs a raw caption with what is drawn; a trailing & has nothing after it and stays,
// and an empty text stays empty.
TEST(ScreenFit, DrawnTextDropsTheMnemonicMark)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"&Yes", "Yes"}, {"Save && close", "Save & close"}, {"No mark", "No mark"}, {"End&", "End&"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST(ScreenFit, TextFitsTheRoomOnOneLineOrWrapped)
{
    QFont font;
    font.setPixelSize(14);
    // The rooms below are built from this font's own measures, so the cases hold whatever font the
    // platform supplies at 14 pixels.
    const QFontMetrics metrics(font);
    const QString word = QStringLiteral("Zurücksetzen");
    const QString sentence = QStringLiteral("Verfügbare Dokumente des Landes");
    const int wordWidth = metrics.horizontalAdvance(word);
    const int sentenceWidth = metrics.horizontalAdvance(sentence);
    const int line = metrics.lineSpacing();
    // One pixel wider than the first three words, so wrapping breaks before the last word and the
    // sentence takes two lines.
    const int firstLineWidth = metrics.horizontalAdvance(QStringLiteral("Verfügbare Dokumente des")) + 1;
    // The too-low case sits one pixel below the descent slack a single line is allowed; the narrow
    // case halves a word's width so that words of the sentence no longer fit a line.
    const struct {
        const char* name;
        QString text;
        QSize room;
        bool wrap;
        bool fits;
    } cases[] = {
        {"exactly its width", word, {wordWidth, line}, false, true},
        {"one pixel short", word, {wordWidth - 1, line}, false, false},
        {"no room at all", word, {0, 0}, false, false},
        {"an empty text needs none", QString(), {0, 0}, false, true},
        {"a line too low by more than its descent", word, {wordWidth, line - metrics.descent() - 1}, false, false},
        {"wrapped onto two lines", sentence, {firstLineWidth, 2 * line}, true, true},
        {"wrapped, but the second line has no height", sentence, {firstLineWidth, line}, true, false},
        {"not wrapping, too narrow", sentence, {sentenceWidth * 2 / 3, 4 * line}, false, false},
        {"a word wider than the wrapped line", sentence, {wordWidth / 2, 20 * line}, true, false},
        {"two lines of a text with a break", word + "\n" + word, {wordWidth, 2 * line}, false, true},
        {"two lines in the height of one", word + "\n" + word, {wordWidth, line}, false, false},
    };
    // The case's name is printed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(TextFits(metrics, c.text, c.room, c.wrap), c.fits) << c.name;
}

} // namespace

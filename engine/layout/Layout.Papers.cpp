/*
 * Turns the printer's papers into "identifier=name" lines sorted by name, reads the identifier and
 * name back out of such a line, finds the line that models 1 and 2 start with, and sizes the
 * custom paper a sheet needs. The parsing functions split at the first "=", which works because
 * the identifier part is always a number.
 */
#include "engine/layout/Layout.Papers.h"

#include "kit/Brisolt.Common.h"
#include "platform/print/PrintBackend.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// Shortest paper the roll printers feed, in millimetres.
constexpr double kMinLengthSLD700 = 89;
constexpr double kMinLengthSLD800 = 60;

// Rounds half to even, so 0.25 mm gives 2.5 and then 2 tenths, and 0.75 mm gives 7.5 and then 8.
qint16 toTenths(double millimetres)
{
    const double tenths = RoundHalfEven(millimetres * 10);
    // Written as a negated range test so that NaN also raises, because NaN fails both comparisons;
    // the range is -32768 to 32767 tenths.
    if (!(tenths >= std::numeric_limits<qint16>::min() && tenths <= std::numeric_limits<qint16>::max()))
        throw platform::RangeError(QCoreApplication::translate("Layout.Module",
                                                               "Range check error: a paper side of %1 mm is too long.")
                                       .arg(millimetres));
    return qint16(tenths);
}

} // namespace

QStringList PaperListLines(const std::vector<platform::Paper>& papers, const QString& autoSizeName)
{
    struct Entry {
        QString sortKey; // "name=identifier"
        QString line;    // "identifier=name"
    };
    std::vector<Entry> entries;
    entries.reserve(papers.size());
    for (const platform::Paper& paper : papers) {
        const QString name = paper.id == kAutoSizePaperId ? autoSizeName : paper.name;
        const QString id = QString::number(paper.id);
        // The key puts the identifier after the name, so two papers both named "A4" with
        // identifiers 9 and 10 sort as "A4=10" before "A4=9", which is text order rather than
        // number order.
        entries.push_back({name + QLatin1Char('=') + id, id + QLatin1Char('=') + name});
    }
    // Stable, so only keys that are equal ignoring case keep the printer's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey.compare(b.sortKey, Qt::CaseInsensitive) < 0;
    });
    QStringList lines;
    for (const Entry& entry : entries)
        lines.append(entry.line);
    return lines;
}

int PaperLineId(const QString& line)
{
    // A line with no "=" is taken whole, and text that is not a number gives 0.
    return line.section(QLatin1Char('='), 0, 0).toInt();
}

QString PaperLineName(const QString& line)
{
    // Everything after the first "=" is returned, so "9=A=B" gives "A=B".
    return line.section(QLatin1Char('='), 1);
}

int PaperLineIndex(const QStringList& paperList, int paperId)
{
    // The first line with a matching identifier wins.
    for (int i = 0; i < paperList.size(); ++i)
        if (PaperLineId(paperList.at(i)) == paperId)
            return i;
    return -1;
}

int PreselectedPaperIndex(const QStringList& paperList, int printerModel)
{
    if (printerModel != 1 && printerModel != 2)
        return -1;
    return PaperLineIndex(paperList, kAutoSizePaperId);
}

double MinimumPaperLengthMM(int printerModel)
{
    switch (printerModel) {
    case 1: return kMinLengthSLD700;
    case 2: return kMinLengthSLD800;
    default: return 0;
    }
}

TCustomPaper CustomPaperForSheet(double sheetWidthMM, double sheetHeightMM, int printerModel)
{
    // The sheet's height becomes the width, and its width becomes the length, raised to the
    // model's minimum. On model 1, a 50 x 100 mm sheet gives width 1000 and length max(50, 89) =
    // 89 mm, so 890 tenths.
    return {toTenths(sheetHeightMM), toTenths(std::max(sheetWidthMM, MinimumPaperLengthMM(printerModel)))};
}

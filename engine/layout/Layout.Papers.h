#pragma once
// The rules of the printer's paper list, apart from any printer: the list's
// lines and their order, the paper chosen on the roll printers, and the custom
// paper a sheet needs. The printer model is GetPrinterModel's number (1 the
// SL-D700, 2 the SL-D800, 0 any other printer).
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace platform {
struct Paper;
}

// The printer's user-defined paper, listed as "Auto size".
inline constexpr int kAutoSizePaperId = 256;

// One line "identifier=name" per paper, in the order of the names without
// regard to case (the order a sorted list of "name=identifier" lines has;
// equal lines keep the printer's order). The user-defined paper is named
// autoSizeName. Names are taken as they are, "%" and "=" included.
[[nodiscard]] QStringList PaperListLines(const std::vector<platform::Paper>& papers, const QString& autoSizeName);

// The identifier of a paper-list line; the name after its first "=".
[[nodiscard]] int PaperLineId(const QString& line);
[[nodiscard]] QString PaperLineName(const QString& line);

// The position of the line with that identifier; -1 when there is none.
[[nodiscard]] int PaperLineIndex(const QStringList& paperList, int paperId);

// The line the printer model starts with: the "Auto size" line on the roll
// printers; -1 on other printers or when the list has no such line.
[[nodiscard]] int PreselectedPaperIndex(const QStringList& paperList, int printerModel);

// The shortest paper the printer model feeds, in millimetres; 0 for no limit.
[[nodiscard]] double MinimumPaperLengthMM(int printerModel);

// The longest custom paper a printer can be given, in millimetres: its
// length is held in 16 bits of tenths of a millimetre.
inline constexpr double kLongestCustomPaperMM = 3276.7;

// A landscape custom paper in tenths of a millimetre.
struct TCustomPaper {
    qint16 widthTenths = 0;
    qint16 lengthTenths = 0;
    friend bool operator==(const TCustomPaper&, const TCustomPaper&) = default;
};

// The custom paper for a sheet of that size in mm: as wide as the sheet is
// high and as long as the sheet, at least the model's shortest length. Raises
// platform::RangeError when a side does not fit in 16 bits of tenths.
[[nodiscard]] TCustomPaper CustomPaperForSheet(double sheetWidthMM, double sheetHeightMM, int printerModel);

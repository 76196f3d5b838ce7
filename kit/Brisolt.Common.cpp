/*
 * Finds the per-user data and pictures folders, creates the data folder, and words a notice when
 * the preferred data folder cannot be used. It also widens combo drop-downs, converts between the
 * $00BBGGRR colour and QColor, and converts lengths between millimetres, inches and pixels with
 * halves rounded to even. The remaining helpers give language codes and language files, printer
 * models and the version string. The folder routines go through standardFolder, so each throws the
 * same exception when the system gives no location. GetAppDataFolder chooses between the two
 * folder names anew on each call, and ForceAppDataFolder and DataFolderFallbackNotice build on it.
 */
#include "kit/Brisolt.Common.h"

#include "kit/Brisolt.Lang.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStyle>
#include <cmath>
#include <limits>

namespace {

// The double 25.4, widened: a length typed as a multiple of 25.4 mm then converts
// to the exact number of inches it shows.
constexpr long double kMillimetresPerInch = 25.4;

// The folder of a standard location, trimmed and ending in "/". The folder's
// name appears in the message when the system cannot give it.
QString standardFolder(QStandardPaths::StandardLocation location, const char* name)
{
    QString folder = QStandardPaths::writableLocation(location).trimmed();
    if (folder.isEmpty())
        throw platform::Exception(FormatMessage(SSystemFolderError(), {QString::fromLatin1(name)}));
    // The trailing slash lets callers append names directly.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

double roundToPixels(long double value)
{
    // Rounded in long double first, then narrowed to double.
    return double(std::nearbyint(value));
}

} // namespace

QString GetAppDataFolder()
{
    // Per user on purpose: a folder shared by all users would let anyone on the
    // machine plant the settings, rules or a link that every user then follows.
    const QString base = standardFolder(QStandardPaths::GenericDataLocation, "XDG_DATA_HOME");
    // isDir follows links, so a link to a folder also selects the preferred name; otherwise the
    // other name is returned whether it exists or not.
    if (QFileInfo(base + QStringLiteral("Vorlane")).isDir())
        return base + QStringLiteral("Vorlane/");
    return base + QStringLiteral("Corvadine/");
}

QString ForceAppDataFolder()
{
    const QString folder = GetAppDataFolder();
    if (QFileInfo(folder).isDir())
        return folder;
    // The data home may be missing on a fresh machine; the data folder itself
    // is made private to the user from the start.
    const QString dataHome = QFileInfo(folder.chopped(1)).absolutePath();
    const bool made = QDir().mkpath(dataHome) &&
                      QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failed mkdir is not an error when the folder exists anyway, for instance when it was made
    // meanwhile.
    if (!made && !QFileInfo(folder).isDir())
        throw platform::IOError(QCoreApplication::translate("Brisolt.Common", "Cannot create the data folder %1")
                                    .arg(QDir::toNativeSeparators(folder)));
    return folder;
}

QString DataFolderFallbackNotice()
{
    const QString base = standardFolder(QStandardPaths::GenericDataLocation, "XDG_DATA_HOME");
    const QFileInfo preferred(base + QStringLiteral("Vorlane"));
    // There is nothing to tell when the preferred path is a folder, or when nothing is there at
    // all; a dangling link does not exist but is still a link, so it is reported.
    if (preferred.isDir() || (!preferred.exists() && !preferred.isSymLink()))
        return {};
    QString what;
    // Three cases remain: a plain file, a link whose target is missing, or a link to something
    // that is no folder.
    if (!preferred.isSymLink())
        what = QCoreApplication::translate("Brisolt.Common", "it is a file");
    else if (!preferred.exists())
        what = QCoreApplication::translate("Brisolt.Common", "it is a link to %1, which cannot be reached (a share that is not mounted?)")
                   .arg(QDir::toNativeSeparators(preferred.symLinkTarget()));
    else
        what = QCoreApplication::translate("Brisolt.Common", "it is a link to %1, which is no folder")
                   .arg(QDir::toNativeSeparators(preferred.symLinkTarget()));
    return QCoreApplication::translate("Brisolt.Common",
                                       "The data folder %1 cannot be used: %2. Vorlane works in %3 instead; the "
                                       "settings, rules and layouts there are used and kept until %1 is a folder again.")
        .arg(QDir::toNativeSeparators(preferred.filePath()), what, QDir::toNativeSeparators(GetAppDataFolder().chopped(1)));
}

QString GetPicturesFolder()
{
    return standardFolder(QStandardPaths::PicturesLocation, "XDG_PICTURES_DIR");
}

void AdjustComboDropDownWidth(QComboBox* comboBox)
{
    const QFontMetrics metrics(comboBox->font());
    int wanted = 0;
    for (int i = 0; i < comboBox->count(); ++i) {
        const int text = metrics.horizontalAdvance(comboBox->itemText(i));
        // Each item gets its text width plus 20 % rounded half-even plus 8 pixels; text 52 pixels
        // wide gives 52 + 10 + 8 = 70.
        const int width = text + int(RoundHalfEven(text * 0.2)) + 8;
        if (width > wanted)
            wanted = width;
    }
    // Nothing changes when the box is already as wide as the widest item.
    if (comboBox->width() >= wanted)
        return;
    // The list scrolls when there are more items than visible rows, so the scroll bar width is
    // added.
    if (comboBox->count() > comboBox->maxVisibleItems())
        wanted += comboBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, comboBox);
    comboBox->view()->setMinimumWidth(wanted);
}

QColor TColorToQColor(TColor color)
{
    // Red comes from the low byte and blue from bits 16 to 23; the top byte is ignored, so
    // 0x000000FF is pure red.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor& color)
{
    return TColor(color.blue()) << 16 | TColor(color.green()) << 8 | TColor(color.red());
}

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return std::nearbyint(value);
}

double MMToPixels(double Value, double DPI)
{
    // The product is taken in long double and divided by the same widened 25.4, so 25.4 mm at 300
    // DPI gives exactly 300 pixels and 12.7 mm gives 150.
    return roundToPixels(static_cast<long double>(Value) * DPI / kMillimetresPerInch);
}

double PixelsToMM(double Value, double DPI)
{
    // Not rounded, unlike the conversions to pixels.
    return double(kMillimetresPerInch * Value / DPI);
}

double PixelsToInches(double Value, double DPI)
{
    return Value / DPI;
}

qint32 InchesToPixels(double Value, double DPI)
{
    // Rounding comes before the range check: 2147483647.4 passes, while 2147483647.6 rounds past
    // the maximum and throws. The negated test also throws for NaN, which fails both comparisons.
    const long double pixels = std::nearbyint(static_cast<long double>(Value) * DPI);
    if (!(pixels >= std::numeric_limits<qint32>::min() && pixels <= std::numeric_limits<qint32>::max()))
        throw platform::RangeError(QCoreApplication::translate("RangeCheck", "Range check error"));
    return qint32(pixels);
}

double ConvertMeasure(TUnitOfMeasure From, TUnitOfMeasure To, double Value, double DPI)
{
    using U = TUnitOfMeasure;
    // An unchanged unit returns the value as it is, but only for the three known units; any other
    // stored position falls through to 0.
    if (From == To && EnumToOrd(From) <= EnumToOrd(U::uomPixel))
        return Value;
    switch (From) {
    case U::uomMM:
        if (To == U::uomInch)
            return double(Value / kMillimetresPerInch);
        if (To == U::uomPixel)
            return MMToPixels(Value, DPI);
        break;
    case U::uomInch:
        if (To == U::uomMM)
            return double(Value * kMillimetresPerInch);
        if (To == U::uomPixel)
            return InchesToPixels(Value, DPI);
        break;
    case U::uomPixel:
        if (To == U::uomMM)
            return PixelsToMM(Value, DPI);
        if (To == U::uomInch)
            return PixelsToInches(Value, DPI);
        break;
    }
    // Any pair not handled above, including unknown stored positions, converts to 0.
    return 0;
}

QString LangIDToCode(int languageId)
{
    switch (languageId) {
    case 1: return QStringLiteral("AR");
    case 4: return QStringLiteral("CH");
    case 7: return QStringLiteral("DE");
    case 10: return QStringLiteral("ES");
    case 12: return QStringLiteral("FR");
    case 16: return QStringLiteral("IT");
    // Every other identifier, including English's 9, gives "EN".
    default: return QStringLiteral("EN");
    }
}

QString GetLanguageFileCode(int languageId, const QString& programFilePath)
{
    const QString code = LangIDToCode(languageId);
    const QFileInfo program(programFilePath);
    // The language file sits in the program's folder, named by the complete base name plus the
    // code: "/x/prog.bin" with code "DE" looks for "/x/prog.DE".
    const QString languageFile = program.path() + QLatin1Char('/') + program.completeBaseName() + QLatin1Char('.') + code;
    return QFileInfo::exists(languageFile) ? code : QString();
}

QString GetLanguageFileCode(int languageId)
{
    return GetLanguageFileCode(languageId, QCoreApplication::applicationFilePath());
}

int GetPrinterModel(const QString& printerName)
{
    // Names are upper-cased with the current locale so the match ignores case; the first model
    // tested wins when a name contains both.
    const QString upper = QLocale().toUpper(printerName);
    if (upper.contains(QLatin1String("SL-D700")))
        return 1;
    if (upper.contains(QLatin1String("SL-D800")))
        return 2;
    return 0;
}

QString GetAppVersion()
{
    // The four parts come from the build's version macros.
    return QString::asprintf("v%d.%d.%d.%d", VORLANE_VERSION_MAJOR, VORLANE_VERSION_MINOR, VORLANE_VERSION_PATCH,
                             VORLANE_VERSION_TWEAK);
}

/*
 * Provides the pure helpers behind the export dialog: building paths, choosing the default folder,
 * producing the next counted name and validating the user's choice. BuildExportPaths joins the
 * folder, base name, suffix and ".jpg", and gives both full paths and samples with the folder
 * replaced by ".../". ExportChoiceError runs its checks in a fixed order and returns the first
 * message, or an empty string when the choice can be written; the per-name checks share nameFault.
 * Messages come through tr so they appear in the user's language.
 */
#include "app/export/ExportID.Names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace {

// Counters are padded to at least four digits; a longer number keeps its length.
constexpr int kCounterDigits = 4;

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct ExportNamesText {
    Q_DECLARE_TR_FUNCTIONS(ExportNamesText)
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool onlyAsciiDigits(const QString& text)
{
    // An empty string is not a number here, so an empty tail is not counted.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The decimal number written in digits, plus one, without leading zeros; the
// digits are counted as text, so no length of number overflows.
QString incremented(const QString& digits)
{
    QString number = digits;
    // Leading zeros are removed but one digit is kept: "000" becomes "0".
    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number.remove(0, 1);
    // Carries from the right: "129" becomes "130", and "0099" is first cut to "99", which becomes
    // "100".
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        if (number[i] != QLatin1Char('9')) {
            number[i] = QChar(number[i].unicode() + 1);
            return number;
        }
        number[i] = QLatin1Char('0');
    }
    // Every digit was a 9 and is now 0, so a leading 1 is added: "999" becomes "1000".
    return QLatin1Char('1') + number;
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

enum class NameFault { none, blank, dots, separator };

NameFault nameFault(const QString& part)
{
    // Blank means empty or only whitespace.
    if (part.trimmed().isEmpty())
        return NameFault::blank;
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return NameFault::dots;
    // A backslash is refused as well as "/", along with the NUL character QChar(0).
    if (part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\')) || part.contains(QChar(0)))
        return NameFault::separator;
    return NameFault::none;
}

} // namespace

QString SSelectExportMode()
{
    // This text uses the form's context rather than ExportNamesText, so it is translated under
    // "TExportIDForm".
    return QCoreApplication::translate("TExportIDForm", "Please select at least one export mode");
}

QString NextExportFileName(const QString& Text)
{
    // Everything from the first ASCII digit on is the counter: "Photo7" gives "Photo0008". When
    // that tail is not all digits, as in "a1b", counting restarts at 1 in place of the tail,
    // giving "a0001".
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (!isAsciiDigit(Text[i]))
            continue;
        const QString rest = Text.mid(i);
        const QString count = incremented(onlyAsciiDigits(rest) ? rest : QStringLiteral("0"));
        return Text.left(i) + count.rightJustified(kCounterDigits, QLatin1Char('0'));
    }
    // Text with no digit comes back unchanged.
    return Text;
}

QString DefaultExportFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // When the platform names no pictures folder, the home folder is used instead.
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

bool ExportFolderNeedsAsking(const QString& root, const QString& proposedFolder)
{
    // Both paths are trimmed and cleaned, so "/home/u/Pictures/" and "/home/u/Pictures" count as
    // the same folder and no question is asked.
    return QDir::cleanPath(root.trimmed()) != QDir::cleanPath(proposedFolder.trimmed());
}

QString ExportRootPath(const QString& typedFolder, const QString& fallbackFolder)
{
    const QString folder = typedFolder.trimmed();
    return withSeparator(folder.isEmpty() ? fallbackFolder.trimmed() : folder);
}

TExportPaths BuildExportPaths(const QString& root, const QString& fileName, const QString& singleSuffix,
                              const QString& multiSuffix)
{
    // The suffix is joined directly with no separator: "a" + "-s" gives "a-s.jpg".
    const QString single = fileName + singleSuffix + QStringLiteral(".jpg");
    const QString multi = fileName + multiSuffix + QStringLiteral(".jpg");
    const QString folder = withSeparator(root);
    return {folder + single, folder + multi, QStringLiteral(".../") + single, QStringLiteral(".../") + multi};
}

QString ExportBaseNameError(const QString& fileName)
{
    switch (nameFault(fileName)) {
    case NameFault::none:
        return {};
    case NameFault::blank:
        return ExportNamesText::tr("Please enter a file name.");
    case NameFault::dots:
        return ExportNamesText::tr("The file name must not be \".\" or \"..\".");
    case NameFault::separator:
        break;
    }
    return ExportNamesText::tr("The file name \"%1\" must not hold \"/\", \"\\\" or a NUL character.")
        .arg(fileName);
}

QString ExportSuffixError(const QString& suffix)
{
    // Unlike the base name, a suffix may be empty; only a suffix that is not empty goes through
    // nameFault.
    if (suffix.isEmpty())
        return {};
    switch (nameFault(suffix)) {
    case NameFault::none:
        return {};
    case NameFault::blank:
        return ExportNamesText::tr("A suffix must be empty or hold more than blanks.");
    case NameFault::dots:
        return ExportNamesText::tr("A suffix must not be \".\" or \"..\".");
    case NameFault::separator:
        break;
    }
    return ExportNamesText::tr("The suffix \"%1\" must not hold \"/\", \"\\\" or a NUL character.")
        .arg(suffix);
}

bool ExportPathStaysInFolder(const QString& path, const QString& folder)
{
    const QFileInfo file(path);
    // An empty, "." or ".." final part names no file inside the folder.
    if (file.fileName().isEmpty() || file.fileName() == QLatin1String(".") || file.fileName() == QLatin1String(".."))
        return false;
    const QFileInfo parent(file.absolutePath());
    const QFileInfo chosen(QDir(folder).absolutePath());
    // Existing folders are compared with their links resolved, others by their clean paths.
    const auto resolved = [](const QFileInfo& info) {
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    // For example, "/p/x.jpg" with folder "/p/" compares "/p" with "/p". A folder reached through
    // a link matches its target only while the folder exists.
    return resolved(parent) == resolved(chosen);
}

QString ExportChoiceError(const TExportChoice& choice)
{
    // Checks run in a fixed order, and the first failure's message is returned.
    if (!choice.Single && !choice.Multi)
        return SSelectExportMode();
    // A typed folder such as "out" is relative and refused; an empty one never reaches here,
    // because RootPath falls back to the pictures folder.
    if (QDir::isRelativePath(choice.Root.trimmed()))
        return ExportNamesText::tr("The folder \"%1\" is not a full path. Please give the whole path, starting "
                                   "with \"/\", or choose the folder with \"...\".")
            .arg(QDir::cleanPath(choice.Root.trimmed()));
    if (const QString error = ExportBaseNameError(choice.FileName); !error.isEmpty())
        return error;
    for (const auto& [chosen, suffix] : {std::pair{choice.Single, choice.SingleSuffix},
                                         std::pair{choice.Multi, choice.MultiSuffix}}) {
        // An unchecked mode's suffix is not validated.
        if (const QString error = ExportSuffixError(suffix); chosen && !error.isEmpty())
            return error;
    }
    const TExportPaths paths = BuildExportPaths(choice.Root, choice.FileName, choice.SingleSuffix, choice.MultiSuffix);
    for (const auto& [chosen, path] : {std::pair{choice.Single, paths.Single}, std::pair{choice.Multi, paths.Multi}}) {
        if (chosen && !ExportPathStaysInFolder(path, choice.Root))
            return ExportNamesText::tr("The file %1 would not be in the folder %2.").arg(path, choice.Root);
    }
    // Both modes yield one path when their suffixes are equal, for example when both are empty.
    if (choice.Single && choice.Multi && paths.Single == paths.Multi)
        return ExportNamesText::tr(
                   "The photo and the sheet would both be written to %1. Please give them different suffixes.")
            .arg(paths.Single);
    return {};
}

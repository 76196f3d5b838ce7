#include "kit/Brisolt.Lang.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// The texts are kept verbatim, spelling included: language files translate them by this source.
constexpr TLangText kTexts[] = {
    {64240, "SSystemFolderError", QT_TRANSLATE_NOOP("Brisolt.Lang", "Impossibile ottenere il percorso di sistema <%s>")},
    {64241, "SSourceChangeConfirm", QT_TRANSLATE_NOOP("Brisolt.Lang", "Source change will erase the image list, continue?")},
    {64242, "SPathNotFound", QT_TRANSLATE_NOOP("Brisolt.Lang", "Path not found")},
    {64243, "SCancelComposition", QT_TRANSLATE_NOOP("Brisolt.Lang", "Do you want to cancel current composition?")},
    {64244, "SFaceNotRecognized",
     QT_TRANSLATE_NOOP("Brisolt.Lang", "Impossible to recongize the face. Do you want to proceed manually?")},
    {64245, "SVisionLibraryNotFound", QT_TRANSLATE_NOOP("Brisolt.Lang", "File not found: IEVision.dll")},
    {64246, "SLoadImageFileNotFound", QT_TRANSLATE_NOOP("Brisolt.Lang", "Load image: File not found")},
    {64247, "SNewIDName", QT_TRANSLATE_NOOP("Brisolt.Lang", "New ID name")},
    {64248, "SConfirmDeleteID", QT_TRANSLATE_NOOP("Brisolt.Lang", "Are you sure to delte ID: \"%S - %S \"?")},
    {64249, "SConfirmModifyID", QT_TRANSLATE_NOOP("Brisolt.Lang", "Are you sure to modify ID: \"%S - %S \"?")},
    {64250, "SFacialArea", QT_TRANSLATE_NOOP("Brisolt.Lang", "Facial area")},
    {64251, "SHeadSize", QT_TRANSLATE_NOOP("Brisolt.Lang", "Head size")},
    {64252, "SStepOf", QT_TRANSLATE_NOOP("Brisolt.Lang", "Step %D of %D")},
    {64253, "SNewLayout", QT_TRANSLATE_NOOP("Brisolt.Lang", "[New Layout]")},
    {64254, "SConfirmDeleteLayout", QT_TRANSLATE_NOOP("Brisolt.Lang", "Are you sure to delte layout: \"%S\"?")},
};

QString text(int id)
{
    return QCoreApplication::translate(kBrisoltLangContext, kTexts[id - kTexts[0].Id].Source);
}

} // namespace

QString SSystemFolderError() { return text(64240); }
QString SSourceChangeConfirm() { return text(64241); }
QString SPathNotFound() { return text(64242); }
QString SCancelComposition() { return text(64243); }
QString SFaceNotRecognized() { return text(64244); }
QString SVisionLibraryNotFound() { return text(64245); }
QString SLoadImageFileNotFound() { return text(64246); }
QString SNewIDName() { return text(64247); }
QString SConfirmDeleteID() { return text(64248); }
QString SConfirmModifyID() { return text(64249); }
QString SFacialArea() { return text(64250); }
QString SHeadSize() { return text(64251); }
QString SStepOf() { return text(64252); }
QString SNewLayout() { return text(64253); }
QString SConfirmDeleteLayout() { return text(64254); }

const TLangText* LangTexts(int* count)
{
    *count = int(std::size(kTexts));
    return kTexts;
}

QString FormatMessage(const QString& format, const QStringList& args)
{
    QString result;
    result.reserve(format.size());
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            result += c;
            continue;
        }
        const QChar kind = format.at(i + 1).toLower();
        if (kind == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
        } else if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
            if (next < args.size())
                result += args.at(next);
            ++next;
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

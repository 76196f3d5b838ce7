/*
 * Maps Qt languages to primary language identifiers and back to locales, and picks the language
 * file to load at start-up. ResolveLanguage decides the identifier and file code from the saved
 * setting, the system language and which files lie beside the program. SwitchLanguage then applies
 * that choice to the localizer and the default QLocale, and falls back to the built-in English
 * when the file fails to load. RestartNotice carries fixed texts so that it can speak the new
 * language before that language's file is loaded.
 */
#include "app/main/Main.Language.h"

#include "platform/Exception.h"
#include "platform/desktop/Localizer.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "vorlane.start")

bool hasFile(int languageId, const QString& programFilePath)
{
    // A language has a file exactly when GetLanguageFileCode gives a non-empty code for it.
    return !GetLanguageFileCode(languageId, programFilePath).isEmpty();
}

} // namespace

int LanguageIDOfLocale(QLocale::Language language)
{
    switch (language) {
    // Both give 0, the same value as "none chosen", so ResolveLanguage sends them to the built-in
    // English.
    case QLocale::AnyLanguage:
    case QLocale::C:
        return 0;
    case QLocale::Arabic: return 1;
    case QLocale::Chinese: return 4;
    case QLocale::German: return 7;
    case QLocale::English: return kLangEnglish;
    case QLocale::Spanish: return 10;
    case QLocale::French: return 12;
    case QLocale::Italian: return 16;
    default: return kLangOther;
    }
}

int SystemLanguageID()
{
    return LanguageIDOfLocale(QLocale::system().language());
}

TResolvedLanguage ResolveLanguage(int savedLanguage, int systemLanguage, const QString& programFilePath)
{
    // Saved English (9) skips this branch even without a file. Example: saved 12 with no French
    // file and no "EN" file, but a German file present, gives {7, German code}. With an "EN" file
    // present, the loop stops at English and gives {9, empty}, so German is never tried.
    if (savedLanguage != 0 && savedLanguage != kLangEnglish && !hasFile(savedLanguage, programFilePath)) {
        // A chosen language whose file has gone keeps the user in one of the
        // program's main languages: English only through an "EN" file, then
        // French, German, Italian; with none of them the built-in English.
        for (int candidate : {kLangEnglish, 12, 7, 16}) {
            const QString code = GetLanguageFileCode(candidate, programFilePath);
            if (!code.isEmpty())
                return {candidate, candidate == kLangEnglish ? QString() : code};
        }
        return {kLangEnglish, {}};
    }
    // Saved 0 means none chosen, so the system's identifier decides. Example: saved 0, system 7
    // with a German file gives {7, its code}.
    const int language = savedLanguage != 0 ? savedLanguage : systemLanguage;
    // A system language without its file gets the built-in English.
    if (language <= 0 || language == kLangEnglish || !hasFile(language, programFilePath))
        return {kLangEnglish, {}};
    return {language, GetLanguageFileCode(language, programFilePath)};
}

// Identifier 9 has no case, so English gets an empty name.
QString QtTextsName(int languageId)
{
    switch (languageId) {
    case 1: return QStringLiteral("ar");
    case 4: return QStringLiteral("zh_CN");
    case 7: return QStringLiteral("de");
    case 10: return QStringLiteral("es");
    case 12: return QStringLiteral("fr");
    case 16: return QStringLiteral("it");
    default: return {};
    }
}

TResolvedLanguage SwitchLanguage(platform::Localizer& localizer, int savedLanguage, int systemLanguage,
                                 const QString& programFilePath)
{
    const TResolvedLanguage language = ResolveLanguage(savedLanguage, systemLanguage, programFilePath);
    // The folder is set before any load, so the file is looked for beside the program.
    localizer.setFolder(QFileInfo(programFilePath).absolutePath());
    // The locale is set before the file is loaded, so a failed load must reset it, as the handler
    // below does.
    QLocale::setDefault(LocaleOfLanguage(language.ID));
    if (language.Code.isEmpty()) {
        // No code means the built-in English; the localizer is sent back to the program's own
        // texts and nothing is loaded.
        localizer.backToProgram();
        return language;
    }
    try {
        localizer.loadLanguage(QFileInfo(programFilePath).completeBaseName(), language.Code);
    } catch (const platform::Exception& error) {
        // A damaged language file leaves the built-in English texts.
        qCWarning(lcLanguage) << error.message();
        // Resets the locale set above, which is what LocaleOfLanguage gives for English anyway.
        QLocale::setDefault(QLocale::system());
        localizer.backToProgram();
        return {kLangEnglish, {}};
    }
    // A failure here leaves the chosen language in place: the function still returns it.
    try {
        const QString qtTexts = QtTextsName(language.ID);
        // Without a Qt name (English, unknown identifiers) the failed load is not logged.
        if (!localizer.loadQtTexts(qtTexts) && !qtTexts.isEmpty())
            qCInfo(lcLanguage) << "Qt's own dialogs stay in English: no Qt translation for" << language.Code;
    } catch (const platform::Exception& error) {
        // Only Qt's own dialogs keep their English.
        qCWarning(lcLanguage) << error.message();
    }
    return language;
}

TAvlbLang AvailableLanguages(const QString& programFilePath)
{
    TAvlbLang languages;
    // English is always offered, whatever files exist.
    languages.set(kLangEnglish);
    for (int id : {1, 7, 10, 12, 16, 4}) {
        if (hasFile(id, programFilePath))
            languages.set(size_t(id));
    }
    return languages;
}

QLocale LocaleOfLanguage(int languageId)
{
    const QLocale system = QLocale::system();
    QLocale::Language language = QLocale::AnyLanguage;
    // Only four languages map to a Qt language; Arabic (1), Chinese (4), English and unknown
    // identifiers all keep the system locale.
    switch (languageId) {
    case 7: language = QLocale::German; break;
    case 10: language = QLocale::Spanish; break;
    case 12: language = QLocale::French; break;
    case 16: language = QLocale::Italian; break;
    default: return system;
    }
    // Example: system de_AT with identifier 7 keeps de_AT and its Austrian habits; system en_US
    // with identifier 7 gives QLocale(German), Germany's German.
    return system.language() == language ? system : QLocale(language);
}

TRestartNotice RestartNotice(int languageId)
{
    // Arabic (1) and Chinese (4) fall to the English notice.
    switch (languageId) {
    case 7:
        return {QStringLiteral("Information"), QStringLiteral("Die Änderung wird nach dem Neustart von Vorlane wirksam"),
                QStringLiteral("OK")};
    case 10:
        return {QStringLiteral("Información"), QStringLiteral("El cambio se aplicará después de reiniciar Vorlane"),
                QStringLiteral("Aceptar")};
    case 12:
        return {QStringLiteral("Information"),
                QStringLiteral("La modification prendra effet après le redémarrage de Vorlane"), QStringLiteral("OK")};
    case 16:
        return {QStringLiteral("Informazione"), QStringLiteral("La modifica avrà effetto dopo il riavvio di Vorlane"),
                QStringLiteral("OK")};
    default:
        return {QStringLiteral("Information"), QStringLiteral("The change will take effect after restarting Vorlane"),
                QStringLiteral("OK")};
    }
}

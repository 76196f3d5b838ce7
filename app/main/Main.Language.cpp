#include "app/main/Main.Language.h"

namespace {

bool hasFile(int languageId, const QString& programFilePath)
{
    return !GetLanguageFileCode(languageId, programFilePath).isEmpty();
}

} // namespace

int LanguageIDOfLocale(QLocale::Language language)
{
    switch (language) {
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
    const int language = savedLanguage != 0 ? savedLanguage : systemLanguage;
    // English is built in, so it is always present and heads the fallback
    // order: nothing after it is ever reached.
    if (language <= 0 || language == kLangEnglish || !hasFile(language, programFilePath))
        return {kLangEnglish, {}};
    return {language, GetLanguageFileCode(language, programFilePath)};
}

TAvlbLang AvailableLanguages(const QString& programFilePath)
{
    TAvlbLang languages;
    languages.set(kLangEnglish);
    for (int id : {1, 7, 10, 12, 16, 4}) {
        if (hasFile(id, programFilePath))
            languages.set(size_t(id));
    }
    return languages;
}

QString RestartNotice(int languageId)
{
    if (languageId == 16)
        return QStringLiteral("La modificà avrà effetto dopo il riavvio di Vorlane");
    return QStringLiteral("The change will take effect after restarting Vorlane");
}

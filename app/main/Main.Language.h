#pragma once
// Which language file the program starts with, and which language commands
// the main window offers. Languages are primary language identifiers
// (1 Arabic, 4 Chinese, 7 German, 9 English, 10 Spanish, 12 French,
// 16 Italian); 0 means none chosen. A language "has a file" when the file
// named like the program with the language's two-letter code as extension
// lies beside the program.
#include "kit/Brisolt.Common.h"

#include <QLocale>
#include <QString>

namespace platform {
class Localizer;
}

inline constexpr int kLangEnglish = 9;
// Identifier of a system language the program has no code for; like every
// unknown identifier it is served by an "EN" file when one exists.
inline constexpr int kLangOther = 255;

// The primary language identifier of a Qt language.
int LanguageIDOfLocale(QLocale::Language language);
// The system's primary language identifier.
int SystemLanguageID();

struct TResolvedLanguage {
    int ID = 0;
    // Code of the language file to load; empty for the built-in English.
    QString Code;

    friend bool operator==(const TResolvedLanguage&, const TResolvedLanguage&) = default;
};

// The saved language, else the system's. A saved language without its file
// falls back to the first of English (only through an "EN" file), French,
// German and Italian that has one; a system language without its file (0, the
// C locale, included) gets the built-in English (9, no code), which is always
// present, as does a saved language when none of those files exists.
TResolvedLanguage ResolveLanguage(int savedLanguage, int systemLanguage, const QString& programFilePath);

// The name of Qt's own translation for a language ("de", "zh_CN"); empty
// for English and for identifiers without one.
QString QtTextsName(int languageId);

// Start-up's switch of the texts: resolves the language (see
// ResolveLanguage), sets the locale numbers are written in, and loads the
// language's file from the program's folder together with Qt's own texts
// for it. A damaged language file leaves the built-in English. Returns the
// language in use.
TResolvedLanguage SwitchLanguage(platform::Localizer& localizer, int savedLanguage, int systemLanguage,
                                 const QString& programFilePath);

// English always, and each of Arabic, German, Spanish, French, Italian and
// Chinese whose file exists.
TAvlbLang AvailableLanguages(const QString& programFilePath);

// The locale numbers and lengths are written in for a language: the
// system's own when it speaks that language (its country's habits kept),
// else the language's main one; English and unknown identifiers keep the
// system's.
QLocale LocaleOfLanguage(int languageId);

// The notice shown after a language is chosen, all in the chosen language
// (German, Spanish, French or Italian; English for any other). Not taken
// from the language files: the loaded one is still the old language.
struct TRestartNotice {
    QString Title;
    QString Text;
    QString Button;
};
TRestartNotice RestartNotice(int languageId);

#include "app/main/Main.Language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A program folder holding the language files of the given codes.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::vector<const char*>& codes)
    {
        for (const char* code : codes) {
            QFile file(m_dir.filePath(QStringLiteral("Vorlane.") + QLatin1String(code)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString program() const { return m_dir.filePath(QStringLiteral("Vorlane")); }

private:
    QTemporaryDir m_dir;
};

struct ResolveCase {
    const char* name;
    int saved;
    int system;
    std::vector<const char*> files;
    int expectedId;
    const char* expectedCode; // "" for the built-in English
};

void PrintTo(const ResolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResolveLanguageTest : public testing::TestWithParam<ResolveCase> {};

} // namespace

// The saved language, else the system's. A saved language without its file
// falls back to English (only through an EN file), French, German, Italian; a
// system language without its file gets the built-in English; 0 never comes
// out. An EN file serves a language the program has no code for.
TEST_P(ResolveLanguageTest, PicksTheLanguageFile)
{
    const ResolveCase& c = GetParam();
    const ProgramFolder folder(c.files);
    const TResolvedLanguage resolved = ResolveLanguage(c.saved, c.system, folder.program());
    EXPECT_EQ(resolved.ID, c.expectedId);
    EXPECT_EQ(resolved.Code, QString::fromLatin1(c.expectedCode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLanguageTest,
    testing::Values(
        ResolveCase{"saved French with its file", 12, 9, {"FR", "DE"}, 12, "FR"},
        ResolveCase{"saved French without its file skips English for German", 12, 9, {"DE", "IT"}, 7, "DE"},
        ResolveCase{"saved French without its file takes English first through an EN file", 12, 9, {"EN", "DE"}, 9, ""},
        ResolveCase{"nothing saved, system language without file, no files", 0, 16, {}, 9, ""},
        ResolveCase{"saved English ignores the other files", 9, 12, {"FR", "DE", "IT", "EN"}, 9, ""},
        ResolveCase{"saved Chinese with its file", 4, 9, {"CH"}, 4, "CH"},
        ResolveCase{"saved Chinese without its file falls back to French", 4, 9, {"FR", "DE"}, 12, "FR"},
        ResolveCase{"nothing saved follows an Italian system", 0, 16, {"IT", "DE"}, 16, "IT"},
        ResolveCase{"saved language wins over the system's", 7, 16, {"IT", "DE"}, 7, "DE"},
        ResolveCase{"an unknown system language is served by an EN file", 0, kLangOther, {"EN", "FR"}, kLangOther, "EN"},
        ResolveCase{"an unknown system language without EN gets English, not French", 0, kLangOther, {"FR", "IT"}, 9, ""},
        ResolveCase{"a C or POSIX system gets English, not French", 0, 0, {"FR", "DE", "IT"}, 9, ""},
        ResolveCase{"a C or POSIX system keeps the built-in English beside an EN file", 0, 0, {"EN"}, 9, ""},
        ResolveCase{"saved Italian without any file", 16, 9, {}, 9, ""},
        ResolveCase{"saved Spanish without its file: French comes before Italian", 10, 9, {"IT", "FR"}, 12, "FR"},
        ResolveCase{"saved Spanish without its file, only Italian left", 10, 12, {"IT"}, 16, "IT"},
        ResolveCase{"saved German without its file, other files of no fallback language", 7, 9, {"ES", "CH"}, 9, ""}));

// English is always offered; the others only with their file, Arabic and Chinese included.
TEST(AvailableLanguages, FollowTheFilesPresent)
{
    const struct {
        std::vector<const char*> files;
        std::vector<int> expected;
    } cases[] = {
        {{}, {9}},
        {{"DE", "ES", "FR", "IT"}, {7, 9, 10, 12, 16}},
        {{"AR", "CH", "EN"}, {1, 4, 9}},
        {{"de", "Fr"}, {9}}, // the codes are upper case
    };
    for (const auto& c : cases) {
        const ProgramFolder folder(c.files);
        const TAvlbLang available = AvailableLanguages(folder.program());
        std::vector<int> ids;
        for (size_t id = 0; id < available.size(); ++id) {
            if (available.test(id))
                ids.push_back(int(id));
        }
        EXPECT_EQ(ids, c.expected);
    }
}

// The notice after a language change speaks the chosen language throughout:
// its title, its sentence and its button; any other choice gets English.
TEST(RestartNotice, InTheChosenLanguage)
{
    const struct {
        int id;
        const char* title;
        const char* text;
        const char* button;
    } cases[] = {
        {7, "Information", "Die Änderung wird nach dem Neustart von Vorlane wirksam", "OK"},
        {9, "Information", "The change will take effect after restarting Vorlane", "OK"},
        {10, "Información", "El cambio se aplicará después de reiniciar Vorlane", "Aceptar"},
        {12, "Information", "La modification prendra effet après le redémarrage de Vorlane", "OK"},
        {16, "Informazione", "La modifica avrà effetto dopo il riavvio di Vorlane", "OK"},
        {1, "Information", "The change will take effect after restarting Vorlane", "OK"},
        {4, "Information", "The change will take effect after restarting Vorlane", "OK"},
        {0, "Information", "The change will take effect after restarting Vorlane", "OK"},
    };
    for (const auto& c : cases) {
        const TRestartNotice notice = RestartNotice(c.id);
        EXPECT_EQ(notice.Title, QString::fromUtf8(c.title)) << c.id;
        EXPECT_EQ(notice.Text, QString::fromUtf8(c.text)) << c.id;
        EXPECT_EQ(notice.Button, QString::fromUtf8(c.button)) << c.id;
    }
}

// Numbers and lengths follow the chosen language; the system's own locale
// stays when it speaks that language, so its country's habits are kept.
TEST(LanguageLocale, NumbersInTheChosenLanguage)
{
    const QLocale system = QLocale::system();
    const struct {
        int id;
        QLocale::Language language;
    } cases[] = {
        {7, QLocale::German}, {10, QLocale::Spanish}, {12, QLocale::French}, {16, QLocale::Italian},
    };
    for (const auto& c : cases) {
        const QLocale locale = LocaleOfLanguage(c.id);
        EXPECT_EQ(locale.language(), c.language) << c.id;
        EXPECT_EQ(locale.toString(1.2, 'f', 1), QStringLiteral("1,2")) << c.id;
    }
    for (int id : {9, 1, 4, 0, kLangOther})
        EXPECT_EQ(LocaleOfLanguage(id), system) << id;
}

// Qt's languages map to the primary language identifiers; others are "other", never 0.
TEST(SystemLanguage, MapsQtLanguages)
{
    EXPECT_EQ(LanguageIDOfLocale(QLocale::German), 7);
    EXPECT_EQ(LanguageIDOfLocale(QLocale::Italian), 16);
    EXPECT_EQ(LanguageIDOfLocale(QLocale::Chinese), 4);
    EXPECT_EQ(LanguageIDOfLocale(QLocale::Dutch), kLangOther);
    EXPECT_EQ(LanguageIDOfLocale(QLocale::C), 0);
}

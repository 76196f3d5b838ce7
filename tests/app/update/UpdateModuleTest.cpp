// The update module's start-up files, its path prefix and the control file's format.
#include "UpdateTestSupport.h"
#include "app/update/Update.ControlFile.h"
#include "app/update/Update.Module.h"
#include "app/update/Update.Targets.h"
#include "app/update/Update.Wizard.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"
#include "support/FileSizeLimit.h"

#include <QAbstractButton>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace updatetest;

namespace {

// A month-first locale for the length of a test.
class ScopedLocale {
public:
    // m_previous is a member, so it is built as the default locale of that moment before this body
    // changes the default; the destructor puts it back.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// First start: the store gets today as dd/mm/yyyy whatever the locale, the
// time as hours and minutes, and the flag file its single "|".
TEST(UpdateModuleFiles, FirstStartWritesStoreAndFlag)
{
    ScopedDataHome home;
    // A month-first locale, so a date written or read in locale format would show up as month
    // first.
    ScopedLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    // Building the module is what writes the store and the flag.
    TUpdateModule module;

    const platform::IniFile store(module.DataFolder() + QStringLiteral("VorlaneUpdate.ini"));
    EXPECT_EQ(store.readString(QStringLiteral("Update"), QStringLiteral("LastDate")),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))
                    .match(store.readString(QStringLiteral("Update"), QStringLiteral("LastTime")))
                    .hasMatch());
    EXPECT_EQ(ReadAll(module.DataFolder() + QStringLiteral("VorlaneDB.flg")), "|");
}

// A full disk at the first start: the module says it cannot write its files,
// and neither the store nor the flag is left empty (a later start writes them).
// The message names the file that could not be made, as what it is, and why.
TEST(UpdateModuleFiles, FullDiskLeavesNoEmptyFiles)
{
    ScopedDataHome home;
    const QString folder = ForceAppDataFolder();
    // One pass without a store and one with; the first pass must leave the folder empty, so the
    // second starts with only the store it writes itself.
    for (const bool storeThere : {false, true}) {
        SCOPED_TRACE(storeThere ? "store there" : "first start");
        if (storeThere) {
            platform::IniFile store(folder + QStringLiteral("VorlaneUpdate.ini"));
            store.writeString(QStringLiteral("Update"), QStringLiteral("LastDate"), QStringLiteral("01/02/2003"));
            store.save();
        }
        const QByteArray storeBefore = ReadAll(folder + QStringLiteral("VorlaneUpdate.ini"));
        QString message;
        {
            // While this limit lives the module's writes fail; its scope ends before the checks
            // below, which read and list the folder.
            const testsupport::FileSizeLimit full(0);
            try {
                TUpdateModule module;
                // Reached only if the constructor returns, which on a full disk it must not.
                ADD_FAILURE() << "the module was made on a full disk";
            } catch (const platform::IOError& error) {
                message = error.message();
            }
        }
        // The first file the module fails to write: the store when there is none, else the flag,
        // since an existing store is left as it is.
        const QString failed = storeThere ? QStringLiteral("VorlaneDB.flg") : QStringLiteral("VorlaneUpdate.ini");
        EXPECT_TRUE(message.contains(folder + failed)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("File too large"))) << message.toStdString();
        // The message must not call the store a settings file or speak of earlier content, and
        // mentions update checks only when the store itself could not be made.
        EXPECT_FALSE(message.contains(QStringLiteral("settings file"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("earlier content"))) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral("update checks")), !storeThere) << message.toStdString();
        EXPECT_EQ(ReadAll(folder + QStringLiteral("VorlaneUpdate.ini")), storeBefore);
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("VorlaneDB.flg")));
        // Nothing else was left: no file at all on a first start, only the prepared store
        // otherwise.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), storeThere ? 1 : 0);
    }
}

// Later starts leave both files alone, and the stored date reads back day
// first under a month-first locale (1 February, not 2 January).
TEST(UpdateModuleFiles, LaterStartsKeepTheFilesAndReadTheDateDayFirst)
{
    ScopedDataHome home;
    ScopedLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = ForceAppDataFolder();
    {
        platform::IniFile store(folder + QStringLiteral("VorlaneUpdate.ini"));
        store.writeString(QStringLiteral("Update"), QStringLiteral("LastDate"), QStringLiteral("01/02/2003"));
        store.writeString(QStringLiteral("Update"), QStringLiteral("LastTime"), QStringLiteral("09:05"));
        store.save();
        QFile flag(folder + QStringLiteral("VorlaneDB.flg"));
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
        // Content other than "|", so a rewrite of the flag would be seen.
        flag.write("kept");
    }
    const QByteArray storeBefore = ReadAll(folder + QStringLiteral("VorlaneUpdate.ini"));

    TUpdateModule module;

    EXPECT_EQ(ReadAll(folder + QStringLiteral("VorlaneUpdate.ini")), storeBefore);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("VorlaneDB.flg")), "kept");
    EXPECT_EQ(module.WebUpdate().LastUpdateDate(), QDate(2003, 2, 1));
}

// "{CAD}" in any letter case, wherever it stands, becomes the data folder; a
// target written with backslashes then lands in the data folder without a doubled separator.
TEST(UpdateModulePrefix, DataFolderPrefixIsExpanded)
{
    ScopedDataHome home;
    TUpdateModule module;
    const QString data = module.DataFolder();
    // The data folder without its trailing separator, which is what the token is replaced by.
    const QString folder = data.left(data.size() - 1);
    struct Case {
        const char* path;
        QString expected;
    } cases[] = {
        {"{cad}\\Vorlane.dat", folder + QStringLiteral("\\Vorlane.dat")},
        {"{CAD}/lang/x", folder + QStringLiteral("/lang/x")},
        {"{Cad}{cAD}", folder + folder},
        {"lang/{CAD}", QStringLiteral("lang/") + folder},
        {"Vorlane", QStringLiteral("Vorlane")},
    };
    // Only the token is replaced: the backslash and the text around it stay, each occurrence is
    // replaced, and a path without the token is left alone.
    for (const Case& c : cases) {
        QString path = QLatin1String(c.path);
        module.WebUpdateConvertPrefix(path);
        EXPECT_EQ(path, c.expected) << c.path;
    }

    // When resolving, the backslash after the replaced token acts as a separator, giving the
    // canonical data folder plus /Vorlane.dat with a single slash; the throwaway folder only fills
    // the other entry of the list.
    QString target = QStringLiteral("{cad}\\Vorlane.dat");
    module.WebUpdateConvertPrefix(target);
    QTemporaryDir program;
    EXPECT_EQ(ResolveUpdateTarget(target, {program.path(), folder}),
              QFileInfo(folder).canonicalFilePath() + QStringLiteral("/Vorlane.dat"));
}

// The wizard speaks German for 7, French for 12, Italian for 16, Spanish for
// 10, else English.
TEST(UpdateModuleLanguage, WizardLanguageFollowsTheLanguageIdentifier)
{
    ScopedDataHome home;
    TUpdateModule module;
    TWebUpdate update;
    // 9 and 0 give English; German also says Start on this button, so the restart texts are what
    // tell German from English.
    const std::pair<unsigned, const char*> cases[] = {{7, "Start"}, {12, "Vérifier"}, {16, "Inizia"}, {9, "Start"}, {10, "Iniciar"}, {0, "Start"}};
    const std::pair<unsigned, const char*> restart[] = {{7, "Neu starten"}, {12, "Redémarrer"}, {16, "Riavvia"}, {9, "Restart"}, {10, "Reiniciar"}, {0, "Restart"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        module.SetLangID(cases[i].first);
        TWebUpdateWizard wizard(update, module.WizardLanguage());
        // restart() opens the first page, so the Next button carries that page's text.
        wizard.restart();
        EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), QString::fromUtf8(cases[i].second)) << cases[i].first;
        EXPECT_EQ(wizard.Texts().RestartButton, QString::fromUtf8(restart[i].second)) << cases[i].first;
    }
}

// A signed control file reads back as it was written.
TEST(UpdateControlFile, ReadsBackWhatWasSigned)
{
    const platform::SigningKeyPair keys = platform::GenerateSigningKeyPair();
    Published published;
    published.control.Version = QStringLiteral("2.1.0.7");
    // An empty second item checks that an empty line of the text survives the round trip.
    published.control.WhatsNew = {QStringLiteral("Nouveautés: recadrage"), QString()};
    // One executable file with content and one with empty content, a space in its source and a
    // backslash target cover the fields that could be mangled.
    published.add(QStringLiteral("files/program/Vorlane"), QStringLiteral("Vorlane"), "x", true);
    published.add(QStringLiteral("files/data/a b.dat"), QStringLiteral("{CAD}\\a b.dat"), "");

    // Built with the secret key and read back with the matching public key.
    const TUpdateControl read = ParseControlFile(BuildControlFile(published.control, keys.secretKey), keys.publicKey);

    EXPECT_EQ(read.Version, published.control.Version);
    EXPECT_EQ(read.WhatsNew, published.control.WhatsNew);
    ASSERT_EQ(read.Files.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.Files[i].Sha256, published.control.Files[i].Sha256);
        EXPECT_EQ(read.Files[i].Size, published.control.Files[i].Size);
        EXPECT_EQ(read.Files[i].Executable, published.control.Files[i].Executable);
        EXPECT_EQ(read.Files[i].Source, published.control.Files[i].Source);
        EXPECT_EQ(read.Files[i].Target, published.control.Files[i].Target);
    }
}

// Correctly signed files whose lines break the format are refused all the same.
TEST(UpdateControlFile, RefusesLinesOutsideTheFormat)
{
    const platform::SigningKeyPair keys = platform::GenerateSigningKeyPair();
    const QByteArray hash = QByteArray(64, 'a');
    const QByteArray header = "VorlaneUpdate\t1\nVersion\t1.2\n";
    // Each body breaks one rule: format version 2, no Version, Version twice, a non-numeric
    // version, an unknown key, a File line without target, an uppercase hash, a negative size,
    // mode 777, a source with .., an absolute source, a URL, percent-encoded dots, a blank target.
    const QByteArray cases[] = {
        "VorlaneUpdate\t2\nVersion\t1.2\n",
        "VorlaneUpdate\t1\n",
        header + "Version\t1.3\n",
        "VorlaneUpdate\t1\nVersion\t1.x\n",
        header + "Unknown\tvalue\n",
        header + "File\t" + hash + "\t1\t644\tfiles/a\n",
        header + "File\t" + QByteArray(64, 'A') + "\t1\t644\tfiles/a\ta\n",
        header + "File\t" + hash + "\t-1\t644\tfiles/a\ta\n",
        header + "File\t" + hash + "\t1\t777\tfiles/a\ta\n",
        header + "File\t" + hash + "\t1\t644\tfiles/../a\ta\n",
        header + "File\t" + hash + "\t1\t644\t/etc/a\ta\n",
        header + "File\t" + hash + "\t1\t644\thttp://elsewhere/a\ta\n",
        header + "File\t" + hash + "\t1\t644\tfiles/%2e%2e/a\ta\n",
        header + "File\t" + hash + "\t1\t644\tfiles/a\t \n",
    };
    for (const QByteArray& body : cases) {
        // Every body is signed with the right key, so a refusal can come only from its content.
        const QByteArray file = body + "Signature\t" + platform::Sign(body, keys.secretKey).toBase64() + "\n";
        EXPECT_THROW(ParseControlFile(file, keys.publicKey), EUpdateRefused) << body.constData();
    }
    // A correct File line is accepted, so the shape the cases depart from is itself valid.
    const QByteArray good = header + "File\t" + hash + "\t1\t644\tfiles/a\ta\n";
    EXPECT_NO_THROW(ParseControlFile(good + "Signature\t" + platform::Sign(good, keys.secretKey).toBase64() + "\n", keys.publicKey));
}

// Versions compare part by part as numbers.
TEST(UpdateControlFile, ComparesVersionsAsNumbers)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"1.0.10", "1.0.9", 1}, {"v1.0.0.1", "1.0.0.1", 0}, {"1.0", "1.0.0.0", 0}, {"1.0.0.1", "1.0.1", -1}, {"2", "10", -1},
    };
    for (const auto& c : cases) {
        const int result = CompareVersions(QLatin1String(c.a), QLatin1String(c.b));
        // Only the sign of the result is checked, reduced to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    // A negative part and an empty part are refused rather than compared.
    EXPECT_THROW(CompareVersions(QStringLiteral("1.-2"), QStringLiteral("1")), EUpdateRefused);
    EXPECT_THROW(CompareVersions(QStringLiteral("1..2"), QStringLiteral("1")), EUpdateRefused);
}

} // namespace

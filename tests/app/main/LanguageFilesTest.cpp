// The language files built beside the program, loaded as the program loads them.
#include "platform/Exception.h"
#include "platform/desktop/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef VORLANE_PROGRAM

namespace {

const QString kProgramFolder = QFileInfo(QStringLiteral(VORLANE_PROGRAM)).absolutePath();

QString exitCaption()
{
    return QCoreApplication::translate("TMainForm", "Exit");
}

// A program folder holding copies of built language files under chosen names.
class LanguageFolder {
public:
    void copy(const QString& builtCode, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(kProgramFolder + "/Vorlane." + builtCode, m_dir.filePath(name)));
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

// Each built file translates the window's texts, the message dialog's and the
// kit's message texts into its language.
TEST(LanguageFiles, BuiltFilesTranslate)
{
    const struct {
        const char* code;
        const char* exit;
        const char* cancel;
        const char* pathNotFound;
    } cases[] = {
        {"DE", "Beenden", "Abbrechen", "Pfad nicht gefunden"},
        {"FR", "Quitter", "Annuler", "Chemin introuvable"},
        {"IT", "Esci", "Annulla", "Percorso non trovato"},
        {"ES", "Salir", "Cancelar", "Ruta no encontrada"},
    };
    for (const auto& c : cases) {
        platform::Localizer localizer;
        localizer.setFolder(kProgramFolder);
        localizer.loadLanguage("Vorlane", c.code);
        EXPECT_EQ(exitCaption(), QString::fromUtf8(c.exit)) << c.code;
        EXPECT_EQ(QCoreApplication::translate("Corvadine.Dialogs", "Cancel"), QString::fromUtf8(c.cancel)) << c.code;
        EXPECT_EQ(QCoreApplication::translate("Brisolt.Lang", "Path not found"), QString::fromUtf8(c.pathNotFound));
    }
    EXPECT_EQ(exitCaption(), "Exit");
}

// The file is read by its exact name: a "Vorlane.DE.qm" beside it, which a
// plain QTranslator::load would prefer, is not taken.
TEST(LanguageFiles, LoadsTheExactName)
{
    LanguageFolder folder;
    folder.copy("DE", "Vorlane.DE");
    folder.copy("FR", "Vorlane.DE.qm");
    platform::Localizer localizer;
    localizer.setFolder(folder.path());
    localizer.loadLanguage("Vorlane", "DE");
    EXPECT_EQ(exitCaption(), "Beenden");
    EXPECT_EQ(localizer.loadedCode(), "DE");
}

// A damaged or missing file raises and leaves the texts in use as they were.
TEST(LanguageFiles, DamagedFileKeepsTheTextsInUse)
{
    LanguageFolder folder;
    folder.copy("IT", "Vorlane.IT");
    folder.write("Vorlane.DE", "not a translation file");
    platform::Localizer localizer;
    localizer.setFolder(folder.path());
    localizer.loadLanguage("Vorlane", "IT");
    EXPECT_THROW(localizer.loadLanguage("Vorlane", "DE"), platform::IOError);
    EXPECT_THROW(localizer.loadLanguage("Vorlane", "FR"), platform::IOError);
    EXPECT_EQ(exitCaption(), "Esci");
    EXPECT_EQ(localizer.loadedCode(), "IT");
    localizer.backToProgram();
    EXPECT_EQ(exitCaption(), "Exit");
}

#endif

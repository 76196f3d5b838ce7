// The language files built beside the program, loaded as the program loads them.
#include "app/main/Main.Language.h"
#include "platform/Exception.h"
#include "platform/desktop/Localizer.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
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

// The texts a window shows on its labels and buttons.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

// Qt's own dialogs speak the chosen language: the colour chooser, the folder
// picker and the standard buttons. Their texts come from the translations of
// Qt's installation, never from a file of that name in the program's or the
// working folder; the built-in English brings Qt's English back.
TEST(LanguageFiles, QtDialogsSpeakTheChosenLanguage)
{
    const struct {
        const char* code;
        int language;
        const char* basicColors;
        const char* pickScreenColor;
        const char* lookIn;
        const char* cancel;
    } cases[] = {
        {"DE", 7, "Grundfar&ben", "&Farbe vom Bildschirm wählen", "Suchen in:", "Abbrechen"},
        {"FR", 12, "Couleurs de &base", "&Sélectionner une couleur à l'écran", "Voir dans :", "Annuler"},
    };
    ASSERT_TRUE(QFileInfo::exists(platform::Localizer::qtTranslationsFolder() + "/qtbase_de.qm"))
        << "Qt's translations (qt6-translations-l10n) are not installed";
    LanguageFolder folder;
    // Damaged files of Qt's names beside the program and in the working
    // folder: taking them would fail the load.
    folder.write("qtbase_de.qm", "not a translation file");
    folder.write("qtbase_fr.qm", "not a translation file");
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        folder.copy(c.code, QStringLiteral("Vorlane.") + c.code);
        platform::Localizer localizer;
        const TResolvedLanguage chosen = SwitchLanguage(localizer, c.language, 9, folder.path() + "/Vorlane");
        EXPECT_EQ(chosen.ID, c.language);

        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        const QStringList colourTexts = ShownTexts(colours);
        EXPECT_TRUE(colourTexts.contains(QString::fromUtf8(c.basicColors))) << colourTexts.join('|').toStdString();
        EXPECT_TRUE(colourTexts.contains(QString::fromUtf8(c.pickScreenColor)));
        EXPECT_TRUE(colourTexts.contains(QString::fromUtf8(c.cancel)));

        QFileDialog folders;
        folders.setOption(QFileDialog::DontUseNativeDialog);
        folders.setFileMode(QFileDialog::Directory);
        EXPECT_TRUE(ShownTexts(folders).contains(QString::fromUtf8(c.lookIn)));

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));

        SwitchLanguage(localizer, kLangEnglish, 9, folder.path() + "/Vorlane");
        QDialogButtonBox english(QDialogButtonBox::Cancel);
        EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), "Cancel");
    }
    QDir::setCurrent(workingFolder);
    QLocale::setDefault(QLocale::system());
}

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

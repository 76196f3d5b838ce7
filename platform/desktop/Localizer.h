#pragma once
// Switches the program's translatable texts to one language file: a compiled
// Qt translation named after the program with the two-letter language code as
// extension ("Vorlane.DE"), read from one folder by its exact name. Texts and
// forms made after the switch come from that file; without one the program's
// own English texts serve. Qt's own texts (the captions and buttons of its
// colour, file and message dialogs) switch too, from the translation Qt's
// installation carries for the language.
#include <QByteArray>
#include <QString>
#include <memory>

class QTranslator;

namespace platform {

class Localizer {
public:
    Localizer();
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // The folder of the language files.
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }

    // The full name of the language file of code for the program baseName.
    QString languageFile(const QString& baseName, const QString& code) const;
    // Loads that file and installs it in the application. Raises
    // platform::IOError when it cannot be read or is no translation file;
    // the texts in use then stay as they were.
    void loadLanguage(const QString& baseName, const QString& code);
    // Qt's own texts in the language name ("de", "zh_CN"): the file
    // "qtbase_<name>.qm" of Qt's translations folder, read by that exact
    // path. Returns false, the texts in use unchanged, when Qt has no such
    // file; raises platform::IOError when the file is no translation file.
    bool loadQtTexts(const QString& name);
    // The folder of Qt's own translations, where this Qt was installed.
    static QString qtTranslationsFolder();
    // Back to the program's own texts, Qt's own English included.
    void backToProgram();
    // The code loaded, empty for the program's own texts.
    QString loadedCode() const { return m_code; }

private:
    void dropQtTexts();

    QString m_folder;
    QString m_code;
    // QTranslator reads from this buffer for as long as it is installed.
    QByteArray m_data;
    std::unique_ptr<QTranslator> m_translator;
    QByteArray m_qtData;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace platform

/*
 * Reads a translation file whole into a buffer and installs a QTranslator that reads from it, with
 * a second translator and buffer for Qt's own dialog texts. Each load checks that the new file can
 * be read and is a translation before it removes the old translator. A failed load therefore
 * leaves the texts in use as they were. Because loadLanguage drops Qt's texts as well, loadQtTexts
 * has to come after it. The destructor takes both translators out of the application before their
 * buffers go.
 */
#include "platform/desktop/Localizer.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

Localizer::Localizer() = default;

Localizer::~Localizer()
{
    backToProgram();
}

QString Localizer::languageFile(const QString& baseName, const QString& code) const
{
    // With folder "/data/lang", baseName "Vorlane" and code "DE", the result is
    // "/data/lang/Vorlane.DE".
    return QDir(m_folder).absoluteFilePath(baseName + QLatin1Char('.') + code);
}

void Localizer::loadLanguage(const QString& baseName, const QString& code)
{
    // Read by exact name: QTranslator::load(name) would first try "name.qm"
    // and names shortened at dots, and could take another file.
    const QString path = languageFile(baseName, code);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(QCoreApplication::translate("Localizer", "Cannot read the language file %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray data = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(data.constData()), int(data.size())))
        throw IOError(QCoreApplication::translate("Localizer", "The language file %1 is no translation file.").arg(QDir::toNativeSeparators(path)));
    // This drops Qt's own texts too, so they are lost if they were loaded before this call.
    backToProgram();
    // Moving the buffer keeps the bytes the translator was loaded from, and it reads from them
    // while installed.
    m_data = std::move(data);
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    m_code = code;
}

QString Localizer::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool Localizer::loadQtTexts(const QString& name)
{
    const QString folder = qtTranslationsFolder();
    // An empty name or a folder that is not absolute returns false and leaves the texts as they
    // are.
    if (name.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    // The exact file only: QTranslator::load would also try shortened names
    // ("qtbase.qm") when the language's own file is missing.
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("qtbase_") + name + QStringLiteral(".qm"));
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(QCoreApplication::translate("Localizer", "Cannot read Qt's language file %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray data = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(data.constData()), int(data.size())))
        throw IOError(QCoreApplication::translate("Localizer", "Qt's language file %1 is no translation file.").arg(QDir::toNativeSeparators(path)));
    dropQtTexts();
    m_qtData = std::move(data);
    m_qtTranslator = std::move(translator);
    QCoreApplication::installTranslator(m_qtTranslator.get());
    return true;
}

void Localizer::dropQtTexts()
{
    // The translator is taken out of the application before it and its buffer are freed.
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_qtTranslator.reset();
    m_qtData.clear();
}

void Localizer::backToProgram()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_data.clear();
    m_code.clear();
    dropQtTexts();
}

} // namespace platform

#include "platform/desktop/Localizer.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

namespace platform {

Localizer::Localizer() = default;

Localizer::~Localizer()
{
    backToProgram();
}

QString Localizer::languageFile(const QString& baseName, const QString& code) const
{
    return QDir(m_folder).absoluteFilePath(baseName + QLatin1Char('.') + code);
}

void Localizer::loadLanguage(const QString& baseName, const QString& code)
{
    // Read by exact name: QTranslator::load(name) would first try "name.qm"
    // and names shortened at dots, and could take another file.
    const QString path = languageFile(baseName, code);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(QStringLiteral("Cannot read the language file %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray data = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(data.constData()), int(data.size())))
        throw IOError(QStringLiteral("The language file %1 is no translation file.").arg(QDir::toNativeSeparators(path)));
    backToProgram();
    m_data = std::move(data);
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    m_code = code;
}

void Localizer::backToProgram()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_data.clear();
    m_code.clear();
}

} // namespace platform

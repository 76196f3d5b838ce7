#include "app/update/Update.Targets.h"

#include "app/update/Update.ControlFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct UpdateTargetsText {
    Q_DECLARE_TR_FUNCTIONS(UpdateTargetsText)
};

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw EUpdateRefused(UpdateTargetsText::tr("The update target \"%1\" is refused: %2").arg(path, why));
}

bool isInside(const QString& path, const QString& folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

// The path with every symbolic link of its existing part followed: the
// deepest existing folder made canonical, the names below it appended.
QString canonicalForm(const QString& cleanPath)
{
    QString existing = cleanPath;
    QStringList missing;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return {}; // a dangling link on the way
    return missing.isEmpty() ? canonical : canonical + QLatin1Char('/') + missing.join(QLatin1Char('/'));
}

} // namespace

QString ResolveUpdateTarget(const QString& expandedPath, const TUpdateFolders& folders)
{
    QString path = expandedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.trimmed().isEmpty())
        refuse(expandedPath, UpdateTargetsText::tr("it is empty"));
    if (path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        refuse(expandedPath, UpdateTargetsText::tr("it climbs out of its folder with \"..\""));
    if (QDir::isRelativePath(path))
        path = folders.Program + QLatin1Char('/') + path;
    path = QDir::cleanPath(path);

    const QString program = QFileInfo(folders.Program).canonicalFilePath();
    const QString data = QFileInfo(folders.Data).canonicalFilePath();
    if (program.isEmpty() || data.isEmpty())
        refuse(expandedPath, UpdateTargetsText::tr("the program's folder or the data folder does not exist"));
    const QFileInfo target(path);
    if (target.isSymLink())
        refuse(expandedPath, UpdateTargetsText::tr("it is a symbolic link"));
    if (target.isDir())
        refuse(expandedPath, UpdateTargetsText::tr("it is a folder"));
    const QString canonical = canonicalForm(path);
    if (canonical.isEmpty() || (!isInside(canonical, program) && !isInside(canonical, data)))
        refuse(expandedPath, UpdateTargetsText::tr("it lies outside the program's folder and the data folder"));
    return canonical;
}

#include "platform/shell/PrivateFolder.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw IOError(QCoreApplication::translate("platform", "The working folder \"%1\" cannot be used: %2")
                      .arg(QDir::toNativeSeparators(path), reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder without a trailing separator, as the system calls want it.
QByteArray folderBytes(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    return QFile::encodeName(clean);
}

} // namespace

void PrivateFolder::ensure() const
{
    if (m_path.isEmpty())
        fail(m_path, QCoreApplication::translate("platform", "no folder was given"));
    const QByteArray folder = folderBytes(m_path);
    // mkdir never follows a link in the last component: a link in the way
    // makes it fail with EEXIST, and the checks below refuse it.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        fail(m_path, systemReason(errno));
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        fail(m_path, error == ELOOP || error == ENOTDIR
                         ? QCoreApplication::translate("platform", "it is a link or not a folder")
                         : systemReason(error));
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    const int statError = errno;
    if (!statted) {
        ::close(fd);
        fail(m_path, systemReason(statError));
    }
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        fail(m_path, QCoreApplication::translate("platform", "it belongs to another user"));
    }
    if ((info.st_mode & 0777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const int error = errno;
        ::close(fd);
        fail(m_path, systemReason(error));
    }
    ::close(fd);
}

QString PrivateFolder::newFileName(const QString& suffix)
{
    ensure();
    const QString name = QStringLiteral("%1-%2%3")
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))
                             .arg(++m_counter)
                             .arg(suffix);
    const QString filePath = QDir(m_path).filePath(name);
    m_tracked.append(filePath);
    return filePath;
}

bool PrivateFolder::track(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(m_path))
        return false;
    if (!m_tracked.contains(info.absoluteFilePath()))
        m_tracked.append(info.absoluteFilePath());
    return true;
}

QStringList PrivateFolder::removeTracked()
{
    QStringList failed;
    if (m_tracked.isEmpty())
        return failed;
    // Names are removed relative to the folder opened without following a
    // link, so a folder swapped for a link meanwhile is not entered.
    const int dir = ::open(folderBytes(m_path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0 && errno == ENOENT) {
        m_tracked.clear(); // no folder, so none of its files is left
        return failed;
    }
    for (const QString& file : std::as_const(m_tracked)) {
        const QByteArray name = QFile::encodeName(QFileInfo(file).fileName());
        if (dir < 0) {
            failed.append(file);
            continue;
        }
        if (::unlinkat(dir, name.constData(), 0) != 0 && errno != ENOENT)
            failed.append(file);
    }
    if (dir >= 0)
        ::close(dir);
    m_tracked = failed;
    return failed;
}

} // namespace platform

#include "platform/shell/PrivateFolder.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <dirent.h>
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
    return QDir(m_path).filePath(name);
}

QStringList PrivateFolder::removeFiles() const
{
    // Names are read and removed relative to the folder opened without
    // following a link, so a folder swapped for a link is never entered.
    const int dir = ::open(folderBytes(m_path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return errno == ENOENT ? QStringList() : QStringList{QDir::cleanPath(m_path)};
    // The listing gets its own descriptor: closedir closes it.
    DIR* listing = ::fdopendir(::dup(dir));
    if (!listing) {
        ::close(dir);
        return {QDir::cleanPath(m_path)};
    }
    QStringList failed;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(dir, entry->d_name, 0) != 0 && errno != ENOENT)
            failed.append(QDir(m_path).filePath(QFile::decodeName(entry->d_name)));
    }
    ::closedir(listing);
    ::close(dir);
    return failed;
}

} // namespace platform

#include "platform/data/FolderAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FolderCheck failed(int error)
{
    return {FolderFaultOf(error), qt_error_string(error)};
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

} // namespace

FolderFault FolderFaultOf(int error)
{
    switch (error) {
    case 0: return FolderFault::None;
    case ENOENT:
    case ENOTDIR: return FolderFault::Missing;
    case EACCES:
    case EPERM: return FolderFault::NoPermission;
    case ENOSPC:
    case EDQUOT: return FolderFault::DiskFull;
    case EROFS: return FolderFault::ReadOnlyMedium;
    default: return FolderFault::Other;
    }
}

FolderCheck MakeFolder(const QString& path)
{
    // Made one level at a time, so that the reason is the system's own.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat info {};
    if (::stat(encoded(absolute).constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? FolderCheck{} : failed(ENOTDIR);
    if (errno != ENOENT)
        return failed(errno);
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute) {
        const FolderCheck above = MakeFolder(parent);
        if (!above.ok())
            return above;
    }
    if (::mkdir(encoded(absolute).constData(), 0777) != 0 && errno != EEXIST)
        return failed(errno);
    return {};
}

FolderCheck CheckWritableFolder(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failed(errno);
    if (!S_ISDIR(info.st_mode))
        return failed(ENOTDIR);
    // As the effective user. W_OK reports a read-only mount as EROFS; X_OK is
    // needed to make a file inside.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return failed(errno);
    return {};
}

} // namespace platform

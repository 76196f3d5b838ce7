/*
 * Checks and makes folders with plain POSIX calls on the absolute, locally encoded path, and turns
 * each failing errno into a FolderCheck that sorts the fault and keeps the system's wording.
 * ReasonText then gives a translated sentence for the faults a user can act on and falls back to
 * that wording for Other.
 */
#include "platform/data/FolderAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name.
struct FolderAccessText {
    Q_DECLARE_TR_FUNCTIONS(FolderAccessText)
};

// Pairs the sorted fault with the system's text for the same error number, so that ReasonText can
// fall back to it.
FolderCheck failed(int error)
{
    return {FolderFaultOf(error), qt_error_string(error)};
}

// A relative path is made absolute against the current folder before it is encoded for the system
// calls.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

} // namespace

FolderFault FolderFaultOf(int error)
{
    // Any number not listed here counts as Other.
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

QString ReasonText(const FolderCheck& check)
{
    switch (check.Fault) {
    case FolderFault::None: return {};
    case FolderFault::Missing: return FolderAccessText::tr("the folder or a folder above it does not exist");
    case FolderFault::NoPermission: return FolderAccessText::tr("you have no permission to write there");
    case FolderFault::DiskFull: return FolderAccessText::tr("the disk is full");
    case FolderFault::ReadOnlyMedium: return FolderAccessText::tr("the medium is read-only");
    case FolderFault::Other: break;
    }
    return check.SystemText;
}

QString SystemErrorText(int error)
{
    return ReasonText({FolderFaultOf(error), qt_error_string(error)});
}

FolderCheck MakeFolder(const QString& path)
{
    // Made one level at a time, so that the reason is the system's own.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat info {};
    // A file standing at the path is reported as ENOTDIR, not taken as the folder.
    if (::stat(encoded(absolute).constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? FolderCheck{} : failed(ENOTDIR);
    if (errno != ENOENT)
        return failed(errno);
    const QString parent = QFileInfo(absolute).path();
    // The root is its own parent, which ends the recursion; a failure above is passed on
    // unchanged, so the reason reported is that of the topmost folder that could not be made.
    if (parent != absolute) {
        const FolderCheck above = MakeFolder(parent);
        if (!above.ok())
            return above;
    }
    // EEXIST is accepted because the folder may have appeared between the stat and this call, for
    // example made by another process.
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

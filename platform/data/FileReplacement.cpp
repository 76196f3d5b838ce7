#include "platform/data/FileReplacement.h"

#include "platform/data/FolderAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct FileReplacementText {
    Q_DECLARE_TR_FUNCTIONS(FileReplacementText)
};

constexpr int kNameAttempts = 100;
constexpr int kLinkDepth = 128;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

int openNamelessIn(int folder, unsigned mode)
{
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(mode));
}

LinkingCalls g_calls = {&::linkat, &openNamelessIn};

const QLatin1String kMark(".~vorlane-");
constexpr int kMarkedLetters = 6;

// A hidden name beside name with the program's mark and six letters or digits.
QString markedSibling(const QString& name)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kMarkedLetters; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return QLatin1Char('.') + name + kMark + suffix;
}

// The name a marked temporary was for; empty when entry is no marked name.
// SQLite's journal beside a database built under a marked name counts too.
QString markedFor(const QString& entry)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)%1[A-Za-z0-9]{%2}(-journal)?$")
                                                .arg(QRegularExpression::escape(kMark))
                                                .arg(kMarkedLetters),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(entry);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether the file open at handle is still ours to use under name in folder:
// locked against a clean-up (where the file system has locks), and not
// removed by one before the lock. The lock lives in lock, a second handle on
// the same open file.
bool lockedForUs(int folder, const QByteArray& name, int handle, int& lock)
{
    lock = -1;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        lock = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    else if (errno == EWOULDBLOCK)
        return false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(handle, &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        return true;
    if (lock >= 0)
        ::close(lock);
    lock = -1;
    return false;
}

struct MarkedFile {
    int handle = -1;
    int lock = -1;
    QByteArray name;
};

// A new marked file beside name, locked; handle -1 with errno set when none can be made.
MarkedFile createMarked(int folder, const QString& name, int access, mode_t mode)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        MarkedFile file{-1, -1, encoded(markedSibling(name))};
        file.handle = ::openat(folder, file.name.constData(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file.handle < 0 && errno != EEXIST)
            return {};
        if (file.handle >= 0 && lockedForUs(folder, file.name, file.handle, file.lock))
            return file;
        if (file.handle >= 0)
            ::close(file.handle);
    }
    errno = EEXIST;
    return {};
}

// Whether files can be written without a name here: naming them later goes
// through /proc/self/fd.
bool namelessFilesCanBeNamed()
{
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted;
}

// Errors with which a file system refuses a second link to a file.
bool linksRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// The file a chain of links ends at; the path itself when it is no link.
QString followLinks(const QString& filePath)
{
    QFileInfo info(filePath);
    for (int depth = 0; depth < kLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? filePath : info.absoluteFilePath();
}

// Renames from to to inside folder unless a file has that name; false with
// errno set otherwise. Where the file system cannot rename so, the file is
// linked under the new name (refused in the same way when it is taken) and
// the old name removed.
bool renameIfNew(int folder, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (g_calls.linkAt(folder, from.constData(), folder, to.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, from.constData(), 0);
    return true;
}

} // namespace

// ---- OpenedFolder ----

OpenedFolder OpenedFolder::Open(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    OpenedFolder folder;
    folder.m_handle = ::open(encoded(absolute).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.m_handle < 0)
        throw IOError(FileReplacementText::tr("Cannot open the folder %1: %2").arg(shown(absolute), SystemErrorText(errno)));
    folder.m_path = absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
    return folder;
}

OpenedFolder::~OpenedFolder()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept : m_handle(other.m_handle), m_path(std::move(other.m_path))
{
    other.m_handle = -1;
}

OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept
{
    if (this != &other) {
        if (m_handle >= 0)
            ::close(m_handle);
        m_handle = other.m_handle;
        m_path = std::move(other.m_path);
        other.m_handle = -1;
    }
    return *this;
}

OpenedFolder OpenedFolder::duplicate() const
{
    OpenedFolder copy;
    copy.m_handle = ::fcntl(m_handle, F_DUPFD_CLOEXEC, 0);
    if (copy.m_handle < 0)
        throw IOError(FileReplacementText::tr("Cannot open the folder %1: %2").arg(shown(m_path), SystemErrorText(errno)));
    copy.m_path = m_path;
    return copy;
}

OpenedFolder::EntryKind OpenedFolder::entryKind(const QString& name) const
{
    struct stat info {};
    if (::fstatat(m_handle, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
    if (S_ISLNK(info.st_mode))
        return EntryKind::Link;
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

// ---- FileReplacement ----

FileReplacement::FileReplacement(const QString& filePath, FinalLink finalLink)
{
    const QString target = finalLink == FinalLink::Follow ? followLinks(filePath) : QFileInfo(filePath).absoluteFilePath();
    const QFileInfo info(target);
    m_folder = OpenedFolder::Open(info.absolutePath());
    m_name = info.fileName();
    open(finalLink);
}

FileReplacement::FileReplacement(const OpenedFolder& folder, const QString& name)
    : m_folder(folder.duplicate()), m_name(name)
{
    open(FinalLink::Refuse);
}

FileReplacement::~FileReplacement()
{
    cancel();
}

void FileReplacement::open(FinalLink finalLink)
{
    if (m_name.isEmpty() || m_name.contains(QLatin1Char('/')) || m_name == QLatin1String(".") || m_name == QLatin1String(".."))
        throw IOError(FileReplacementText::tr("Cannot write %1: not a file name").arg(shown(filePath())));
    m_refuseLinks = finalLink == FinalLink::Refuse;
    if (m_refuseLinks)
        checkFinalName();
    // Without a name nothing of the file is ever seen before it is complete,
    // and a kill leaves nothing behind.
    if (namelessFilesCanBeNamed())
        m_handle = g_calls.openNameless(m_folder.handle(), 0666);
    if (m_handle >= 0) {
        if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0)
            m_lock = ::fcntl(m_handle, F_DUPFD_CLOEXEC, 0);
    } else {
        MarkedFile file = createMarked(m_folder.handle(), m_name, O_WRONLY, 0666);
        if (file.handle < 0)
            throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(filePath()), SystemErrorText(errno)));
        m_handle = file.handle;
        m_lock = file.lock;
        m_temporaryName = QFile::decodeName(file.name);
    }
    // The new file keeps the access rights of the one it replaces.
    struct stat old {};
    if (::fstatat(m_folder.handle(), encoded(m_name).constData(), &old, 0) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_handle, old.st_mode & 07777);
}

void FileReplacement::checkFinalName() const
{
    switch (m_folder.entryKind(m_name)) {
    case OpenedFolder::EntryKind::Missing:
    case OpenedFolder::EntryKind::File:
        return;
    case OpenedFolder::EntryKind::Link:
        throw IOError(FileReplacementText::tr("Cannot write %1: a link has that name, and nothing is written through "
                                              "links. Remove it or choose another name.")
                          .arg(shown(filePath())));
    case OpenedFolder::EntryKind::Other:
        break;
    }
    throw IOError(FileReplacementText::tr("Cannot write %1: something other than a file has that name.").arg(shown(filePath())));
}

void FileReplacement::fail(const QString& reason)
{
    const QString message = FileReplacementText::tr("Cannot write %1: %2").arg(shown(filePath()), reason);
    cancel();
    throw IOError(message);
}

void FileReplacement::setMode(unsigned mode)
{
    if (m_handle < 0 || ::fchmod(m_handle, mode_t(mode)) != 0)
        fail(SystemErrorText(m_handle < 0 ? EBADF : errno));
}

void FileReplacement::write(const char* data, qint64 size)
{
    if (m_handle < 0 || m_finished)
        fail(FileReplacementText::tr("the file is already closed"));
    while (size > 0) {
        const ssize_t done = ::write(m_handle, data, size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            fail(SystemErrorText(done < 0 ? errno : ENOSPC));
        data += done;
        size -= done;
        m_written += done;
    }
}

void FileReplacement::finish()
{
    if (m_finished)
        return;
    if (m_handle < 0)
        fail(FileReplacementText::tr("the file is already closed"));
    if (::fsync(m_handle) != 0)
        fail(SystemErrorText(errno));
    struct stat written {};
    if (::fstat(m_handle, &written) != 0)
        fail(SystemErrorText(errno));
    if (written.st_size != m_written)
        fail(FileReplacementText::tr("%1 bytes reached the disk instead of %2").arg(qint64(written.st_size)).arg(m_written));
    if (m_temporaryName.isEmpty())
        nameTheFile();
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0)
        fail(SystemErrorText(errno));
    m_finished = true;
}

// Gives the complete file a marked name beside the final one, from which it
// is renamed into place.
void FileReplacement::nameTheFile()
{
    const QByteArray handlePath = "/proc/self/fd/" + QByteArray::number(m_handle);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = markedSibling(m_name);
        if (g_calls.linkAt(AT_FDCWD, handlePath.constData(), m_folder.handle(), encoded(name).constData(),
                           AT_SYMLINK_FOLLOW) == 0) {
            m_temporaryName = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    fail(SystemErrorText(errno));
}

void FileReplacement::commit()
{
    putInPlace(true);
}

void FileReplacement::commitNew()
{
    putInPlace(false);
}

void FileReplacement::putInPlace(bool replace)
{
    finish();
    try {
        if (m_refuseLinks)
            checkFinalName();
    } catch (const IOError&) {
        cancel();
        throw;
    }
    const QByteArray from = encoded(m_temporaryName);
    const QByteArray to = encoded(m_name);
    if (replace) {
        if (::renameat(m_folder.handle(), from.constData(), m_folder.handle(), to.constData()) != 0)
            fail(SystemErrorText(errno));
    } else if (!renameIfNew(m_folder.handle(), from, to)) {
        fail(errno == EEXIST ? FileReplacementText::tr("a file has that name already") : SystemErrorText(errno));
    }
    placed();
    ::fsync(m_folder.handle()); // the new name on the disk; the file is in place either way
}

void FileReplacement::closeHandle()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

void FileReplacement::placed()
{
    m_committed = true;
    m_temporaryName.clear();
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

void FileReplacement::cancel()
{
    closeHandle();
    if (!m_committed && !m_temporaryName.isEmpty() && m_folder.isOpen())
        ::unlinkat(m_folder.handle(), encoded(m_temporaryName).constData(), 0);
    m_temporaryName.clear();
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
    m_finished = true;
}

void ReplaceFileContent(const QString& filePath, const QByteArray& content, FinalLink finalLink)
{
    FileReplacement file(filePath, finalLink);
    file.write(content);
    file.commit();
}

// ---- CommitTogether ----

namespace {

// The old file kept aside under a marked name, locked while it is kept.
struct Backup {
    QByteArray name; // empty when no file had the name before
    int lock = -1;
};

// One file put in place, and how to take it back.
struct PlacedFile {
    const OpenedFolder* folder;
    QByteArray name;
    Backup backup;
};

[[noreturn]] void cannotKeep(const QString& shownPath, int error)
{
    throw IOError(FileReplacementText::tr("Cannot keep a copy of %1: %2").arg(shown(shownPath), SystemErrorText(error)));
}

// The bytes of from after those of to; false with errno set when a read or write fails.
bool copyBytes(int from, int to)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                errno = put < 0 ? errno : ENOSPC;
                return false;
            }
            done += put;
        }
    }
}

// A copy of the old file beside it, on the disk, with its rights and times;
// for file systems that have no second links (FAT). The old file stays under
// its name until the new one is renamed over it, so a kill leaves one of them.
Backup copyAside(const OpenedFolder& folder, const QString& name, const struct stat& old, const QString& shownPath)
{
    const int source = ::openat(folder.handle(), encoded(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0)
        cannotKeep(shownPath, errno);
    const MarkedFile copy = createMarked(folder.handle(), name, O_WRONLY, 0600);
    if (copy.handle < 0) {
        const int error = errno;
        ::close(source);
        cannotKeep(shownPath, error);
    }
    bool copied = copyBytes(source, copy.handle);
    if (copied) {
        // Rights and times as far as the file system keeps them.
        ::fchmod(copy.handle, old.st_mode & 07777);
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ::futimens(copy.handle, times);
        copied = ::fsync(copy.handle) == 0;
    }
    int error = errno;
    ::close(source);
    if (::close(copy.handle) != 0 && copied) {
        copied = false;
        error = errno;
    }
    if (!copied) {
        ::unlinkat(folder.handle(), copy.name.constData(), 0);
        if (copy.lock >= 0)
            ::close(copy.lock);
        cannotKeep(shownPath, error);
    }
    return {copy.name, copy.lock};
}

// Keeps the file that has name under a marked name beside it, the file itself
// staying in place: a second link to it, or a copy where the file system has
// no second links. Empty when there is none.
Backup keepAside(const OpenedFolder& folder, const QString& name, const QString& shownPath)
{
    struct stat old {};
    if (::fstatat(folder.handle(), encoded(name).constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        Backup backup{encoded(markedSibling(name))};
        const int at = folder.handle();
        if (g_calls.linkAt(at, encoded(name).constData(), at, backup.name.constData(), 0) == 0) {
            // A file the program may not read stays unlocked.
            const int handle = ::openat(at, backup.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            const bool ours = handle >= 0 ? lockedForUs(at, backup.name, handle, backup.lock) : errno != ENOENT;
            if (handle >= 0)
                ::close(handle);
            if (ours)
                return backup;
            // Locked by another program, or taken by a clean-up between the
            // link and the lock: our link goes, and another name is tried.
            struct stat now {};
            if (::fstatat(at, backup.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == old.st_dev
                && now.st_ino == old.st_ino)
                ::unlinkat(at, backup.name.constData(), 0);
            errno = EEXIST;
            continue;
        }
        if (errno != EEXIST)
            break;
    }
    if (linksRefused(errno))
        return copyAside(folder, name, old, shownPath);
    cannotKeep(shownPath, errno);
}

void release(const Backup& backup)
{
    if (backup.lock >= 0)
        ::close(backup.lock);
}

void takeBack(const std::vector<PlacedFile>& placed)
{
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (it->backup.name.isEmpty())
            ::unlinkat(it->folder->handle(), it->name.constData(), 0);
        else
            ::renameat(it->folder->handle(), it->backup.name.constData(), it->folder->handle(), it->name.constData());
        release(it->backup);
    }
}

void dropBackups(const std::vector<PlacedFile>& placed)
{
    for (const PlacedFile& file : placed) {
        if (!file.backup.name.isEmpty())
            ::unlinkat(file.folder->handle(), file.backup.name.constData(), 0);
        release(file.backup);
    }
}

} // namespace

void CommitTogether(const std::vector<FileReplacement*>& files, const std::function<void(size_t)>& checkInPlace)
{
    for (FileReplacement* file : files)
        file->finish();
    std::vector<PlacedFile> placed;
    try {
        for (FileReplacement* file : files) {
            if (file->m_refuseLinks)
                file->checkFinalName();
            PlacedFile step{&file->m_folder, encoded(file->m_name), keepAside(file->m_folder, file->m_name, file->filePath())};
            if (::renameat(file->m_folder.handle(), encoded(file->m_temporaryName).constData(), file->m_folder.handle(),
                           step.name.constData()) != 0) {
                const int error = errno;
                if (!step.backup.name.isEmpty())
                    ::unlinkat(step.folder->handle(), step.backup.name.constData(), 0);
                release(step.backup);
                throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(file->filePath()), SystemErrorText(error)));
            }
            file->placed();
            placed.push_back(std::move(step));
        }
        for (size_t i = 0; checkInPlace && i < files.size(); ++i)
            checkInPlace(i);
    } catch (...) {
        takeBack(placed);
        for (FileReplacement* file : files)
            file->cancel();
        throw;
    }
    dropBackups(placed);
    for (FileReplacement* file : files)
        ::fsync(file->m_folder.handle());
}

namespace {

// Removes the marked file name in folder unless a program holds it (locked)
// or it is no regular file.
bool removeIfLeftOver(int folder, const QByteArray& name)
{
    const int handle = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat info {};
    bool leftOver = ::fstat(handle, &info) == 0 && S_ISREG(info.st_mode);
    // A file system without locks has no program's lock to respect either.
    if (leftOver && ::flock(handle, LOCK_EX | LOCK_NB) != 0)
        leftOver = errno != EWOULDBLOCK;
    const bool removed = leftOver && ::unlinkat(folder, name.constData(), 0) == 0;
    ::close(handle);
    return removed;
}

QStringList removeMarked(const OpenedFolder& folder, const std::function<bool(const QString& forName)>& wanted)
{
    const int handle = ::openat(folder.handle(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = handle < 0 ? nullptr : ::fdopendir(handle);
    if (!listing) {
        if (handle >= 0)
            ::close(handle);
        return {};
    }
    QList<QByteArray> found;
    while (const dirent* entry = ::readdir(listing)) {
        const QString forName = markedFor(QFile::decodeName(entry->d_name));
        if (!forName.isEmpty() && wanted(forName))
            found << QByteArray(entry->d_name);
    }
    ::closedir(listing);
    QStringList removed;
    for (const QByteArray& name : found) {
        if (removeIfLeftOver(folder.handle(), name))
            removed << folder.path() + QFile::decodeName(name);
    }
    return removed;
}

} // namespace

QString MarkedTemporaryTemplate(const QString& filePath)
{
    const QFileInfo info(filePath);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + kMark +
           QString(kMarkedLetters, QLatin1Char('X'));
}

QStringList RemoveStaleReplacements(const QString& folder, const QStringList& names)
{
    OpenedFolder opened;
    try {
        opened = OpenedFolder::Open(folder);
    } catch (const IOError&) {
        return {};
    }
    return removeMarked(opened, [&](const QString& forName) { return names.contains(forName); });
}

QStringList RemoveStaleReplacements(const OpenedFolder& folder)
{
    return removeMarked(folder, [](const QString&) { return true; });
}

LinkingCalls SetLinkingCalls(const LinkingCalls& calls)
{
    const LinkingCalls previous = g_calls;
    g_calls = calls;
    return previous;
}

} // namespace platform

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
#include <utility>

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
RenameCall g_rename = &::renameat;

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

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
        sameFile(opened, named))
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

// A new marked file beside name, ending takes after the marked name, locked;
// handle -1 with errno set when none can be made.
MarkedFile createMarked(int folder, const QString& name, int access, mode_t mode, const QString& ending = {})
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        MarkedFile file{-1, -1, encoded(markedSibling(name) + ending)};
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
    m_finished = true;
    // A file without a name stays open, and so nameless, until it is put in place.
    if (!m_temporaryName.isEmpty())
        closeChecked();
}

// Gives the complete file its marked name beside the final one, from which it
// is renamed into place, only now: a kill before leaves nothing of it.
void FileReplacement::takeMarkedName()
{
    if (m_handle < 0)
        return;
    if (m_temporaryName.isEmpty())
        nameTheFile();
    closeChecked();
}

void FileReplacement::closeChecked()
{
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0)
        fail(SystemErrorText(errno));
}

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
    takeMarkedName();
    const QByteArray from = encoded(m_temporaryName);
    const QByteArray to = encoded(m_name);
    if (replace) {
        if (g_rename(m_folder.handle(), from.constData(), m_folder.handle(), to.constData()) != 0)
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

// One file to put in place, and how to take it back.
struct PlacedFile {
    const OpenedFolder* folder;
    QByteArray name;
    QByteArray temporaryName;
    Backup backup;
    ino_t inode = 0; // the new file's, to know it again under its final name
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
// for file systems that have no second links (FAT), and for a file another
// program holds locked. The old file stays under its name until the new one
// is renamed over it, so a kill leaves one of them.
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

// Removes name in folder when it is still a link to the file old.
void unlinkIfSame(int folder, const QByteArray& name, const struct stat& old)
{
    struct stat now {};
    if (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, old))
        ::unlinkat(folder, name.constData(), 0);
}

// What became of a second link made to keep the old file aside.
enum class LinkUse { Ours, LockedByAnother, Lost };

// Locks the second link backup (in backup.lock) so that a clean-up leaves it
// alone. A file the program may not read stays unlocked.
LinkUse lockTheLink(int folder, Backup& backup, const struct stat& old)
{
    const int handle = ::openat(folder, backup.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno == ENOENT ? LinkUse::Lost : LinkUse::Ours;
    struct stat opened {};
    LinkUse use = LinkUse::Lost;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        use = ::fstat(handle, &opened) == 0 && sameFile(opened, old) ? LinkUse::LockedByAnother : LinkUse::Lost;
    else if (lockedForUs(folder, backup.name, handle, backup.lock))
        use = LinkUse::Ours;
    ::close(handle);
    return use;
}

// Keeps the file that has name under a marked name beside it, the file itself
// staying in place: a second link to it, or a copy where the file system has
// no second links or another program holds the file locked (a viewer, a
// backup tool; the link would share its lock). Empty when there is none.
Backup keepAside(const OpenedFolder& folder, const QString& name, const QString& shownPath)
{
    struct stat old {};
    if (::fstatat(folder.handle(), encoded(name).constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        Backup backup{encoded(markedSibling(name))};
        const int at = folder.handle();
        if (g_calls.linkAt(at, encoded(name).constData(), at, backup.name.constData(), 0) == 0) {
            const LinkUse use = lockTheLink(at, backup, old);
            if (use == LinkUse::Ours)
                return backup;
            unlinkIfSame(at, backup.name, old);
            if (use == LinkUse::LockedByAnother)
                return copyAside(folder, name, old, shownPath);
            // Taken by a clean-up between the link and the lock: another name is tried.
            continue;
        }
        if (errno != EEXIST)
            break;
    }
    if (linksRefused(errno))
        return copyAside(folder, name, old, shownPath);
    cannotKeep(shownPath, errno);
}

void release(Backup& backup)
{
    if (backup.lock >= 0)
        ::close(backup.lock);
    backup.lock = -1;
}

// ---- The record of a pair being put in place ----
//
// While several files go into one folder together, a record beside them lists
// each final name with its temporary and the old file kept aside. A kill
// between two renames leaves the record, and the next clean-up of that folder
// puts the old files back from it before anything kept aside is removed. The
// record is written and on the disk before the first rename, and removed
// once all files are in place and checked; its name is a marked name with
// ".pair" after it, which no clean-up removes as a left-over of its own.

const QLatin1String kRecordEnding(".pair");
const QByteArray kRecordHeader = "vorlane pair 1";
const QByteArray kRecordEnd = "end";

bool isRecordName(const QString& entry)
{
    return entry.endsWith(kRecordEnding) && !markedFor(entry.chopped(kRecordEnding.size())).isEmpty();
}

bool inOneFolder(const std::vector<PlacedFile>& files)
{
    struct stat first {};
    if (::fstat(files.front().folder->handle(), &first) != 0)
        return false;
    for (const PlacedFile& file : files) {
        struct stat folder {};
        if (::fstat(file.folder->handle(), &folder) != 0 || !sameFile(folder, first))
            return false;
    }
    return true;
}

QByteArray recordText(const std::vector<PlacedFile>& files)
{
    QByteArray text = kRecordHeader + '\n';
    for (const PlacedFile& file : files) {
        const QByteArray backup = file.backup.name.isEmpty() ? QByteArray("-") : file.backup.name.toPercentEncoding();
        text += file.name.toPercentEncoding() + ' ' + file.temporaryName.toPercentEncoding() + ' ' + backup + ' ' +
                QByteArray::number(quint64(file.inode)) + '\n';
    }
    return text + kRecordEnd + '\n';
}

// The record of files in one folder, on the disk and locked while the files
// are put in place.
class PairRecord {
public:
    PairRecord() = default;
    PairRecord(const PairRecord&) = delete;
    PairRecord& operator=(const PairRecord&) = delete;
    ~PairRecord() { close(); }

    // Raises IOError (naming shownPath) when the record cannot be written.
    void write(const std::vector<PlacedFile>& files, const QString& shownPath)
    {
        if (files.size() < 2 || !inOneFolder(files))
            return;
        m_folder = files.front().folder->handle();
        const MarkedFile file = createMarked(m_folder, QFile::decodeName(files.front().name), O_WRONLY, 0600, kRecordEnding);
        if (file.handle < 0)
            fail(shownPath, errno);
        m_name = file.name;
        m_handle = file.handle;
        m_lock = file.lock;
        const QByteArray text = recordText(files);
        const ssize_t written = ::write(m_handle, text.constData(), size_t(text.size()));
        if (written != text.size())
            fail(shownPath, written < 0 ? errno : ENOSPC);
        if (::fsync(m_handle) != 0)
            fail(shownPath, errno);
        ::fsync(m_folder);
    }
    // Once the files stand as they should: the record goes.
    void remove()
    {
        if (m_handle >= 0) {
            ::unlinkat(m_folder, m_name.constData(), 0);
            ::fsync(m_folder);
        }
        close();
    }

private:
    [[noreturn]] void fail(const QString& shownPath, int error)
    {
        remove();
        throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(shownPath), SystemErrorText(error)));
    }
    void close()
    {
        for (int* handle : {&m_handle, &m_lock}) {
            if (*handle >= 0)
                ::close(*handle);
            *handle = -1;
        }
    }

    int m_folder = -1;
    QByteArray m_name;
    int m_handle = -1; // open while the record stands
    int m_lock = -1;   // its lock, where the file system has locks
};

// Puts the old files back over the first placed ones, in reverse order; the
// others' kept files go. False when an old file could not be put back.
bool takeBack(std::vector<PlacedFile>& files, size_t placed)
{
    bool restored = true;
    for (size_t i = files.size(); i-- > 0;) {
        PlacedFile& file = files[i];
        const int at = file.folder->handle();
        if (i >= placed) {
            if (!file.backup.name.isEmpty())
                ::unlinkat(at, file.backup.name.constData(), 0);
        } else if (file.backup.name.isEmpty()) {
            ::unlinkat(at, file.name.constData(), 0);
        } else if (::renameat(at, file.backup.name.constData(), at, file.name.constData()) != 0) {
            restored = false;
        }
        release(file.backup);
    }
    return restored;
}

void dropBackups(std::vector<PlacedFile>& files)
{
    for (PlacedFile& file : files) {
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
    std::vector<PlacedFile> steps;
    PairRecord record;
    size_t placed = 0;
    try {
        for (FileReplacement* file : files) {
            if (file->m_refuseLinks)
                file->checkFinalName();
            file->takeMarkedName();
        }
        for (FileReplacement* file : files) {
            steps.push_back({&file->m_folder, encoded(file->m_name), encoded(file->m_temporaryName), {}});
            PlacedFile& step = steps.back();
            struct stat written {};
            if (::fstatat(step.folder->handle(), step.temporaryName.constData(), &written, AT_SYMLINK_NOFOLLOW) == 0)
                step.inode = written.st_ino;
            step.backup = keepAside(file->m_folder, file->m_name, file->filePath());
        }
        record.write(steps, files.front()->filePath());
        for (FileReplacement* file : files) {
            const PlacedFile& step = steps[placed];
            if (g_rename(step.folder->handle(), step.temporaryName.constData(), step.folder->handle(), step.name.constData()) != 0)
                throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(file->filePath()), SystemErrorText(errno)));
            file->placed();
            ++placed;
        }
        for (size_t i = 0; checkInPlace && i < files.size(); ++i)
            checkInPlace(i);
    } catch (...) {
        // An old file that could not be put back stays kept, with the record
        // that the next clean-up there puts it back from.
        if (takeBack(steps, placed))
            record.remove();
        for (FileReplacement* file : files)
            file->cancel();
        throw;
    }
    for (FileReplacement* file : files)
        ::fsync(file->m_folder.handle());
    record.remove();
    dropBackups(steps);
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

// One line of a record: a final name with the marked names of its temporary
// and of the old file kept aside (empty when there was none).
struct RecordEntry {
    QByteArray name;
    QByteArray temporaryName;
    QByteArray backupName;
    quint64 inode = 0; // of the new file
};

bool isPlainName(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\0') && name != "." && name != "..";
}

// A marked name that belongs to name.
bool marksName(const QByteArray& marked, const QByteArray& name)
{
    return isPlainName(marked) && markedFor(QFile::decodeName(marked)) == QFile::decodeName(name);
}

// The entries of a complete, well-formed record; none otherwise (a record a
// kill cut short was written before any file was put in place).
std::vector<RecordEntry> readRecord(int handle)
{
    QByteArray text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(handle, buffer, sizeof buffer)) > 0 && text.size() < 1024 * 1024;)
        text.append(buffer, got);
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || lines.takeFirst() != kRecordHeader || !lines.takeLast().isEmpty() ||
        lines.takeLast() != kRecordEnd)
        return {};
    std::vector<RecordEntry> entries;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 4)
            return {};
        RecordEntry entry{QByteArray::fromPercentEncoding(fields[0]), QByteArray::fromPercentEncoding(fields[1]),
                          fields[2] == "-" ? QByteArray() : QByteArray::fromPercentEncoding(fields[2]),
                          fields[3].toULongLong()};
        if (!isPlainName(entry.name) || !marksName(entry.temporaryName, entry.name) ||
            (!entry.backupName.isEmpty() && !marksName(entry.backupName, entry.name)))
            return {};
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool isRegularFile(int folder, const QByteArray& name, quint64 inode = 0)
{
    struct stat info {};
    return ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
           (inode == 0 || info.st_ino == inode);
}

// Puts back the old files of the entries whose new file was put in place (its
// temporary is gone), newest first: the folder then holds the files as they
// were before. A kept file already gone was put back before; a file that was
// new goes only while it is the one put there.
void putBack(int folder, const std::vector<RecordEntry>& entries)
{
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (isRegularFile(folder, it->temporaryName))
            continue;
        if (it->backupName.isEmpty()) {
            if (it->inode != 0 && isRegularFile(folder, it->name, it->inode))
                ::unlinkat(folder, it->name.constData(), 0);
        } else if (isRegularFile(folder, it->backupName)) {
            ::renameat(folder, it->backupName.constData(), folder, it->name.constData());
        }
    }
    ::fsync(folder);
}

// What a record in folder says: the old files are put back, and the record
// goes. A record that a running program holds, or another user's, is not
// followed; the names of the files it lists are returned instead, and no
// clean-up may touch them.
QList<QByteArray> settleRecord(int folder, const QByteArray& recordName)
{
    const int handle = ::openat(folder, recordName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {};
    struct stat info {};
    QList<QByteArray> inUse;
    if (::fstat(handle, &info) == 0 && S_ISREG(info.st_mode)) {
        const bool held = ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        const std::vector<RecordEntry> entries = readRecord(handle);
        if (held || info.st_uid != ::geteuid()) {
            for (const RecordEntry& entry : entries)
                inUse << entry.temporaryName << entry.backupName;
        } else {
            putBack(folder, entries);
            ::unlinkat(folder, recordName.constData(), 0);
        }
    }
    ::close(handle);
    return inUse;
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
    QList<QByteArray> records;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (isRecordName(name)) {
            if (wanted(markedFor(name.chopped(kRecordEnding.size()))))
                records << QByteArray(entry->d_name);
            continue;
        }
        const QString forName = markedFor(name);
        if (!forName.isEmpty() && wanted(forName))
            found << QByteArray(entry->d_name);
    }
    ::closedir(listing);
    // Files kept aside go only once the files they were kept for stand as before.
    QList<QByteArray> inUse;
    for (const QByteArray& record : records)
        inUse += settleRecord(folder.handle(), record);
    QStringList removed;
    for (const QByteArray& name : found) {
        if (!inUse.contains(name) && removeIfLeftOver(folder.handle(), name))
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

RenameCall SetRenameCall(RenameCall call)
{
    return std::exchange(g_rename, call);
}

LinkingCalls SetLinkingCalls(const LinkingCalls& calls)
{
    const LinkingCalls previous = g_calls;
    g_calls = calls;
    return previous;
}

} // namespace platform

#include "platform/data/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

QString systemError(int error)
{
    return qt_error_string(error);
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// name + "." + six letters or digits, as QSaveFile and QTemporaryFile name theirs.
QString randomSibling(const QString& name)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return name + QLatin1Char('.') + suffix;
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
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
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
        throw IOError(FileReplacementText::tr("Cannot open the folder %1: %2").arg(shown(absolute), systemError(errno)));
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
        throw IOError(FileReplacementText::tr("Cannot open the folder %1: %2").arg(shown(m_path), systemError(errno)));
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
    for (int attempt = 0; attempt < kNameAttempts && m_handle < 0; ++attempt) {
        m_temporaryName = randomSibling(m_name);
        m_handle = ::openat(m_folder.handle(), encoded(m_temporaryName).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_handle < 0 && errno != EEXIST)
            break;
    }
    if (m_handle < 0) {
        const int error = errno;
        m_temporaryName.clear();
        throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(filePath()), systemError(error)));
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
        fail(systemError(m_handle < 0 ? EBADF : errno));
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
            fail(systemError(done < 0 ? errno : ENOSPC));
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
        fail(systemError(errno));
    struct stat written {};
    if (::fstat(m_handle, &written) != 0)
        fail(systemError(errno));
    if (written.st_size != m_written)
        fail(FileReplacementText::tr("%1 bytes reached the disk instead of %2").arg(qint64(written.st_size)).arg(m_written));
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0)
        fail(systemError(errno));
    m_finished = true;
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
            fail(systemError(errno));
    } else if (!renameIfNew(m_folder.handle(), from, to)) {
        fail(errno == EEXIST ? FileReplacementText::tr("a file has that name already") : systemError(errno));
    }
    m_committed = true;
    ::fsync(m_folder.handle()); // the new name on the disk; the file is in place either way
}

void FileReplacement::closeHandle()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

void FileReplacement::cancel()
{
    closeHandle();
    if (!m_committed && !m_temporaryName.isEmpty() && m_folder.isOpen())
        ::unlinkat(m_folder.handle(), encoded(m_temporaryName).constData(), 0);
    m_temporaryName.clear();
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

// One file put in place, and how to take it back.
struct PlacedFile {
    const OpenedFolder* folder;
    QByteArray name;
    QByteArray backup; // empty when no file had the name before
};

// Keeps the file that has name under a new name beside it, the file itself
// staying in place (a second link to it). Empty when there is none.
QByteArray keepAside(const OpenedFolder& folder, const QString& name, const QString& shownPath)
{
    struct stat old {};
    if (::fstatat(folder.handle(), encoded(name).constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray backup = encoded(randomSibling(name));
        if (::linkat(folder.handle(), encoded(name).constData(), folder.handle(), backup.constData(), 0) == 0)
            return backup;
        if (errno != EEXIST)
            break;
    }
    throw IOError(FileReplacementText::tr("Cannot keep a copy of %1: %2").arg(shown(shownPath), systemError(errno)));
}

void takeBack(const std::vector<PlacedFile>& placed)
{
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (it->backup.isEmpty())
            ::unlinkat(it->folder->handle(), it->name.constData(), 0);
        else
            ::renameat(it->folder->handle(), it->backup.constData(), it->folder->handle(), it->name.constData());
    }
}

void dropBackups(const std::vector<PlacedFile>& placed)
{
    for (const PlacedFile& file : placed) {
        if (!file.backup.isEmpty())
            ::unlinkat(file.folder->handle(), file.backup.constData(), 0);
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
                if (!step.backup.isEmpty())
                    ::unlinkat(step.folder->handle(), step.backup.constData(), 0);
                throw IOError(FileReplacementText::tr("Cannot write %1: %2").arg(shown(file->filePath()), systemError(error)));
            }
            file->m_committed = true;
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

QStringList RemoveStaleReplacements(const QString& folder, const QStringList& names)
{
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : names) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                             QStringLiteral("\\.[A-Za-z0-9]{6}")));
        const QStringList found = dir.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : found) {
            const QFileInfo info(dir.filePath(entry));
            if (!pattern.match(entry).hasMatch() || info.isSymLink() || !info.isFile())
                continue;
            if (QFile::remove(info.filePath()))
                removed << info.filePath();
        }
    }
    return removed;
}

} // namespace platform

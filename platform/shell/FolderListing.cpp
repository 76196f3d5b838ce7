/*
 * Converts file names between the file system's bytes and QString, and reads folders through POSIX
 * calls. FileNameFromNative keeps each valid UTF-8 character and turns every other byte b into
 * U+DC00+b; NativeFileName undoes exactly that. ListFolder, LastModified and FolderIdentity all
 * pass their paths through NativeFileName.
 */
#include "platform/shell/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

// Only bytes 0x80 to 0xFF are ever escaped, because every byte below 0x80 is a valid one-byte
// character, so escapes fall in this range.
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the n bytes are one valid UTF-8 character: a strict decoder gives
// them back unchanged (overlong forms and encoded surrogates do not).
bool validSequence(const char* bytes, int n)
{
    const QByteArray piece(bytes, n);
    return QString::fromUtf8(piece).toUtf8() == piece;
}

bool isEscape(const QString& text, qsizetype at)
{
    const char16_t c = text.at(at).unicode();
    // A low surrogate right after a high surrogate is half of a real character decoded from valid
    // UTF-8, not an escaped byte.
    return c >= kFirstEscape && c <= kLastEscape && (at == 0 || !text.at(at - 1).isHighSurrogate());
}

EntryKind kindOf(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return EntryKind::File;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

} // namespace

QString FileNameFromNative(const QByteArray& native)
{
    QString name;
    name.reserve(native.size());
    qsizetype at = 0;
    while (at < native.size()) {
        // Example: the bytes C3 A9 FF give "é" then U+DCFF. A lead byte whose sequence runs past
        // the end, or fails the round trip, escapes only itself, and decoding resumes at the next
        // byte.
        const int n = sequenceLength(static_cast<unsigned char>(native[at]));
        if (n > 0 && at + n <= native.size() && validSequence(native.constData() + at, n)) {
            name += QString::fromUtf8(native.constData() + at, n);
            at += n;
        } else {
            name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(native[at])));
            ++at;
        }
    }
    return name;
}

QByteArray NativeFileName(const QString& name)
{
    QByteArray native;
    native.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!isEscape(name, at))
            continue;
        native += QStringView(name).mid(runStart, at - runStart).toUtf8();
        // U+DCFF minus 0xDC00 gives back the byte 0xFF; the text between escapes is encoded as
        // UTF-8 one run at a time.
        native += char(name.at(at).unicode() - 0xDC00);
        runStart = at + 1;
    }
    native += QStringView(name).mid(runStart).toUtf8();
    return native;
}

std::vector<FolderEntry> ListFolder(const QString& folder)
{
    std::vector<FolderEntry> entries;
    const QByteArray path = NativeFileName(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.constData()), ::closedir);
    if (!dir)
        return entries;
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* found = ::readdir(dir.get())) {
        const QByteArray native(found->d_name);
        if (native == "." || native == "..")
            continue;
        FolderEntry entry;
        entry.name = FileNameFromNative(native);
        struct stat own {};
        // The entry's own type is read without following links, so that link can be set; names are
        // resolved against the open folder's descriptor.
        if (::fstatat(dirFd, found->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // removed meanwhile
        entry.link = S_ISLNK(own.st_mode);
        struct stat target = own;
        // Following the link fails for a dangling link or a loop of links; such an entry keeps
        // device and inode at 0.
        if (entry.link && ::fstatat(dirFd, found->d_name, &target, 0) != 0) {
            entry.kind = EntryKind::Other; // broken link, or a loop of links
        } else {
            entry.kind = kindOf(target);
            entry.device = std::uint64_t(target.st_dev);
            entry.inode = std::uint64_t(target.st_ino);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

QDateTime LastModified(const QString& path)
{
    struct stat info {};
    if (::stat(NativeFileName(path).constData(), &info) != 0)
        return {};
    // Parts below a millisecond are dropped: 12 s and 999999999 ns give 12999 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000);
}

bool FolderIdentity(const QString& folder, std::uint64_t& device, std::uint64_t& inode)
{
    struct stat info {};
    // A path that exists but is not a folder also gives false; device and inode are written only
    // on success.
    if (::stat(NativeFileName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    device = std::uint64_t(info.st_dev);
    inode = std::uint64_t(info.st_ino);
    return true;
}

} // namespace platform

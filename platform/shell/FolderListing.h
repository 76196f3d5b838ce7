#pragma once
// Listing folders straight from the file system. Every name the file system
// holds is listed, also names that are not valid UTF-8: their stray bytes are
// kept as lone surrogates (U+DC80 to U+DCFF), which NativeFileName turns back
// into the same bytes, so such a file can still be opened. A link is judged by
// what it points to; one stat per entry, no canonical paths.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// The bytes the file system knows the name by; the inverse of FileNameFromNative.
[[nodiscard]] QByteArray NativeFileName(const QString& name);
// The name as text: UTF-8 where it is valid, each other byte as a lone surrogate.
[[nodiscard]] QString FileNameFromNative(const QByteArray& native);

enum class EntryKind : std::uint8_t {
    File,   // a regular file, or a link to one
    Folder, // a folder, or a link to one
    Other   // FIFOs, devices, sockets, broken links, links to any of these
};

struct FolderEntry {
    QString name;
    EntryKind kind = EntryKind::Other;
    bool link = false;
    // Identify the target: the same pair means the same file or folder.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// The entries directly inside folder, without "." and "..", in the order the
// file system gives them. A folder that does not exist or cannot be read
// lists nothing. Nothing is opened but the folder itself.
[[nodiscard]] std::vector<FolderEntry> ListFolder(const QString& folder);

// When the file (or what a link points to) was last changed; an invalid time
// when it cannot be reached. Takes any name ListFolder gives.
[[nodiscard]] QDateTime LastModified(const QString& path);

// The identity of a folder (device and inode); false when it cannot be reached.
bool FolderIdentity(const QString& folder, std::uint64_t& device, std::uint64_t& inode);

} // namespace platform

#pragma once
// Whether files can be written into a folder, and making a missing one, with
// the system's reason sorted into the cases a user can act on. The callers
// word the reasons in the user's language; for any other reason the system's
// own text is kept.
#include <QString>

namespace platform {

enum class FolderFault {
    None,
    Missing,        // no such folder (or a part of the path is no folder)
    NoPermission,   // the user may not write or enter there
    DiskFull,       // no space, or no room for one more entry, or the quota is used up
    ReadOnlyMedium, // a medium mounted read-only, or write-protected
    Other,
};

struct FolderCheck {
    FolderFault Fault = FolderFault::None;
    QString SystemText; // the system's wording of the reason; empty with None

    bool ok() const { return Fault == FolderFault::None; }
};

// The fault of a system error number (errno).
FolderFault FolderFaultOf(int error);

// Makes path and every missing folder above it; nothing to do when it is there.
FolderCheck MakeFolder(const QString& path);

// Whether a file can be made in path: it exists, is a folder, and this user
// may write there on a medium that is not read-only.
FolderCheck CheckWritableFolder(const QString& path);

} // namespace platform

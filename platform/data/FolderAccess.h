#pragma once
// Whether files can be written into a folder, and making a missing one, with
// the system's reason sorted into the cases a user can act on, which are
// worded in the user's language; for any other reason the system's own text
// is kept.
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

// The reason of a failed check in the user's language where the user can act
// on it, else the system's own words; empty for a check that passed.
[[nodiscard]] QString ReasonText(const FolderCheck& check);
// The same for a system error number (errno).
[[nodiscard]] QString SystemErrorText(int error);

// Makes path and every missing folder above it; nothing to do when it is there.
FolderCheck MakeFolder(const QString& path);

// Whether a file can be made in path: it exists, is a folder, and this user
// may write there on a medium that is not read-only.
FolderCheck CheckWritableFolder(const QString& path);

} // namespace platform

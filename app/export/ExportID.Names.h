#pragma once
// The names and paths of the export dialog, as pure computations: the next
// proposed base name, the export folder, the two file paths with their
// samples, and the checks that keep every file inside the chosen folder.
// Paths use "/" as the separator.
#include <QString>

// The proposed next base name: at the first decimal digit, the rest of the
// text read as a whole number (0 when it is not only digits) plus one, written
// with at least four digits after the text before it. A text without a digit
// is returned unchanged. The count has no upper limit: "Order#9999999999"
// gives "Order#10000000000".
[[nodiscard]] QString NextExportFileName(const QString& Text);

// The folder as the dialog hands it on: trimmed of blanks and ending with one
// "/". An empty or blank folder gives the fallback (the user's pictures folder)
// the same way, never the file-system root.
[[nodiscard]] QString ExportRootPath(const QString& typedFolder, const QString& fallbackFolder);

// The folder used when none is typed: the user's pictures folder, or the home
// folder when the system names none.
[[nodiscard]] QString DefaultExportFolder();

// Whether the user is asked before the missing folder root is made: always,
// but for the folder the program proposes itself (proposedFolder, the user's
// pictures folder, which a fresh account does not have yet), so that a typing
// error in the path makes nothing.
[[nodiscard]] bool ExportFolderNeedsAsking(const QString& root, const QString& proposedFolder);

struct TExportPaths {
    QString Single;       // root + name + single suffix + ".jpg"
    QString Multi;        // root + name + sheet suffix + ".jpg"
    QString SingleSample; // ".../" + the single file's name
    QString MultiSample;  // ".../" + the sheet file's name
};

// The two paths in root (which ends with "/"), the name and suffixes taken as typed.
[[nodiscard]] TExportPaths BuildExportPaths(const QString& root, const QString& fileName,
                                            const QString& singleSuffix, const QString& multiSuffix);

// Empty when the text can be a base name; else why not: empty or only blanks,
// ".", "..", a path separator ("/" or "\") or a NUL character.
[[nodiscard]] QString ExportBaseNameError(const QString& fileName);
// The same for a suffix, which may be empty (the file is then named after the
// base name alone) but not only blanks.
[[nodiscard]] QString ExportSuffixError(const QString& suffix);

// True when path names a file directly inside folder (symbolic links of the
// folder resolved), so that nothing typed leads the file elsewhere.
[[nodiscard]] bool ExportPathStaysInFolder(const QString& path, const QString& folder);

// What the user chose in the export dialog.
struct TExportChoice {
    QString Root;
    QString FileName;
    QString SingleSuffix;
    QString MultiSuffix;
    bool Single = false;
    bool Multi = false;
};

// Empty when the choice can be exported; else the first reason it cannot, as
// shown to the user: no mode chosen, a folder that is not a full path (it would
// be taken from wherever the program was started), a refused name or suffix, a
// path that leaves the folder, or the photo and the sheet on one path.
[[nodiscard]] QString ExportChoiceError(const TExportChoice& choice);

// Texts of this unit.
QString SSelectExportMode();

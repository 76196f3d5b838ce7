#pragma once
// Where the updater may write: a control-file target, once its "{CAD}" prefix
// has been expanded, must name a file inside the program's folder or the data
// folder, and must stay there after every symbolic link on its way is followed.
#include <QString>

struct TUpdateFolders {
    QString Program; // the program's folder
    QString Data;    // the per-user data folder
};

// The full file name to install at, or raises EUpdateRefused. "\" counts as
// "/"; a relative path is taken from the program's folder. Refused: any ".."
// part, a path outside both folders (absolute or reached through a symbolic
// link), a target that is itself a symbolic link or a folder, and a folder
// itself. Both folders must exist.
QString ResolveUpdateTarget(const QString& expandedPath, const TUpdateFolders& folders);

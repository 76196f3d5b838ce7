#pragma once
// Finding picture files in folders for the thumbnail list. The decision rests
// on the file name's extension and on what the entry is (a link counts as what
// it points to): no file is opened. Names that are not valid UTF-8 are listed
// too (see platform/shell/FolderListing.h).
#include "kit/Brisolt.Common.h"

#include <QFuture>
#include <QStringList>
#include <functional>

// Whether the file name's extension (from its last dot, upper-cased) passes the
// filter: ".JPG" and ".JPEG" with imfJpg, ".TIF" and ".TIFF" with imfTif,
// ".PSD" with imfPsd, ".PNG" with imfPng. Every other extension fails.
bool PictureExtensionPasses(const QString& fileName, TImgFltSet filter);

// Appends folder + "/" + name for each file directly inside the folder whose
// extension passes, in the order the file system gives them. Hidden files are
// included; folders, FIFOs, sockets and devices are not, nor links to them. A
// folder that does not exist or cannot be read adds nothing.
void AddPictureFiles(const QString& folder, TImgFltSet filter, QStringList& files);

// Asked between folders: true stops the scan where it is.
using TScanCancelled = std::function<bool()>;

// Appends every folder beneath folder, depth-first: each folder, then its own
// sub-folders, before its next sibling; siblings in the order the file system
// gives them. Hidden folders are skipped, and so are links to folders: the scan
// stays inside the tree it was given (a link to "/usr" would pull in the whole
// system) and cannot loop. A folder reached a second time (a bind mount) is
// not entered again. The cost is one stat per entry: a deep tree costs no more
// per folder than a flat one.
void CollectSubFolders(const QString& folder, QStringList& folders, const TScanCancelled& cancelled = {});

// The same scan on a worker thread, for a window that must stay responsive;
// cancelling the future stops the scan between folders.
QFuture<QStringList> CollectSubFoldersInBackground(const QString& folder);

#pragma once
// Finding picture files in folders for the thumbnail list. The decision rests
// on the file name's extension alone: no file is opened.
#include "kit/Brisolt.Common.h"

#include <QStringList>

// Whether the file name's extension (from its last dot, upper-cased) passes the
// filter: ".JPG" and ".JPEG" with imfJpg, ".TIF" and ".TIFF" with imfTif,
// ".PSD" with imfPsd, ".PNG" with imfPng. Every other extension fails.
bool PictureExtensionPasses(const QString& fileName, TImgFltSet filter);

// Appends folder + "/" + name for each file directly inside the folder whose
// extension passes, in the order the file system gives them. Hidden files are
// included; folders, FIFOs, sockets and devices are not. A folder that does
// not exist or cannot be read adds nothing.
void AddPictureFiles(const QString& folder, TImgFltSet filter, QStringList& files);

// Appends every folder beneath folder, depth-first: each folder, then its own
// sub-folders, before its next sibling; siblings in the order the file system
// gives them. Hidden folders are skipped. A folder reached a second time (a
// link back to an ancestor or to a folder already listed) is neither listed
// nor entered again, so link cycles end.
void CollectSubFolders(const QString& folder, QStringList& folders);

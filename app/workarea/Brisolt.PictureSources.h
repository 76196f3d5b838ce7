#pragma once
// The picture sources of the work area without widgets: which volumes each
// source's folder tree admits, where the tree is rooted, the source a stored
// number means, and the extension filter after a click on one of its buttons.
#include "kit/Brisolt.Common.h"
#include "platform/shell/VolumeInfo.h"

#include <QList>
#include <QString>

// Where a source's folder tree starts: the whole file system for the hard disk
// (so every fixed and network folder can be reached), the mounted drives for
// the others (the tree shows only the way down to their mount points), or no
// tree at all.
enum class TSourceTreeRoot : std::uint8_t { strNone = 0, strDesktop = 1, strDrives = 2 };

TSourceTreeRoot SourceTreeRoot(TImgSrcType source);

// The volume types whose folders the source's tree shows.
QList<platform::VolumeType> SourceVolumeTypes(TImgSrcType source);
bool SourceAdmitsVolume(TImgSrcType source, platform::VolumeType type);

// Whether the source's tree shows the folder: it lies on a volume the source
// admits, or (for a drives tree) on the way down to such a volume's mount point.
bool SourceShowsFolder(TImgSrcType source, const platform::VolumeInfo& volumes, const QString& path);

// Whether the source keeps a last folder (hard disk, memory card, USB drive).
bool SourceHasLastFolder(TImgSrcType source);

// The source a stored number ("LastSrcType") stands for. A number that is no
// source, or none at all, gives the hard disk: the program always starts with
// a source to pick from.
TImgSrcType StoredSourceType(int ordinal);

// The filter after the button of kind was clicked to down (true) or up. The
// last chosen kind cannot be released: it stays in the filter.
TImgFltSet FilterAfterClick(TImgFltSet filter, TImgFlt kind, bool down);

// The filter a start uses from stored values: when none of the kinds is
// stored as chosen, JPEG is, so that a load can list something.
TImgFltSet UsableImageFilter(TImgFltSet stored);

/*
 * Maps each picture source to the root of its folder tree and the volume types that tree admits.
 * SourceShowsFolder uses both to decide whether a folder appears. Turns a stored ordinal into a
 * source, and keeps the extension filter from ever becoming empty.
 */
#include "app/workarea/Brisolt.PictureSources.h"

using platform::VolumeType;

TSourceTreeRoot SourceTreeRoot(TImgSrcType source)
{
    switch (source) {
    case TImgSrcType::istHD:
        return TSourceTreeRoot::strDesktop;
    case TImgSrcType::istDVD:
    case TImgSrcType::istCard:
    case TImgSrcType::istUSB:
        return TSourceTreeRoot::strDrives;
    default:
        // Any source not named above, such as istSmart, has no tree and admits no volume.
        return TSourceTreeRoot::strNone;
    }
}

QList<VolumeType> SourceVolumeTypes(TImgSrcType source)
{
    switch (source) {
    case TImgSrcType::istHD:
        return {VolumeType::NoRootDir, VolumeType::Fixed, VolumeType::Remote};
    case TImgSrcType::istDVD:
        return {VolumeType::Optical};
    case TImgSrcType::istCard:
    case TImgSrcType::istUSB:
        return {VolumeType::Removable};
    default:
        return {};
    }
}

bool SourceAdmitsVolume(TImgSrcType source, VolumeType type)
{
    return SourceVolumeTypes(source).contains(type);
}

bool SourceShowsFolder(TImgSrcType source, const platform::VolumeInfo& volumes, const QString& path)
{
    // A folder on an admitted volume shows in the tree, whatever the tree's root.
    if (SourceAdmitsVolume(source, volumes.typeOf(path)))
        return true;
    if (SourceTreeRoot(source) != TSourceTreeRoot::strDrives)
        return false;
    // The trailing slash keeps /mnt/us from matching the mount root /mnt/usb. With the prefix
    // /mnt/us/, only roots below that folder count, so a drives tree shows the folders on the way
    // down to each admitted mount point.
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const QString& root : volumes.mountRoots(SourceVolumeTypes(source))) {
        if (root.startsWith(prefix))
            return true;
    }
    return false;
}

bool SourceHasLastFolder(TImgSrcType source)
{
    return source == TImgSrcType::istHD || source == TImgSrcType::istCard || source == TImgSrcType::istUSB;
}

TImgSrcType StoredSourceType(int ordinal)
{
    // Ordinals outside istHD to istSmart, negative ones included, fall back to the hard disk
    // before OrdToEnum sees them.
    if (ordinal < EnumToOrd(TImgSrcType::istHD) || ordinal > EnumToOrd(TImgSrcType::istSmart))
        return TImgSrcType::istHD;
    return OrdToEnum<TImgSrcType>(ordinal);
}

TImgFltSet FilterAfterClick(TImgFltSet filter, TImgFlt kind, bool down)
{
    if (down)
        filter.include(kind);
    else
        filter.exclude(kind);
    // Releasing the only chosen kind would empty the set, so that kind is put back. For example,
    // {Jpg} with Jpg released stays {Jpg}.
    if (filter.isEmpty())
        filter.include(kind);
    return filter;
}

TImgFltSet UsableImageFilter(TImgFltSet stored)
{
    return stored.isEmpty() ? TImgFltSet{TImgFlt::imfJpg} : stored;
}

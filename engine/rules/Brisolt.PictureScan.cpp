#include "engine/rules/Brisolt.PictureScan.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void collect(const QString& folder, QStringList& folders, QSet<QString>& visited)
{
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString canonical = it.fileInfo().canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited.insert(canonical);
        const QString path = withSlash(folder) + it.fileName();
        folders.append(path);
        collect(path, folders, visited);
    }
}

} // namespace

bool PictureExtensionPasses(const QString& fileName, TImgFltSet filter)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // Unicode upper case rather than a locale's: a Turkish locale would turn
    // ".tif" into ".TİF" and lose every TIFF file.
    const QString extension = fileName.mid(dot).toUpper();
    if (extension == u".JPG" || extension == u".JPEG")
        return filter.contains(TImgFlt::imfJpg);
    if (extension == u".TIF" || extension == u".TIFF")
        return filter.contains(TImgFlt::imfTif);
    if (extension == u".PSD")
        return filter.contains(TImgFlt::imfPsd);
    if (extension == u".PNG")
        return filter.contains(TImgFlt::imfPng);
    return false;
}

void AddPictureFiles(const QString& folder, TImgFltSet filter, QStringList& files)
{
    if (folder.isEmpty())
        return;
    const QString prefix = withSlash(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (PictureExtensionPasses(name, filter))
            files.append(prefix + name);
    }
}

void CollectSubFolders(const QString& folder, QStringList& folders)
{
    if (folder.isEmpty())
        return;
    QSet<QString> visited;
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return;
    visited.insert(root);
    collect(folder, folders, visited);
}

/*
 * Finds picture files and sub-folders for the thumbnail list, using only the entries that
 * platform::ListFolder gives. AddPictureFiles keeps the plain files of one folder whose extension
 * PictureExtensionPasses accepts. CollectSubFolders walks the tree below a folder through
 * FolderScan, and CollectSubFoldersInBackground runs that walk on a pooled thread, polling its
 * promise for cancellation.
 */
#include "engine/rules/Brisolt.PictureScan.h"

#include "platform/shell/FolderListing.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <set>
#include <vector>

namespace {

// Adds the separator only when it is missing: "/a" gives "/a/" and "/a/" stays as it is, so joined
// names never get a double slash.
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

using FolderId = std::pair<std::uint64_t, std::uint64_t>;

// The state of one walk: the output list, the (device, inode) pairs already entered, and the
// cancel test, which may be empty and then never stops the walk.
struct FolderScan {
    QStringList& folders;
    std::set<FolderId> visited;
    const TScanCancelled& cancelled;

    // Depth-first with an explicit stack of pending folders, so that a deep
    // tree cannot exhaust the thread's stack.
    void run(const QString& root)
    {
        std::vector<QString> pending{root};
        while (!pending.empty() && !(cancelled && cancelled())) {
            const QString folder = pending.back();
            pending.pop_back();
            // Children of this folder are pushed from here on, so the reverse below touches only
            // them and not the siblings still waiting.
            const qsizetype firstChild = qsizetype(pending.size());
            for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
                if (entry.kind != platform::EntryKind::Folder || entry.link || entry.name.startsWith(QLatin1Char('.')))
                    continue;
                // A pair that is already present means the folder was reached by another path, so
                // it is dropped before it is pushed.
                if (!visited.insert({entry.device, entry.inode}).second)
                    continue;
                pending.push_back(withSlash(folder) + entry.name);
            }
            // The stack pops the last first: reverse to keep the listing order.
            std::reverse(pending.begin() + firstChild, pending.end());
            // The root itself is never appended, only the folders beneath it.
            if (folder != root)
                folders.append(folder);
        }
    }
};

} // namespace

bool PictureExtensionPasses(const QString& fileName, TImgFltSet filter)
{
    // Only the last dot counts: "a.b.png" gives ".PNG", and a name without a dot fails.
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
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (entry.kind == platform::EntryKind::File && PictureExtensionPasses(entry.name, filter))
            files.append(prefix + entry.name);
    }
}

void CollectSubFolders(const QString& folder, QStringList& folders, const TScanCancelled& cancelled)
{
    if (folder.isEmpty())
        return;
    std::uint64_t device = 0, inode = 0;
    // The root's own identity seeds the visited set, so a mount of the root inside itself is not
    // entered; a root whose identity cannot be read adds nothing.
    if (!platform::FolderIdentity(folder, device, inode))
        return;
    FolderScan scan{folders, {{device, inode}}, cancelled};
    scan.run(folder);
}

QFuture<QStringList> CollectSubFoldersInBackground(const QString& folder)
{
    return QtConcurrent::run([folder](QPromise<QStringList>& promise) {
        QStringList folders;
        CollectSubFolders(folder, folders, [&promise] { return promise.isCanceled(); });
        // A cancelled scan reports no result at all, not the part it had gathered.
        if (!promise.isCanceled())
            promise.addResult(folders);
    });
}

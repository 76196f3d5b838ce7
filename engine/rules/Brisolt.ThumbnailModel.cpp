/*
 * Holds the thumbnail list's rows as a Qt list model. Each entry keeps its path, a stable id, a
 * modification time read on demand and a thumbnail made on demand. thumbnail() hands the loader to
 * a thread pool, and the result comes back by a queued call to deliver(). deliver() finds the row
 * through the id-to-row map, because sorting or clearing may have moved or dropped the row
 * meanwhile. Made thumbnails are listed in m_kept and trimmed to kThumbnailCache by least recent
 * use, sparing rows that m_isShown reports as on screen.
 */
#include "engine/rules/Brisolt.ThumbnailModel.h"

#include "kit/ErrorBoundary.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/MemoryBudget.h"
#include "platform/modules/ProgramModule.h"
#include "platform/shell/FolderListing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

namespace {

QString nameWithoutFolder(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the whole name is kept; "/a/b.jpg" gives "b.jpg".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString ThumbSortByName(TThumbSortBy sortBy)
{
    return sortBy == TThumbSortBy::iesbEditDate ? QStringLiteral("iesbEditDate") : QStringLiteral("iesbFilename");
}

// Inverts ThumbSortByName by trying each key in turn; an unknown name gives no value.
std::optional<TThumbSortBy> ThumbSortByFromName(const QString& name)
{
    for (TThumbSortBy key : {TThumbSortBy::iesbFilename, TThumbSortBy::iesbEditDate}) {
        if (ThumbSortByName(key) == name)
            return key;
    }
    return std::nullopt;
}

QImage LoadThumbnailImage(const QString& filePath, const QSize& boundingSize)
{
    // One budget is shared by every call, whichever thread the call runs on.
    static platform::MemoryBudget budget(kThumbnailMemoryBudgetBytes);
    try {
        return platform::LoadPictureScaled(filePath, boundingSize, &budget);
    } catch (const platform::ModuleError& error) {
        // Not the picture's fault: every picture of its kind fails alike.
        ReportModuleFailure(error);
        return {};
    } catch (const platform::Exception&) {
        return {};
    }
}

TThumbnailModel::TThumbnailModel(QObject* parent) : QAbstractListModel(parent)
{
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

TThumbnailModel::~TThumbnailModel()
{
    // No worker may outlive the model it reports to.
    m_pool.clear();
    m_pool.waitForDone();
}

int TThumbnailModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : imageCount();
}

QVariant TThumbnailModel::data(const QModelIndex& index, int role) const
{
    // Only the name and path roles are served here; the picture itself is read through
    // thumbnail().
    if (!index.isValid() || index.row() >= imageCount())
        return {};
    const Entry& entry = m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return nameWithoutFolder(entry.path);
    case Qt::ToolTipRole:
    case FilePathRole:
        return entry.path;
    default:
        return {};
    }
}

void TThumbnailModel::clear()
{
    // m_nextId is not reset, so the id of a cleared entry never names a new one, and a late
    // delivery for it finds no row.
    beginResetModel();
    m_entries.clear();
    m_rowOfId.clear();
    m_kept.clear();
    endResetModel();
}

void TThumbnailModel::appendImages(const QStringList& filePaths)
{
    // Returning early avoids announcing the empty range first..first-1; with 3 rows, adding 2
    // announces rows 3 to 4.
    if (filePaths.isEmpty())
        return;
    const int first = imageCount();
    beginInsertRows(QModelIndex(), first, first + int(filePaths.size()) - 1);
    m_entries.reserve(m_entries.size() + size_t(filePaths.size()));
    for (const QString& path : filePaths) {
        Entry entry;
        entry.path = path;
        entry.id = m_nextId++;
        m_rowOfId.insert(entry.id, int(m_entries.size()));
        m_entries.push_back(std::move(entry));
    }
    endInsertRows();
}

QString TThumbnailModel::imageFileName(int row) const
{
    return m_entries.at(size_t(row)).path;
}

const QDateTime& TThumbnailModel::modified(Entry& entry)
{
    if (!entry.modified)
        entry.modified = platform::LastModified(entry.path);
    return *entry.modified;
}

void TThumbnailModel::sortImages(TThumbSortBy sortBy, bool ascending)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by entry id, which survives the reordering, and are mapped
    // back to the new rows afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<quint64> ids;
    ids.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        ids.push_back(m_entries[size_t(index.row())].id);

    // Every date is read before sorting, because the comparison dereferences modified without
    // reading it.
    if (sortBy == TThumbSortBy::iesbEditDate) {
        for (Entry& entry : m_entries)
            modified(entry);
    }
    const auto less = [sortBy](const Entry& a, const Entry& b) {
        // Equal dates fall back to the path, and the descending order reverses this tie-break too.
        if (sortBy == TThumbSortBy::iesbEditDate && *a.modified != *b.modified)
            return *a.modified < *b.modified;
        return a.path.compare(b.path, Qt::CaseSensitive) < 0;
    };
    if (ascending)
        std::stable_sort(m_entries.begin(), m_entries.end(), less);
    else
        std::stable_sort(m_entries.begin(), m_entries.end(), [&less](const Entry& a, const Entry& b) { return less(b, a); });
    rebuildRowIndex();

    QModelIndexList after;
    after.reserve(before.size());
    for (quint64 id : ids)
        after.append(index(m_rowOfId.value(id)));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TThumbnailModel::rebuildRowIndex()
{
    m_rowOfId.clear();
    m_rowOfId.reserve(qsizetype(m_entries.size()));
    for (size_t row = 0; row < m_entries.size(); ++row)
        m_rowOfId.insert(m_entries[row].id, int(row));
}

QImage TThumbnailModel::thumbnail(int row)
{
    Entry& entry = m_entries.at(size_t(row));
    entry.lastUse = ++m_useClock;
    // A Failed entry is not retried until reloadImage marks it stale. A stale entry that is
    // already Pending is requested again on the first call after its delivery, because deliver
    // leaves stale set.
    if (entry.state == ThumbState::None || (entry.stale && entry.state != ThumbState::Pending))
        request(entry);
    // May be null, or the previous picture, until the request's result is delivered.
    return entry.thumbnail;
}

void TThumbnailModel::request(Entry& entry)
{
    entry.state = ThumbState::Pending;
    entry.stale = false;
    entry.requested = true;
    // Counted until deliver runs, which waitForThumbnails relies on.
    ++m_pending;
    // The worker gets copies only, so it never touches an entry that sorting or clearing may move.
    const TThumbnailLoader loader = m_loader;
    const QString path = entry.path;
    const QSize size = m_thumbnailSize;
    const quint64 id = entry.id;
    // The latest request first: the cells on screen now matter more than those
    // scrolled past.
    m_pool.start(
        [this, loader, path, size, id] {
            QImage image;
            try {
                image = loader(path, size);
            } catch (...) {
                image = QImage();
            }
            // Sent back to the model's own thread; a loader that throws counts as a failure with a
            // null image.
            QMetaObject::invokeMethod(this, [this, id, image] { deliver(id, image); }, Qt::QueuedConnection);
        },
        ++m_requestPriority);
}

void TThumbnailModel::deliver(quint64 id, const QImage& image)
{
    // Decremented before the lookup, so a delivery for a cleared entry still balances the count.
    --m_pending;
    const auto found = m_rowOfId.constFind(id);
    if (found == m_rowOfId.constEnd())
        return; // the list was cleared meanwhile
    const int row = found.value();
    Entry& entry = m_entries[size_t(row)];
    const bool wasKept = !entry.thumbnail.isNull();
    if (image.isNull()) {
        entry.thumbnail = QImage();
        entry.state = ThumbState::Failed;
        if (wasKept)
            m_kept.erase(std::find(m_kept.begin(), m_kept.end(), id));
    } else {
        entry.thumbnail = image;
        entry.state = ThumbState::Made;
        entry.lastUse = ++m_useClock;
        if (!wasKept)
            m_kept.push_back(id);
        keepWithinCache();
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
    emit thumbnailMade(row);
}

void TThumbnailModel::keepWithinCache()
{
    while (int(m_kept.size()) > kThumbnailCache) {
        // The thumbnail used longest ago that is not on the screen.
        auto oldest = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            const int row = m_rowOfId.value(*it);
            if (m_isShown && m_isShown(row))
                continue;
            // The comparison is strict, so on equal use the earlier entry in m_kept is the one
            // evicted.
            if (oldest == m_kept.end() || m_entries[size_t(row)].lastUse < m_entries[size_t(m_rowOfId.value(*oldest))].lastUse)
                oldest = it;
        }
        if (oldest == m_kept.end())
            return; // all on the screen
        Entry& entry = m_entries[size_t(m_rowOfId.value(*oldest))];
        entry.thumbnail = QImage();
        // Set back to None, so the next thumbnail() call for this row loads it again.
        entry.state = ThumbState::None;
        entry.stale = false;
        m_kept.erase(oldest);
    }
}

QSize TThumbnailModel::storedThumbnailSize(int row) const
{
    const Entry& entry = m_entries.at(size_t(row));
    return entry.thumbnail.isNull() ? QSize(0, 0) : entry.thumbnail.size();
}

bool TThumbnailModel::thumbnailRequested(int row) const
{
    // Stays true after a failure or an eviction.
    return m_entries.at(size_t(row)).requested;
}

void TThumbnailModel::reloadImage(int row)
{
    Entry& entry = m_entries.at(size_t(row));
    // The old picture stays shown; the dataChanged makes the view ask again, and thumbnail() then
    // starts a new request.
    entry.stale = true;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

void TThumbnailModel::setLoader(TThumbnailLoader loader)
{
    // An empty loader restores the default, so m_loader is never empty when request copies it.
    m_loader = loader ? std::move(loader) : TThumbnailLoader(LoadThumbnailImage);
}

bool TThumbnailModel::waitForThumbnails(int msecs)
{
    const QDeadlineTimer deadline(msecs);
    while (m_pending > 0 && !deadline.hasExpired()) {
        m_pool.waitForDone(10);
        // deliver arrives as a queued call, so posted calls must be run here for m_pending to drop
        // while no event loop turns.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    return m_pending == 0;
}

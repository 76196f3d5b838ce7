#pragma once
// The list behind the thumbnail view: picture files with thumbnails made on
// demand. A thumbnail is made only when the view asks for it (a cell being
// painted), on a worker thread, so that appending thousands of files costs
// no more than keeping their names.
#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Sort keys of the thumbnail list. The settings store them by name
// (ThumbSortByName), so the names must not change.
enum class TThumbSortBy : std::uint8_t { iesbFilename = 0, iesbEditDate = 1 };

QString ThumbSortByName(TThumbSortBy sortBy);
// The key of that name; nothing for a name that is no key.
std::optional<TThumbSortBy> ThumbSortByFromName(const QString& name);

// Makes a thumbnail that fits within the bounding size from a picture file;
// a null image when the file cannot be read. Called on worker threads.
using TThumbnailLoader = std::function<QImage(const QString& filePath, const QSize& boundingSize)>;

// The default loader: the platform's guarded picture reader, with the EXIF
// orientation applied and JPEG files decoded straight at a reduced size.
QImage LoadThumbnailImage(const QString& filePath, const QSize& boundingSize);

// Thumbnails are made for the list by as many workers as the machine has
// cores, and decoding them shares this much memory (a picture that would pass
// it waits for the others).
inline constexpr qint64 kThumbnailMemoryBudgetBytes = 320LL << 20;

class TThumbnailModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Roles beyond Qt's: the full file name (QString).
    static constexpr int FilePathRole = Qt::UserRole + 1;
    // At most this many thumbnails are kept (more only while more are on the
    // screen); the one used longest ago goes first and is made again when it
    // is next shown.
    static constexpr int kThumbnailCache = 40;

    explicit TThumbnailModel(QObject* parent = nullptr);
    // Waits for the thumbnails being made.
    ~TThumbnailModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the file name without folder; FilePathRole: the full name. The
    // thumbnail is not a role: the view asks for it through thumbnail().
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void clear();
    // Appends the files in order; no thumbnail is made yet.
    void appendImages(const QStringList& filePaths);
    int imageCount() const { return int(m_entries.size()); }
    QString imageFileName(int row) const;

    // Sorts by the full file name (ordinal, case-sensitive) or by the time of
    // the last change (ties by file name). Selections and current items follow
    // their pictures.
    void sortImages(TThumbSortBy sortBy, bool ascending);

    // The size thumbnails are made at from now on.
    QSize thumbnailSize() const { return m_thumbnailSize; }
    void setThumbnailSize(const QSize& size) { m_thumbnailSize = size; }

    // The thumbnail made so far, null while there is none. Asks for it to be
    // made when it is missing or was marked for reloading.
    QImage thumbnail(int row);
    // Size of the thumbnail made; 0 x 0 before it is made or when the file could not be read.
    QSize storedThumbnailSize(int row) const;
    // Whether a thumbnail was ever asked for.
    bool thumbnailRequested(int row) const;
    // Makes the thumbnail again, at the current size, when it is next asked for;
    // the old one is shown meanwhile.
    void reloadImage(int row);

    void setLoader(TThumbnailLoader loader);
    // Tells whether a row is on the screen now; its thumbnail is then never let go.
    void setShownTest(std::function<bool(int row)> isShown) { m_isShown = std::move(isShown); }
    // How many thumbnails are kept now.
    int keptThumbnails() const { return int(m_kept.size()); }
    // Waits until the thumbnails asked for so far are made and delivered.
    bool waitForThumbnails(int msecs);

signals:
    void thumbnailMade(int row);

private:
    enum class ThumbState : std::uint8_t { None, Pending, Made, Failed };
    struct Entry {
        QString path;
        quint64 id = 0;
        QImage thumbnail;
        ThumbState state = ThumbState::None;
        bool stale = false;
        bool requested = false;
        quint64 lastUse = 0;
        std::optional<QDateTime> modified;
    };

    void request(Entry& entry);
    void deliver(quint64 id, const QImage& image);
    void rebuildRowIndex();
    void keepWithinCache();
    const QDateTime& modified(Entry& entry);

    std::vector<Entry> m_entries;
    QHash<quint64, int> m_rowOfId;
    quint64 m_nextId = 1;
    QSize m_thumbnailSize{100, 100};
    TThumbnailLoader m_loader = LoadThumbnailImage;
    int m_requestPriority = 0;
    int m_pending = 0;
    quint64 m_useClock = 0;
    std::vector<quint64> m_kept; // ids of the entries holding a thumbnail
    std::function<bool(int row)> m_isShown;
    QThreadPool m_pool;
};

#include "platform/shell/FolderTree.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace platform {

// Admits the folders on the way down to the root (so that the root can be
// reached) and, beneath it, the folders the tree's filter admits.
class FolderTreeFilter : public QSortFilterProxyModel {
public:
    explicit FolderTreeFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    void setRoot(const QString& root)
    {
        m_root = root;
        invalidateFilter();
    }
    void setFilter(FolderTree::FolderFilter filter)
    {
        m_admit = std::move(filter);
        invalidateFilter();
    }
    bool admits(const QString& path) const
    {
        if (m_root.isEmpty())
            return false;
        if (!beneathRoot(path))
            return isAncestorOfRoot(path);
        return path == m_root || !m_admit || m_admit(path);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* model = static_cast<const QFileSystemModel*>(sourceModel());
        return admits(model->filePath(model->index(row, 0, parent)));
    }

private:
    bool beneathRoot(const QString& path) const
    {
        if (m_root == QLatin1String("/"))
            return path.startsWith(QLatin1Char('/'));
        return path == m_root || path.startsWith(m_root + QLatin1Char('/'));
    }
    bool isAncestorOfRoot(const QString& path) const
    {
        if (path == QLatin1String("/"))
            return true;
        return m_root.startsWith(path + QLatin1Char('/'));
    }

    QString m_root;
    FolderTree::FolderFilter m_admit;
};

namespace {

// Folders get Qt's own icons and kinds; files, which the tree never shows,
// get none, so that reading a folder asks the MIME database nothing about the
// files in it (the first question alone loads the whole database).
class FolderIcons : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        return info.isDir() ? QAbstractFileIconProvider::icon(info) : QIcon();
    }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QAbstractFileIconProvider::type(info) : QString();
    }
};

// One for every tree; it outlives the models, which read it on their own threads.
QAbstractFileIconProvider* folderIcons()
{
    static FolderIcons icons;
    return &icons;
}

} // namespace

FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent),
      m_fileSystem(new QFileSystemModel(this)),
      m_filter(new FolderTreeFilter(this)),
      m_scrollLater(new QTimer(this))
{
    m_fileSystem->setIconProvider(folderIcons());
    m_fileSystem->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_fileSystem->setReadOnly(true);
    m_filter->setSourceModel(m_fileSystem);
    m_filter->setDynamicSortFilter(false);
    setModel(m_filter);
    // Through the header: the view's own hideColumn lays out all rows again
    // for every column, before the view has any to show.
    for (int column = 1; column < m_fileSystem->columnCount(); ++column)
        header()->hideSection(column);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAnimated(false);
    setRootIndex(QModelIndex());
    // Folders on the way to a selected one are read in the background; once
    // one has been read the selected folder is brought back in sight.
    connect(m_fileSystem, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        const QString selected = selectedFolder();
        if (!selected.isEmpty() && selected.startsWith(path))
            m_scrollLater->start(); // once the view has laid out the rows just read
    });
    m_scrollLater->setSingleShot(true);
    m_scrollLater->setInterval(50);
    connect(m_scrollLater, &QTimer::timeout, this, [this] {
        if (currentIndex().isValid())
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                emit selectedFolderChanged(current.isValid() ? m_fileSystem->filePath(m_filter->mapToSource(current))
                                                             : QString());
            });
}

FolderTree::~FolderTree() = default;

void FolderTree::setRootPath(const QString& rootPath)
{
    m_rootPath = rootPath.isEmpty() ? QString() : QDir::cleanPath(rootPath);
    m_filter->setRoot(m_rootPath);
    if (m_rootPath.isEmpty()) {
        setRootIndex(QModelIndex());
        return;
    }
    const QModelIndex root = m_fileSystem->setRootPath(m_rootPath);
    setRootIndex(m_filter->mapFromSource(root));
}

void FolderTree::setFolderFilter(FolderFilter filter)
{
    m_filter->setFilter(std::move(filter));
    if (!m_rootPath.isEmpty())
        setRootIndex(m_filter->mapFromSource(m_fileSystem->index(m_rootPath)));
}

QString FolderTree::selectedFolder() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return {};
    return m_fileSystem->filePath(m_filter->mapToSource(current));
}

bool FolderTree::setSelectedFolder(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!m_filter->admits(clean) || clean == m_rootPath)
        return false;
    // Every folder on the way down must be admitted too, or the folder is not shown.
    for (QString parent = QFileInfo(clean).path(); parent.size() > m_rootPath.size(); parent = QFileInfo(parent).path()) {
        if (!m_filter->admits(parent))
            return false;
    }
    const QModelIndex source = m_fileSystem->index(clean);
    const QModelIndex shown = m_filter->mapFromSource(source);
    if (!shown.isValid())
        return false;
    for (QModelIndex parent = shown.parent(); parent.isValid() && parent != rootIndex(); parent = parent.parent())
        expand(parent);
    setCurrentIndex(shown);
    scrollTo(shown);
    return true;
}

QStringList FolderTree::shownFolders() const
{
    QStringList folders;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < m_filter->rowCount(parent); ++row) {
            const QModelIndex child = m_filter->index(row, 0, parent);
            folders.append(m_fileSystem->filePath(m_filter->mapToSource(child)));
            walk(child);
        }
    };
    walk(rootIndex());
    return folders;
}

} // namespace platform

#pragma once
// A tree of folders over QFileSystemModel: the folders beneath one root,
// without files and hidden folders, each shown only when a filter admits it.
// The selected folder is the one the user picked.
#include <QString>
#include <QTreeView>
#include <functional>

class QFileSystemModel;
class QTimer;

namespace platform {

class FolderTreeFilter;

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    // Whether a folder (its absolute path) is shown; its sub-folders are then
    // asked in turn when it is opened.
    using FolderFilter = std::function<bool(const QString& path)>;

    explicit FolderTree(QWidget* parent = nullptr);
    ~FolderTree() override;

    // Shows the folders beneath rootPath; an empty path shows nothing.
    void setRootPath(const QString& rootPath);
    QString rootPath() const { return m_rootPath; }

    // Replaces the filter (an empty one admits every folder) and shows the
    // tree anew.
    void setFolderFilter(FolderFilter filter);

    // The selected folder's absolute path; empty when none.
    QString selectedFolder() const;
    // Selects the folder and opens its parents. False, and the selection kept,
    // when the folder does not exist, lies outside the root or is not admitted.
    bool setSelectedFolder(const QString& path);

    // Every folder shown so far (opened parents' children), in index order.
    QStringList shownFolders() const;

    QFileSystemModel* fileSystem() const { return m_fileSystem; }

signals:
    void selectedFolderChanged(const QString& path);

private:
    QFileSystemModel* m_fileSystem;
    FolderTreeFilter* m_filter;
    QTimer* m_scrollLater;
    QString m_rootPath;
};

} // namespace platform

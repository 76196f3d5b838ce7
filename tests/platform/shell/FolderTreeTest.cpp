// The folder tree's model: folders keep the icons and kinds Qt gives them,
// and the files it reads beside them (never shown) get none.
#include "platform/shell/FolderTree.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FolderTree, FoldersKeepQtsIconsAndFilesGetNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Orders"));
    QFile photo(dir.filePath("photo.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("\xFF\xD8\xFF");
    photo.close();

    platform::FolderTree tree;
    const QAbstractFileIconProvider* icons = tree.fileSystem()->iconProvider();
    ASSERT_NE(icons, nullptr);
    const QAbstractFileIconProvider qts;
    for (const QString& folder : {dir.filePath("Orders"), QDir::rootPath()}) {
        SCOPED_TRACE(folder.toStdString());
        const QFileInfo info(folder);
        EXPECT_EQ(icons->type(info), qts.type(info));
        EXPECT_EQ(icons->icon(info).name(), qts.icon(info).name());
        EXPECT_EQ(icons->icon(info).isNull(), qts.icon(info).isNull());
    }
    const QFileInfo file(photo.fileName());
    EXPECT_TRUE(icons->icon(file).isNull());
    EXPECT_TRUE(icons->type(file).isEmpty());
}

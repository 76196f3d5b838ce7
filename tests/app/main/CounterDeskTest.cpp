// The user's hands of the whole-order tests, where they can go wrong by
// themselves: the folder tree is read in the background and re-sorted as its
// folders arrive, while the hands wait for the next folder to show.
#include "CounterDesk.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CounterDesk, PickFolderOpensTheTreeWhileItsFoldersAreSortedAgainAndAgain)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"a/x/1", "a/y", "m/k/q/deep", "m/k/r", "m/b", "z/k/q"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    platform::FolderTree tree;
    tree.setRootPath(QStringLiteral("/"));
    tree.resize(400, 600);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    // The file system model sorts its rows again whenever a folder has been
    // read; here it does so on every turn of the event loop, each time the
    // other way round.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree.model());
    ASSERT_NE(proxy, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    ASSERT_NE(files, nullptr);
    QTimer resort;
    resort.setInterval(0);
    bool descending = false;
    QObject::connect(&resort, &QTimer::timeout, [&] {
        descending = !descending;
        files->sort(0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    resort.start();

    for (const char* folder : {"m/k/q/deep", "z/k/q", "a/x/1"}) {
        const QString wanted = QDir(root.path()).filePath(QString::fromLatin1(folder));
        EXPECT_TRUE(counterdesk::PickFolder(&tree, wanted)) << folder;
        EXPECT_EQ(tree.selectedFolder(), wanted);
    }
}

} // namespace

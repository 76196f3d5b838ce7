// The user's private folder of working files.
#include "platform/shell/PrivateFolder.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::PrivateFolder;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 0777;
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// The folder is made for the user alone, and a loose folder left by an
// earlier run is tightened to 0700.
TEST(PrivateFolder, MadeForTheUserAlone)
{
    QTemporaryDir home;
    const PrivateFolder fresh(home.filePath("Tmp"));
    fresh.ensure();
    EXPECT_TRUE(QFileInfo(home.filePath("Tmp")).isDir());
    EXPECT_EQ(modeOf(home.filePath("Tmp")), mode_t(0700));

    ASSERT_TRUE(QDir(home.path()).mkdir("Loose"));
    ASSERT_EQ(::chmod(QFile::encodeName(home.filePath("Loose")).constData(), 0777), 0);
    PrivateFolder(home.filePath("Loose")).ensure();
    EXPECT_EQ(modeOf(home.filePath("Loose")), mode_t(0700));
}

// A link planted where the folder belongs is refused, and nothing is made or
// changed at its target.
TEST(PrivateFolder, LinkInItsPlaceIsRefused)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.filePath("Tmp")));
    const PrivateFolder folder(home.filePath("Tmp"));
    EXPECT_THROW(folder.ensure(), platform::IOError);
    EXPECT_EQ(modeOf(elsewhere.path()), mode_t(0755));

    touch(home.filePath("File"));
    EXPECT_THROW(PrivateFolder(home.filePath("File")).ensure(), platform::IOError);
}

// Only the files this run registered are removed; one that cannot be
// removed does not stop the others, and is reported.
TEST(PrivateFolder, RemovesOnlyItsOwnFiles)
{
    QTemporaryDir home;
    PrivateFolder folder(home.filePath("Tmp"));
    const QString first = folder.newFileName(".jpg");
    const QString stuck = folder.newFileName(".jpg");
    const QString last = folder.newFileName(".jpg");
    const QString neverMade = folder.newFileName(".jpg");
    touch(first);
    ASSERT_TRUE(QDir().mkpath(stuck + "/inside")); // a folder cannot be unlinked
    touch(last);
    const QString earlierRun = home.filePath("Tmp/earlier-run.jpg");
    touch(earlierRun);
    EXPECT_FALSE(folder.track(home.filePath("outside.jpg")));

    EXPECT_EQ(folder.removeTracked(), QStringList{stuck});
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_FALSE(QFile::exists(neverMade));
    EXPECT_TRUE(QFile::exists(stuck));
    EXPECT_TRUE(QFile::exists(earlierRun));
}

// Removing goes through the folder itself: when the folder was swapped for a
// link meanwhile, the files at the link's target stay.
TEST(PrivateFolder, SwappedFolderIsNotFollowed)
{
    QTemporaryDir home;
    QTemporaryDir victim;
    PrivateFolder folder(home.filePath("Tmp"));
    const QString copy = folder.newFileName(".jpg");
    touch(copy);
    const QString name = QFileInfo(copy).fileName();
    touch(victim.filePath(name));
    ASSERT_TRUE(QDir(home.filePath("Tmp")).removeRecursively());
    ASSERT_TRUE(QFile::link(victim.path(), home.filePath("Tmp")));

    EXPECT_EQ(folder.removeTracked(), QStringList{copy});
    EXPECT_TRUE(QFile::exists(victim.filePath(name)));
}

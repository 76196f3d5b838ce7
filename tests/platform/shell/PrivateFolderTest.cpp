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

// Every regular file directly in the folder goes, whichever run made it;
// sub-folders, links and whatever lies outside the folder stay untouched.
TEST(PrivateFolder, RemovesEveryRegularFileAndNothingElse)
{
    QTemporaryDir home;
    QTemporaryDir outside;
    PrivateFolder folder(home.filePath("Tmp"));
    const QString thisRun = folder.newFileName(".jpg");
    touch(thisRun);
    const QStringList regular = {thisRun, home.filePath("Tmp/earlier-run-Rotate.jpg"), home.filePath("Tmp/.hidden")};
    for (const QString& file : regular.mid(1))
        touch(file);
    ASSERT_TRUE(QDir().mkpath(home.filePath("Tmp/sub")));
    touch(home.filePath("Tmp/sub/inside.jpg"));
    touch(outside.filePath("customer.jpg"));
    ASSERT_TRUE(QFile::link(outside.filePath("customer.jpg"), home.filePath("Tmp/file-link.jpg")));
    ASSERT_TRUE(QFile::link(outside.path(), home.filePath("Tmp/folder-link")));

    EXPECT_EQ(folder.removeFiles(), QStringList());
    for (const QString& file : regular)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.filePath("Tmp/sub/inside.jpg")));
    EXPECT_TRUE(QFileInfo(home.filePath("Tmp/file-link.jpg")).isSymLink());
    EXPECT_TRUE(QFileInfo(home.filePath("Tmp/folder-link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("customer.jpg")));
}

// A missing folder has nothing to remove and is not made; a folder swapped
// for a link is not entered: the files at the link's target stay, and the
// folder is reported.
TEST(PrivateFolder, MissingOrSwappedFolderIsNotEntered)
{
    QTemporaryDir home;
    PrivateFolder missing(home.filePath("Missing"));
    EXPECT_EQ(missing.removeFiles(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Missing")));

    QTemporaryDir victim;
    PrivateFolder folder(home.filePath("Tmp"));
    const QString copy = folder.newFileName(".jpg");
    touch(copy);
    const QString name = QFileInfo(copy).fileName();
    touch(victim.filePath(name));
    ASSERT_TRUE(QDir(home.filePath("Tmp")).removeRecursively());
    ASSERT_TRUE(QFile::link(victim.path(), home.filePath("Tmp")));

    EXPECT_EQ(folder.removeFiles(), QStringList{home.filePath("Tmp")});
    EXPECT_TRUE(QFile::exists(victim.filePath(name)));
}

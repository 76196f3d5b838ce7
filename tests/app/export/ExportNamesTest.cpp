// The export dialog's names and paths: the proposed next name, the folder,
// the two paths and the names that are refused.
#include "app/export/ExportID.Names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// At the first digit the rest is counted on by one, with at least four digits;
// a rest that is not only digits counts from 0; the count never wraps.
TEST(ExportNames, NextExportFileName)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"Order#0000", "Order#0001"},
        {"Order#9999", "Order#10000"},
        {"Photo5", "Photo0006"},
        {"Order#0012a", "Order#0001"},
        {"Order#0000012", "Order#0013"},
        {"abc", "abc"},
        {"", ""},
        {"7", "0008"},
        {"A1B2", "A0001"},
        {"Order#2147483647", "Order#2147483648"},
        {"Order#9999999999", "Order#10000000000"},
        {"Order#99999999999999999999", "Order#100000000000000000000"},
        {"Order# 12", "Order# 0013"},
        {"Order#12 ", "Order#0001"},
        {"Order#\u0663", "Order#\u0663"}, // only 0 to 9 are digits here
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextExportFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.next)) << c.text;
}

// The folder ends with one separator whether or not it was typed with one;
// blanks around it go; an empty or blank folder is the fallback folder, never "/".
TEST(ExportNames, RootPathAndPaths)
{
    const struct {
        const char* typed;
        const char* root;
    } cases[] = {
        {"/data/Photos", "/data/Photos/"},
        {"/data/Photos/", "/data/Photos/"},
        {"  /data/Photos  ", "/data/Photos/"},
        {"", "/home/clerk/Pictures/"},
        {"   ", "/home/clerk/Pictures/"},
    };
    for (const auto& c : cases) {
        const QString root = ExportRootPath(QString::fromUtf8(c.typed), "/home/clerk/Pictures");
        EXPECT_EQ(root, c.root) << c.typed;
        const TExportPaths paths = BuildExportPaths(root, "Order#0001", "-single", "-multi");
        EXPECT_EQ(paths.Single, QString(c.root) + "Order#0001-single.jpg");
        EXPECT_EQ(paths.Multi, QString(c.root) + "Order#0001-multi.jpg");
        EXPECT_EQ(paths.SingleSample, ".../Order#0001-single.jpg");
        EXPECT_EQ(paths.MultiSample, ".../Order#0001-multi.jpg");
    }
    EXPECT_FALSE(DefaultExportFolder().isEmpty());
    EXPECT_NE(DefaultExportFolder(), "/");

    // An empty suffix names the file after the base name alone.
    EXPECT_EQ(BuildExportPaths("/data/", "Order#0001", "", "-multi").Single, "/data/Order#0001.jpg");
}

// Every refused base name and suffix gives its reason; ordinary names,
// names with spaces, dots inside and an empty suffix pass.
TEST(ExportNames, RefusedNames)
{
    const QString refused[] = {"", "   ", ".", "..", "../x", "a/b", "a\\b", QString("a") + QChar(0) + "b", "/"};
    for (const QString& name : refused) {
        EXPECT_FALSE(ExportBaseNameError(name).isEmpty()) << name.toStdString();
        if (!name.isEmpty()) {
            EXPECT_FALSE(ExportSuffixError(name).isEmpty()) << name.toStdString();
        }
    }
    for (const char* name : {"Order#0001", "Anna Maria", "a.b", "..a", "Žofie"})
        EXPECT_TRUE(ExportBaseNameError(QString::fromUtf8(name)).isEmpty()) << name;
    EXPECT_TRUE(ExportSuffixError("").isEmpty());
    EXPECT_TRUE(ExportSuffixError("-single").isEmpty());
}

// A file directly in the folder stays there, also through a link to the
// folder; anything that climbs out or names a sub-folder does not.
TEST(ExportNames, PathStaysInFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(folder, dir.filePath("link")));
    EXPECT_TRUE(ExportPathStaysInFolder(folder + "/a.jpg", folder + "/"));
    EXPECT_TRUE(ExportPathStaysInFolder(dir.filePath("link/a.jpg"), folder));
    EXPECT_TRUE(ExportPathStaysInFolder("/not/yet/there/a.jpg", "/not/yet/there/"));
    EXPECT_FALSE(ExportPathStaysInFolder(folder + "/../a.jpg", folder + "/"));
    EXPECT_FALSE(ExportPathStaysInFolder(folder + "/sub/a.jpg", folder + "/"));
    EXPECT_FALSE(ExportPathStaysInFolder(folder + "/..", folder + "/"));
    EXPECT_FALSE(ExportPathStaysInFolder(folder + "/", folder + "/"));
}

// The choice is refused, with the reason the user sees, for no mode, a bad
// name or a bad suffix of a chosen mode, and for one path for both files.
TEST(ExportNames, ChoiceErrors)
{
    const TExportChoice good{"/data/", "Order#0001", "-single", "-multi", true, true};
    EXPECT_TRUE(ExportChoiceError(good).isEmpty());

    TExportChoice none = good;
    none.Single = none.Multi = false;
    EXPECT_EQ(ExportChoiceError(none), "Please select at least one export mode");

    TExportChoice climbing = good;
    climbing.FileName = "../../etc/x";
    EXPECT_FALSE(ExportChoiceError(climbing).isEmpty());

    TExportChoice badSuffix = good;
    badSuffix.MultiSuffix = "/..";
    EXPECT_FALSE(ExportChoiceError(badSuffix).isEmpty());
    badSuffix.Multi = false; // the suffix of a mode not chosen does not matter
    EXPECT_TRUE(ExportChoiceError(badSuffix).isEmpty());

    TExportChoice samePath = good;
    samePath.MultiSuffix = "-single";
    EXPECT_TRUE(ExportChoiceError(samePath).contains("/data/Order#0001-single.jpg"));
    samePath.Multi = false; // one file alone is fine
    EXPECT_TRUE(ExportChoiceError(samePath).isEmpty());

    TExportChoice bothEmpty = good;
    bothEmpty.SingleSuffix = bothEmpty.MultiSuffix = "";
    EXPECT_FALSE(ExportChoiceError(bothEmpty).isEmpty());

    // A folder that is not a full path would depend on the working folder.
    for (const char* root : {"Fotos/", "./", "../Fotos/", "~/Fotos/"}) {
        TExportChoice relative = good;
        relative.Root = root;
        EXPECT_TRUE(ExportChoiceError(relative).contains("is not a full path")) << root;
    }
}

// Only the folder the program proposes itself is made without asking, however
// its path is written; a folder that merely looks like it is asked about.
TEST(ExportNames, FolderNeedsAsking)
{
    const struct {
        const char* root;
        bool asks;
    } cases[] = {
        {"/home/clerk/Pictures/", false},
        {"/home/clerk/Pictures", false},
        {"/home/clerk//Pictures/./", false},
        {"/home/clerk/Picture/", true},
        {"/home/clerk/Pictures/2026/", true},
        {"/home/clerk/", true},
        {"/media/usb0/Fotso/", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFolderNeedsAsking(c.root, "/home/clerk/Pictures/"), c.asks) << c.root;
}

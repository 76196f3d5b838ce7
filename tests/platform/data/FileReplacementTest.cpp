// Files replaced as a whole: a disk that fills up, links at the final name or
// in place of the folder, several files put in place together, and what an
// interrupted replacement leaves behind.
#include "platform/data/FileReplacement.h"

#include "platform/data/IniFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::FileReplacement;
using platform::OpenedFolder;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A settings file of the size a day's work leaves.
QByteArray daySettings()
{
    QByteArray text = "[Main]\nLanguage=12\n[PassportFrame]\nExportPathRoot=/home/counter/Orders/\n";
    for (int i = 0; text.size() < 771; ++i)
        text += "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    return text;
}

} // namespace

// A disk that fills up at any byte of the save: the save raises and says why,
// the old settings stay byte for byte, and no temporary is left beside them.
TEST(FileReplacement, FullDiskKeepsTheOldSettings)
{
    const QByteArray old = daySettings();
    for (const rlim_t room : {rlim_t(0), rlim_t(100), rlim_t(old.size() - 1)}) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath("Vorlane.ini");
        put(path, old);
        platform::IniFile ini(path);
        ini.writeString("PassportFrame", "SelectedPrinter", "Counter roll printer");
        try {
            const testsupport::FileSizeLimit full(room);
            ini.save();
            ADD_FAILURE() << "the save reported success";
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains("Vorlane.ini")) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("too large")) << error.message().toStdString();
        }
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(entries(dir.path()), QStringList{"Vorlane.ini"});
    }
}

// With room enough the same save replaces the file and keeps its access rights.
TEST(FileReplacement, SaveWithRoomReplacesAndKeepsTheRights)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.ini");
    put(path, daySettings());
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    platform::IniFile ini(path);
    ini.writeString("PassportFrame", "SelectedPrinter", "Counter roll printer");
    {
        const testsupport::FileSizeLimit full(4096);
        ini.save();
    }
    EXPECT_TRUE(bytesOf(path).contains("SelectedPrinter=Counter roll printer\n"));
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(entries(dir.path()), QStringList{"Vorlane.ini"});
}

// A link at the final name: a settings file kept elsewhere through a link is
// written where the link points; in an opened folder (exports) the link is
// refused and the file it points at keeps its content.
TEST(FileReplacement, LinkAtTheFinalName)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere.txt");
    put(elsewhere, "precious");
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("linked")));

    platform::ReplaceFileContent(dir.filePath("linked"), "followed");
    EXPECT_EQ(bytesOf(elsewhere), "followed");
    EXPECT_TRUE(QFileInfo(dir.filePath("linked")).isSymLink());

    put(elsewhere, "precious");
    const OpenedFolder folder = OpenedFolder::Open(dir.path());
    try {
        FileReplacement refused(folder, "linked");
        ADD_FAILURE() << "a link at the final name was accepted";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("link")) << error.message().toStdString();
    }
    EXPECT_THROW(platform::ReplaceFileContent(dir.filePath("linked"), "x", platform::FinalLink::Refuse), platform::IOError);
    EXPECT_EQ(bytesOf(elsewhere), "precious");
    EXPECT_EQ(entries(dir.path()), (QStringList{"elsewhere.txt", "linked"}));
}

// A link planted at the final name while the file is being written is found
// at the moment it would be replaced: refused, its target untouched.
TEST(FileReplacement, LinkPlantedDuringTheWriteIsRefused)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere.txt");
    put(elsewhere, "precious");
    const OpenedFolder folder = OpenedFolder::Open(dir.path());
    FileReplacement file(folder, "Order#0002-single.jpg");
    file.write("jpeg data");
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("Order#0002-single.jpg")));
    EXPECT_THROW(file.commit(), platform::IOError);
    EXPECT_EQ(bytesOf(elsewhere), "precious");
    EXPECT_TRUE(QFileInfo(dir.filePath("Order#0002-single.jpg")).isSymLink());
    EXPECT_EQ(entries(dir.path()), (QStringList{"Order#0002-single.jpg", "elsewhere.txt"}));
}

// A file that must be new takes its name only while no file has it: one that
// appeared during the write stays as it is and the new content goes away.
TEST(FileReplacement, NewFileNeverReplacesOneThatAppeared)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.dat");
    {
        FileReplacement first(path);
        first.write("starter rules");
        first.commitNew();
    }
    EXPECT_EQ(bytesOf(path), "starter rules");

    put(path, "the user's rules");
    FileReplacement second(path);
    second.write("starter rules");
    try {
        second.commitNew();
        ADD_FAILURE() << "the file in place was replaced";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("Vorlane.dat")) << error.message().toStdString();
    }
    EXPECT_EQ(bytesOf(path), "the user's rules");
    EXPECT_EQ(entries(dir.path()), QStringList{"Vorlane.dat"});
}

// A folder opened once keeps receiving the files when its path is replaced by
// a link to another folder afterwards.
TEST(FileReplacement, FolderReplacedByALinkAfterItWasOpened)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("Orders"));
    ASSERT_TRUE(QDir(root.path()).mkdir("target"));
    const OpenedFolder folder = OpenedFolder::Open(root.filePath("Orders"));
    ASSERT_TRUE(QDir(root.path()).rename("Orders", "moved"));
    ASSERT_TRUE(QFile::link(root.filePath("target"), root.filePath("Orders")));

    FileReplacement file(folder, "Order#0001-single.jpg");
    file.write("jpeg data");
    file.commit();

    EXPECT_EQ(bytesOf(root.filePath("moved/Order#0001-single.jpg")), "jpeg data");
    EXPECT_TRUE(entries(root.filePath("target")).isEmpty());
}

// Several files put in place together: when the check of the second one in
// place fails, the first gets its old content back, a file that was new is
// gone, and nothing else is left in the folder.
TEST(FileReplacement, CommitTogetherIsAllOrNothing)
{
    QTemporaryDir dir;
    put(dir.filePath("Vorlane"), "old program");
    FileReplacement program(dir.filePath("Vorlane"));
    FileReplacement language(dir.filePath("Vorlane.DE"));
    program.write("new program");
    language.write("neue Sprache");

    EXPECT_THROW(platform::CommitTogether({&program, &language},
                                          [](size_t index) {
                                              if (index == 1)
                                                  throw platform::IOError("the digest differs");
                                          }),
                 platform::IOError);
    EXPECT_EQ(bytesOf(dir.filePath("Vorlane")), "old program");
    EXPECT_EQ(entries(dir.path()), QStringList{"Vorlane"});

    FileReplacement again(dir.filePath("Vorlane"));
    FileReplacement languageAgain(dir.filePath("Vorlane.DE"));
    again.write("new program");
    languageAgain.write("neue Sprache");
    std::vector<QByteArray> seenInPlace;
    platform::CommitTogether({&again, &languageAgain}, [&](size_t index) {
        seenInPlace.push_back(bytesOf(dir.filePath(index == 0 ? "Vorlane" : "Vorlane.DE")));
    });
    EXPECT_EQ(seenInPlace, (std::vector<QByteArray>{"new program", "neue Sprache"}));
    EXPECT_EQ(entries(dir.path()), (QStringList{"Vorlane", "Vorlane.DE"}));
}

// Several files together on a disk that fills up while the second is written:
// nothing is put in place.
TEST(FileReplacement, CommitTogetherOnAFullDisk)
{
    QTemporaryDir dir;
    put(dir.filePath("Vorlane"), "old program");
    try {
        const testsupport::FileSizeLimit full(1000);
        FileReplacement program(dir.filePath("Vorlane"));
        FileReplacement big(dir.filePath("big.dat"));
        program.write("new program");
        big.write(QByteArray(5000, 'x'));
        platform::CommitTogether({&program, &big});
        ADD_FAILURE() << "reported success";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("big.dat")) << error.message().toStdString();
    }
    EXPECT_EQ(bytesOf(dir.filePath("Vorlane")), "old program");
    EXPECT_EQ(entries(dir.path()), QStringList{"Vorlane"});
}

// What a killed save left is removed: only regular files named after the file
// with six letters or digits added; the file itself, other names, links and
// folders stay.
TEST(FileReplacement, StaleTemporariesAreRemoved)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    put(dir.filePath("Vorlane.ini"), "settings");
    put(dir.filePath("Vorlane.ini.a1B2c3"), "");
    put(dir.filePath("Vorlane.ini.ZZ9zz9"), "half");
    put(dir.filePath("Vorlane.ini.bak"), "kept");
    put(dir.filePath("Vorlane.ini.a1-2c3"), "kept");
    put(dir.filePath("Other.ini.a1B2c3"), "kept");
    put(dir.filePath("elsewhere"), "precious");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("Vorlane.ini.LiNk00")));
    ASSERT_TRUE(folder.mkdir("Vorlane.ini.folder"));

    const QStringList removed = platform::RemoveStaleReplacements(dir.path(), {"Vorlane.ini"});

    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(entries(dir.path()), (QStringList{"Other.ini.a1B2c3", "Vorlane.ini", "Vorlane.ini.LiNk00", "Vorlane.ini.a1-2c3",
                                                "Vorlane.ini.bak", "Vorlane.ini.folder", "elsewhere"}));
    EXPECT_EQ(bytesOf(dir.filePath("elsewhere")), "precious");
}

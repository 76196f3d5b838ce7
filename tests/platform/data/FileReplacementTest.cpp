// Files replaced as a whole: a disk that fills up, links at the final name or
// in place of the folder, several files put in place together, a disk without
// second links, and what an interrupted replacement leaves behind.
#include "platform/data/FileReplacement.h"

#include "platform/data/IniFile.h"
#include "support/FatLikeDisk.h"
#include "support/FatStick.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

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

// What a killed save left is removed: only the program's own marked names for
// the files asked for (a SQLite journal beside one included). The user's own
// copies beside the files, whatever their names, other names, links, folders
// and a temporary that a running save holds stay.
TEST(FileReplacement, StaleTemporariesAreRemoved)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QStringList users = {"Vorlane.dat.before", "Vorlane.ini.backup", "Vorlane.ini.a1B2c3", "VorlaneDB.flg.Copy01",
                               ".Vorlane.ini.backup"};
    const QStringList marked = {".Vorlane.ini.~vorlane-a1B2c3", ".Vorlane.ini.~vorlane-ZZ9zz9",
                                ".Vorlane.dat.~vorlane-Qw3rt7-journal"};
    for (const QString& name : users + marked + QStringList{"Vorlane.ini", ".Other.ini.~vorlane-a1B2c3", "elsewhere"})
        put(dir.filePath(name), name.toUtf8());
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath(".Vorlane.ini.~vorlane-LiNk00")));
    ASSERT_TRUE(folder.mkdir(".Vorlane.ini.~vorlane-folder"));
    // A rules database built beside the real one by a start that was killed.
    QTemporaryFile building(platform::MarkedTemporaryTemplate(dir.filePath("Vorlane.dat")));
    ASSERT_TRUE(building.open());
    building.setAutoRemove(false);
    const QString buildingName = QFileInfo(building.fileName()).fileName();
    building.close();
    // A save in progress, under a name of its own on a disk without nameless files.
    const testsupport::FatLikeDisk fat;
    FileReplacement saving(dir.filePath("Vorlane.ini"));
    saving.write("saving now");
    const QStringList before = entries(dir.path());

    const QStringList removed =
        platform::RemoveStaleReplacements(dir.path(), {"Vorlane.ini", "Vorlane.dat", "VorlaneDB.flg"});

    EXPECT_EQ(removed.size(), marked.size() + 1) << removed.join(", ").toStdString();
    QStringList expected = before;
    for (const QString& name : marked + QStringList{buildingName})
        EXPECT_TRUE(expected.removeOne(name)) << name.toStdString();
    EXPECT_EQ(entries(dir.path()), expected);
    for (const QString& name : users)
        EXPECT_EQ(bytesOf(dir.filePath(name)), name.toUtf8());
    EXPECT_EQ(bytesOf(dir.filePath("elsewhere")), "elsewhere");
    saving.commit();
    EXPECT_EQ(bytesOf(dir.filePath("Vorlane.ini")), "saving now");
}

namespace {

// Exports an order twice over an earlier one into folder, on a disk without
// second links: a failed check brings the old photo back (with its rights
// where the disk keeps them), a disk too full for the copy of the old file
// refuses the replacement with the reason, a passing check puts both new files
// in place, and no copy is left.
void replaceTogetherWithoutLinks(const QString& folder, bool rightsKept)
{
    const QString photo = folder + "/Order#0001-single.jpg";
    const QByteArray old(5000, 'o');
    put(photo, old);
    const QFile::Permissions rights =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    if (rightsKept) {
        ASSERT_TRUE(QFile::setPermissions(photo, rights));
    }
    const OpenedFolder opened = OpenedFolder::Open(folder);
    const auto exportBoth = [&](const std::function<void(size_t)>& check) {
        FileReplacement single(opened, "Order#0001-single.jpg");
        FileReplacement multi(opened, "Order#0001-multi.jpg");
        single.write("new photo");
        multi.write("new sheet");
        platform::CommitTogether({&single, &multi}, check);
    };

    EXPECT_THROW(exportBoth([](size_t index) {
                     if (index == 1)
                         throw platform::IOError("the sheet reads back wrong");
                 }),
                 platform::IOError);
    EXPECT_EQ(bytesOf(photo), old);
    if (rightsKept) {
        EXPECT_EQ(QFile::permissions(photo), rights);
    }
    EXPECT_EQ(entries(folder), QStringList{"Order#0001-single.jpg"});

    try {
        const testsupport::FileSizeLimit full(1000);
        exportBoth({});
        ADD_FAILURE() << "replaced without a copy of the old file";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("Order#0001-single.jpg")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("too large")) << error.message().toStdString();
    }
    EXPECT_EQ(bytesOf(photo), old);
    EXPECT_EQ(entries(folder), QStringList{"Order#0001-single.jpg"});

    exportBoth({});
    EXPECT_EQ(bytesOf(photo), "new photo");
    EXPECT_EQ(bytesOf(folder + "/Order#0001-multi.jpg"), "new sheet");
    EXPECT_EQ(entries(folder), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
}

} // namespace

// On a disk that refuses second links as FAT does, the old files are kept
// aside as copies, with the same guarantees as with links.
TEST(FileReplacement, CommitTogetherOnADiskWithoutLinks)
{
    const testsupport::FatLikeDisk fat;
    QTemporaryDir dir;
    replaceTogetherWithoutLinks(dir.path(), true);
    EXPECT_GT(testsupport::FatLikeDisk::refusedLinks, 0) << "the disk was never asked for a link";
}

// The same on a real FAT file system, as on a USB stick.
TEST(FileReplacement, CommitTogetherOnAFatStick)
{
    const testsupport::FatStick stick;
    if (!stick.unavailable().isEmpty())
        GTEST_SKIP() << stick.unavailable().toStdString();
    ASSERT_FALSE(QFile::link(stick.path() + "/none", stick.path() + "/link")) << "the stick took a link";
    replaceTogetherWithoutLinks(stick.path(), false);
}

// Another program (a viewer, a backup tool) holds a lock on the photo
// exported before: "replace" keeps the old photo aside all the same. A
// passing check puts the new pair in place; a failing one gives back the old
// pair. Nothing else is left either way.
TEST(FileReplacement, ReplaceWhileAnotherProgramLocksTheOldFile)
{
    for (const bool checkPasses : {true, false}) {
        SCOPED_TRACE(checkPasses ? "check passes" : "check fails");
        QTemporaryDir dir;
        put(dir.filePath("Order#0001-single.jpg"), "old photo");
        put(dir.filePath("Order#0001-multi.jpg"), "old sheet");
        const int viewer = ::open(QFile::encodeName(dir.filePath("Order#0001-single.jpg")).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(viewer, 0);
        ASSERT_EQ(::flock(viewer, LOCK_EX | LOCK_NB), 0);
        const OpenedFolder opened = OpenedFolder::Open(dir.path());
        FileReplacement single(opened, "Order#0001-single.jpg");
        FileReplacement multi(opened, "Order#0001-multi.jpg");
        single.write("new photo");
        multi.write("new sheet");
        try {
            platform::CommitTogether({&single, &multi}, [&](size_t index) {
                if (index == 1 && !checkPasses)
                    throw platform::IOError("the sheet reads back wrong");
            });
            EXPECT_TRUE(checkPasses) << "a failed check was passed over";
        } catch (const platform::IOError& error) {
            EXPECT_EQ(error.message().toStdString(), "the sheet reads back wrong");
        }
        EXPECT_EQ(bytesOf(dir.filePath("Order#0001-single.jpg")), checkPasses ? "new photo" : "old photo");
        EXPECT_EQ(bytesOf(dir.filePath("Order#0001-multi.jpg")), checkPasses ? "new sheet" : "old sheet");
        EXPECT_EQ(entries(dir.path()), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
        ::close(viewer);
    }
}

namespace {

// Where the child below stops and waits to be killed.
const char* const kStopWhileWritingTheSheet = "sheet";
const char* const kStopOnceThePhotoIsWritten = "photo";
const char* const kStopBetweenTheRenames = "renames";

// Says that the child reached its stop, and waits there to be killed.
[[noreturn]] void stopHere()
{
    std::printf("stopped\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Renames the first file into place, then stops before the second.
int renameThenStop(int fromFolder, const char* from, int toFolder, const char* to)
{
    static int calls = 0;
    if (++calls == 2)
        stopHere();
    return ::renameat(fromFolder, from, toFolder, to);
}

} // namespace

// The child side of the kill tests: exports an order into the folder it is
// given and stops where it is told: while it writes the sheet (alone, or
// after the photo), or between the renames that put the photo and the sheet in place.
TEST(FileReplacementChild, StopsHalfWayThroughAnExport)
{
    const QString folder = qEnvironmentVariable("VORLANE_REPLACEMENT_CHILD");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill tests";
    std::optional<testsupport::FatLikeDisk> fat;
    if (qEnvironmentVariableIsSet("VORLANE_REPLACEMENT_CHILD_FAT"))
        fat.emplace();
    const QByteArray stop = qgetenv("VORLANE_REPLACEMENT_CHILD_STOP");
    const OpenedFolder opened = OpenedFolder::Open(folder);
    std::optional<FileReplacement> single;
    if (stop != kStopWhileWritingTheSheet) {
        single.emplace(opened, "Order#0001-single.jpg");
        single->write("new photo");
        single->finish();
    }
    FileReplacement sheet(opened, "Order#0001-multi.jpg");
    if (stop != kStopBetweenTheRenames) {
        sheet.write(QByteArray(300000, 'p'));
        stopHere();
    }
    sheet.write("new sheet");
    platform::SetRenameCall(&renameThenStop);
    platform::CommitTogether({&*single, &sheet});
}

namespace {

// Starts the child above on folder, waits until it stops and kills it.
void killAnExportIn(const QString& folder, bool fatLike, const char* stop = kStopWhileWritingTheSheet)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VORLANE_REPLACEMENT_CHILD", folder);
    environment.insert("VORLANE_REPLACEMENT_CHILD_STOP", stop);
    if (fatLike)
        environment.insert("VORLANE_REPLACEMENT_CHILD_FAT", "1");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FileReplacementChild.*"});
    QByteArray output;
    while (!output.contains("stopped") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("stopped")) << output.constData();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
}

// Kills an export into folder at stop and checks what it left: nothing at
// all, or where the disk has no nameless files (FAT) the marked temporaries
// of the files written (leftOver) that the next export there removes. The
// sheet exported before and the user's copy beside it stay.
void killedExportLeavesNoPartialPhoto(const QString& folder, bool fatLike, const char* stop, int leftOver)
{
    put(folder + "/Order#0001-multi.jpg", "the sheet exported before");
    put(folder + "/Order#0001-multi.jpg.before", "the user's copy");
    const QStringList kept = entries(folder);

    killAnExportIn(folder, fatLike, stop);

    const QStringList left = entries(folder);
    EXPECT_EQ(left.size(), kept.size() + leftOver) << left.join(", ").toStdString();
    const QStringList removed = platform::RemoveStaleReplacements(OpenedFolder::Open(folder));
    EXPECT_EQ(removed.size(), leftOver);
    EXPECT_EQ(entries(folder), kept);
    EXPECT_EQ(bytesOf(folder + "/Order#0001-multi.jpg"), "the sheet exported before");
    EXPECT_EQ(bytesOf(folder + "/Order#0001-multi.jpg.before"), "the user's copy");
}

} // namespace

// An export killed while it writes leaves no part of the photo or the sheet,
// nor the complete photo written before the sheet: nothing at all where files
// can be written without a name; on a disk without them (FAT) only marked
// temporaries, which the next export in that folder removes.
TEST(FileReplacement, KilledExportLeavesNoPartialPhoto)
{
    struct Case {
        bool fatLike;
        const char* stop;
        int leftOver;
    };
    for (const Case& c : {Case{false, kStopWhileWritingTheSheet, 0}, Case{false, kStopOnceThePhotoIsWritten, 0},
                          Case{true, kStopWhileWritingTheSheet, 1}, Case{true, kStopOnceThePhotoIsWritten, 2}}) {
        SCOPED_TRACE(std::string(c.fatLike ? "disk without nameless files, " : "disk with nameless files, ") + c.stop);
        QTemporaryDir dir;
        killedExportLeavesNoPartialPhoto(dir.path(), c.fatLike, c.stop, c.leftOver);
    }
}

// The same on a real FAT file system, as on a USB stick.
TEST(FileReplacement, KilledExportOnAFatStick)
{
    const testsupport::FatStick stick;
    if (!stick.unavailable().isEmpty())
        GTEST_SKIP() << stick.unavailable().toStdString();
    killedExportLeavesNoPartialPhoto(stick.path(), false, kStopWhileWritingTheSheet, 1);
}

namespace {

// How the folder is tidied after a kill: by the next export there, or, for
// the data folder, by the next start, which tidies the names it knows.
enum class Tidy { NextExport, NextStart };

// Kills a replacement of an order's photo and sheet in folder between the two
// renames, when the new photo stands beside the old sheet, and checks that
// the tidy-up puts the old pair back (without a photo where there was none)
// and leaves nothing else.
void killedBetweenTheRenamesLeavesTheOldPair(const QString& folder, bool fatLike, Tidy tidy, bool photoBefore = true)
{
    if (photoBefore)
        put(folder + "/Order#0001-single.jpg", "old photo");
    put(folder + "/Order#0001-multi.jpg", "old sheet");
    put(folder + "/Order#0001-multi.jpg.before", "the user's copy");
    const QStringList kept = entries(folder);

    killAnExportIn(folder, fatLike, kStopBetweenTheRenames);
    ASSERT_EQ(bytesOf(folder + "/Order#0001-single.jpg"), "new photo") << "not killed between the renames";
    ASSERT_EQ(bytesOf(folder + "/Order#0001-multi.jpg"), "old sheet") << "not killed between the renames";

    if (tidy == Tidy::NextExport)
        platform::RemoveStaleReplacements(OpenedFolder::Open(folder));
    else
        platform::RemoveStaleReplacements(folder, {"Order#0001-single.jpg", "Order#0001-multi.jpg"});
    EXPECT_EQ(bytesOf(folder + "/Order#0001-single.jpg"), photoBefore ? "old photo" : "<missing>");
    EXPECT_EQ(bytesOf(folder + "/Order#0001-multi.jpg"), "old sheet");
    EXPECT_EQ(bytesOf(folder + "/Order#0001-multi.jpg.before"), "the user's copy");
    EXPECT_EQ(entries(folder), kept);
}

} // namespace

// A replacement of a photo and its sheet killed between the two renames: the
// kept copy of the old photo is not removed while the pair is mixed; the next
// export into that folder, or the next start for the data folder, puts the
// old pair back together.
TEST(FileReplacement, KilledBetweenTheRenamesLeavesTheOldPair)
{
    struct Case {
        bool fatLike;
        Tidy tidy;
        bool photoBefore;
    };
    for (const Case& c : {Case{false, Tidy::NextExport, true}, Case{true, Tidy::NextExport, true},
                          Case{false, Tidy::NextStart, true}, Case{false, Tidy::NextExport, false}}) {
        SCOPED_TRACE(std::string(c.fatLike ? "disk without links, " : "disk with links, ") +
                     (c.tidy == Tidy::NextExport ? "next export" : "next start") +
                     (c.photoBefore ? "" : ", no photo before"));
        QTemporaryDir dir;
        killedBetweenTheRenamesLeavesTheOldPair(dir.path(), c.fatLike, c.tidy, c.photoBefore);
    }
}

// The same on a real FAT file system, as on a USB stick.
TEST(FileReplacement, KilledBetweenTheRenamesOnAFatStick)
{
    const testsupport::FatStick stick;
    if (!stick.unavailable().isEmpty())
        GTEST_SKIP() << stick.unavailable().toStdString();
    killedBetweenTheRenamesLeavesTheOldPair(stick.path(), false, Tidy::NextExport);
}

// A record of a pair that a kill cut short while it was written (before any
// file was renamed), or that names a file it did not put there, changes
// nothing: the user's files stay, and the record and the marked files go.
TEST(FileReplacement, RecordThatDoesNotFitTheFolderChangesNothing)
{
    const QByteArray naming = "vorlane pair 1\n"
                              "Order%230001-single.jpg .Order%230001-single.jpg.~vorlane-Tmp001 - 1\n"
                              "Order%230001-multi.jpg .Order%230001-multi.jpg.~vorlane-Tmp002 - 2\n"
                              "end\n";
    for (const QByteArray& record : {naming.left(naming.size() - 4), naming}) {
        SCOPED_TRACE(record.endsWith("end\n") ? "record of files not put there" : "record cut short");
        QTemporaryDir dir;
        put(dir.filePath("Order#0001-single.jpg"), "the user's photo");
        put(dir.filePath("Order#0001-multi.jpg"), "the user's sheet");
        put(dir.filePath(".Order#0001-multi.jpg.~vorlane-Tmp002"), "a complete sheet");
        put(dir.filePath(".Order#0001-single.jpg.~vorlane-Rec001.pair"), record);

        platform::RemoveStaleReplacements(OpenedFolder::Open(dir.path()));

        EXPECT_EQ(entries(dir.path()), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
        EXPECT_EQ(bytesOf(dir.filePath("Order#0001-single.jpg")), "the user's photo");
        EXPECT_EQ(bytesOf(dir.filePath("Order#0001-multi.jpg")), "the user's sheet");
    }
}

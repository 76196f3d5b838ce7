// Modules are taken from the running program's folder only, and a missing or
// foreign module is refused with a message that names the file.
#include "platform/Exception.h"
#include "platform/modules/ProgramModule.h"
#include "platform/vision/VisionModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

QString uniqueModuleName()
{
    return QStringLiteral("libvorlane-test-%1.so").arg(QUuid::createUuid().toString(QUuid::Id128));
}

// The message of the IOError that loading raises, or empty when none.
QString loadFailure(const QString& fileName, const char* entry)
{
    try {
        (void)platform::ProgramModuleEntry(fileName, entry);
    } catch (const platform::IOError& error) {
        return error.message();
    }
    return {};
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Restores the working directory when the test ends.
struct WorkingDirectory {
    QString before = QDir::currentPath();
    ~WorkingDirectory() { QDir::setCurrent(before); }
};

TEST(ProgramModule, FolderIsThatOfTheRunningProgram)
{
    EXPECT_EQ(platform::ProgramFolder(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// A link to the running file that cannot be read is refused: the working directory never stands in for the program's
// folder, even when it holds a module of that name.
TEST(ProgramModule, UnreadableProgramLinkIsRefused)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString module = QStringLiteral("libvorlane-vision.so");
    ASSERT_TRUE(QFile::copy(QDir(platform::ProgramFolder()).absoluteFilePath(module), place.filePath(module)));
    WorkingDirectory restore;
    ASSERT_TRUE(QDir::setCurrent(place.path()));
    const struct {
        const char* what;
        QString link;
    } cases[] = {
        {"no such link", place.filePath("missing-link")},
        {"a plain file, no link", place.filePath(module)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const QString folder = platform::FolderOfProgramLink(c.link);
            ADD_FAILURE() << "taken as the program's folder: " << folder.toStdString();
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains(c.link)) << error.message().toStdString();
        }
    }
}

TEST(ProgramModule, ModuleBesideTheProgramGivesItsEntryOnce)
{
    void* first = platform::ProgramModuleEntry(QStringLiteral("libvorlane-vision.so"), platform::kVisionModuleEntry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::ProgramModuleEntry(QStringLiteral("libvorlane-vision.so"), platform::kVisionModuleEntry), first);
    EXPECT_NO_THROW((void)platform::TheVisionModule());
}

TEST(ProgramModule, RefusedModulesAreNamedWithTheReason)
{
    const QString besideProgram = QDir(platform::ProgramFolder()).absoluteFilePath(uniqueModuleName());
    const QString notAModule = QDir(platform::ProgramFolder()).absoluteFilePath(uniqueModuleName());
    writeFile(notAModule, "not a shared object");
    struct Case {
        const char* what;
        QString fileName;
        const char* entry;
        QString expectedPath;
        const char* expectedReason;
    };
    const Case cases[] = {
        {"missing", QFileInfo(besideProgram).fileName(), "Entry", besideProgram, "is missing"},
        {"no shared object", QFileInfo(notAModule).fileName(), "Entry", notAModule, "could not be loaded"},
        {"another build's module", QStringLiteral("libvorlane-vision.so"), "VorlaneVisionModuleV0",
         QDir(platform::ProgramFolder()).absoluteFilePath(QStringLiteral("libvorlane-vision.so")), "does not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = loadFailure(c.fileName, c.entry);
        EXPECT_TRUE(message.contains(c.expectedPath)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.expectedReason))) << message.toStdString();
    }
    QFile::remove(notAModule);
}

// A module of that name in the working directory is not looked at.
TEST(ProgramModule, WorkingDirectoryIsNotSearched)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString name = uniqueModuleName();
    QFile::copy(QDir(platform::ProgramFolder()).absoluteFilePath(QStringLiteral("libvorlane-vision.so")),
                elsewhere.filePath(name));
    WorkingDirectory restore;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_TRUE(loadFailure(name, platform::kVisionModuleEntry).contains(QLatin1String("is missing")));
}

} // namespace

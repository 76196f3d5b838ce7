#include "platform/desktop/SingleInstance.h"
#include "platform/Exception.h"
#include "support/FileSizeLimit.h"
#include "support/OtherUser.h"
#include "support/ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A runtime folder of its own for one test.
class ScopedRuntimeFolder {
public:
    ScopedRuntimeFolder() : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }
    ~ScopedRuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_previous); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace

// One first instance at a time; releasing lets the next one be first.
TEST(SingleInstance, OneFirstAtATime)
{
    ScopedRuntimeFolder runtime;
    platform::SingleInstance first("Program");
    platform::SingleInstance second("Program");
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.isFirst());
    first.release();
    EXPECT_TRUE(second.acquire());
    EXPECT_TRUE(platform::SingleInstance("Other").acquire());
}

// A lock left by a program that died (its process is gone) is taken over,
// and so is the socket file it left.
TEST(SingleInstance, LockOfADeadProgramIsTakenOver)
{
    ScopedRuntimeFolder runtime;
    QProcess gone;
    gone.start("sleep", {"30"});
    ASSERT_TRUE(gone.waitForStarted(5000));
    const qint64 deadPid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished(5000));
    platform::SingleInstance guard("Program");
    {
        // A lock as this machine writes it, then its process id replaced by the dead one's.
        QLockFile written(guard.lockFilePath());
        ASSERT_TRUE(written.tryLock(0));
        QFile file(guard.lockFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines[0] = QByteArray::number(deadPid);
        written.unlock();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
    }
    QFile socket(guard.socketPath());
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    EXPECT_TRUE(guard.acquire());
}

// A later start's command line reaches the first instance.
TEST(SingleInstance, HandsTheCommandLineToTheFirst)
{
    ScopedRuntimeFolder runtime;
    platform::SingleInstance first("Program");
    ASSERT_TRUE(first.acquire());
    QSignalSpy received(&first, &platform::SingleInstance::commandLineReceived);
    bool sent = false;
    // The sender waits for the answer, so it runs beside the first's event loop.
    std::thread later([&] { sent = platform::SingleInstance("Program").sendToFirst({"Vorlane", "photo.jpg"}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
    later.join();
    EXPECT_TRUE(sent);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList({"Vorlane", "photo.jpg"}));
}

// Without a first instance the hand-over reports failure instead of waiting forever.
TEST(SingleInstance, NoFirstNoHandOver)
{
    ScopedRuntimeFolder runtime;
    EXPECT_FALSE(platform::SingleInstance("Program").sendToFirst({"Vorlane"}, 300));
}

// A stray peer that floods the socket is cut off and counts as a plain
// "come forward"; the first instance goes on listening, and the next start's
// command line arrives whole.
TEST(SingleInstance, FloodingPeerIsCutOffAndTheGuardListensOn)
{
    ScopedRuntimeFolder runtime;
    platform::SingleInstance first("Program");
    ASSERT_TRUE(first.acquire());
    QSignalSpy received(&first, &platform::SingleInstance::commandLineReceived);

    std::thread flood([path = first.socketPath().toLocal8Bit()] {
        const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const QByteArray junk(256 * 1024, 'x');
            (void)::send(handle, junk.constData(), size_t(junk.size()), MSG_NOSIGNAL);
        }
        ::close(handle);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
    flood.join();
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList());

    bool sent = false;
    std::thread later([&] { sent = platform::SingleInstance("Program").sendToFirst({"Vorlane", "photo.jpg"}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    later.join();
    EXPECT_TRUE(sent);
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toStringList(), QStringList({"Vorlane", "photo.jpg"}));
}

// A runtime folder that cannot take the lock file (here a full disk) is no
// other program holding it: the guard says so instead of answering "not first".
TEST(SingleInstance, LockFileThatCannotBeMadeIsAnError)
{
    ScopedRuntimeFolder runtime;
    platform::SingleInstance guard("Program");
    {
        const testsupport::FileSizeLimit full(0);
        EXPECT_THROW(guard.acquire(), platform::IOError);
    }
    EXPECT_FALSE(guard.isFirst());
    EXPECT_TRUE(guard.acquire());
}

// One holder of a data folder, whichever session (runtime folder) it runs
// in; release frees it for the next one.
TEST(SingleInstance, OneHolderOfADataFolderAcrossSessions)
{
    QTemporaryDir data;
    ScopedRuntimeFolder firstSession;
    platform::SingleInstance first("Program");
    ASSERT_TRUE(first.acquire());
    ScopedRuntimeFolder secondSession;
    platform::SingleInstance second("Program");
    ASSERT_TRUE(second.acquire());

    EXPECT_TRUE(first.lockDataFolder(data.path()));
    EXPECT_FALSE(second.lockDataFolder(data.path()));
    EXPECT_FALSE(second.holdsDataFolder());
    QTemporaryDir otherData;
    EXPECT_TRUE(second.lockDataFolder(otherData.path()));
    second.release();
    first.release();
    EXPECT_TRUE(second.lockDataFolder(data.path()));
    EXPECT_TRUE(QFile::exists(data.filePath("Program.lock")));
}

// The lock of a program that was killed is free at once: the system let go of
// it with the process, whatever the file still says.
TEST(SingleInstance, DataFolderLockOfAKilledProgramIsFree)
{
    QTemporaryDir data;
    platform::SingleInstance guard("Program");
    QProcess holder;
    holder.start("flock", {"--exclusive", "--no-fork", guard.dataLockPath(data.path()), "sleep", "60"});
    ASSERT_TRUE(holder.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform::SingleInstance("Program").lockDataFolder(data.path()); }, 5000));
    EXPECT_FALSE(guard.lockDataFolder(data.path()));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_TRUE(guard.lockDataFolder(data.path()));
}

// A data folder the user cannot write to is locked all the same, with the
// lock file of an earlier start or without one; a folder the user cannot even
// open, without a lock file, is an error that names the file.
TEST(SingleInstance, DataFolderThatCannotBeWrittenTo)
{
    QTemporaryDir withLock, withoutLock, closed;
    for (const QTemporaryDir* folder : {&withLock, &withoutLock})
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    QFile file(withLock.filePath("Program.lock"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    const testsupport::AsOtherUser stranger;
    if (!stranger.active())
        GTEST_SKIP() << "needs root to act as another user";
    for (const QTemporaryDir* folder : {&withLock, &withoutLock}) {
        SCOPED_TRACE(folder == &withLock ? "with a lock file" : "without a lock file");
        platform::SingleInstance guard("Program");
        EXPECT_TRUE(guard.lockDataFolder(folder->path()));
        EXPECT_FALSE(platform::SingleInstance("Program").lockDataFolder(folder->path()));
    }
    EXPECT_FALSE(QFile::exists(withoutLock.filePath("Program.lock")));
    platform::SingleInstance guard("Program");
    try {
        guard.lockDataFolder(closed.path());
        ADD_FAILURE() << "a lock without its file or its folder";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains(closed.filePath("Program.lock"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("Permission denied")) << error.message().toStdString();
    }
}

namespace {

// A read-only view of a folder (a read-only bind mount) for a while, as a
// write-protected medium or a session whose data folder is mounted so shows
// it. Only where the tests may mount (as root); check active().
class ReadOnlyView {
public:
    ReadOnlyView(const QString& folder, const QString& view) : m_view(QFile::encodeName(view))
    {
        m_active = ::mount(QFile::encodeName(folder).constData(), m_view.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (m_active && ::mount(nullptr, m_view.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::umount2(m_view.constData(), MNT_DETACH);
            m_active = false;
        }
    }
    ~ReadOnlyView()
    {
        if (m_active)
            ::umount2(m_view.constData(), MNT_DETACH);
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;

    bool active() const { return m_active; }

private:
    QByteArray m_view;
    bool m_active = false;
};

} // namespace

// A read-only data folder without a lock file is locked without making one,
// and still by one holder only: a second start on it, or on the same folder
// where it can be written to, is kept off, whichever comes first.
TEST(SingleInstance, ReadOnlyDataFolderWithoutALockFile)
{
    QTemporaryDir data, viewFolder;
    ASSERT_TRUE(QDir().mkpath(data.filePath("medium")));
    const testsupport::ScratchMount readOnly(data.filePath("medium"), testsupport::ScratchMount::Kind::ReadOnly);
    if (!readOnly.active())
        GTEST_SKIP() << "needs root to mount a read-only folder";
    platform::SingleInstance guard("Program");
    EXPECT_TRUE(guard.lockDataFolder(data.filePath("medium")));
    EXPECT_TRUE(guard.holdsDataFolder());
    EXPECT_FALSE(platform::SingleInstance("Program").lockDataFolder(data.filePath("medium")));
    EXPECT_FALSE(QFile::exists(data.filePath("medium/Program.lock")));
    guard.release();

    const ReadOnlyView view(data.path(), viewFolder.path());
    ASSERT_TRUE(view.active());
    EXPECT_TRUE(guard.lockDataFolder(viewFolder.path()));
    platform::SingleInstance writer("Program");
    EXPECT_FALSE(writer.lockDataFolder(data.path())) << "a second holder where the folder can be written to";
    guard.release();
    EXPECT_TRUE(writer.lockDataFolder(data.path()));
    EXPECT_FALSE(guard.lockDataFolder(viewFolder.path())) << "a second holder on the read-only view";
}

// A link with the lock file's name is refused, whether it points at nothing
// or at a file, outside the folder: nothing is made, opened or changed through it.
TEST(SingleInstance, LinkAtTheDataFolderLockIsRefused)
{
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        QTemporaryDir data, outside;
        const QString target = outside.filePath("planted.lock");
        if (!dangling) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("someone's file");
        }
        platform::SingleInstance guard("Program");
        ASSERT_TRUE(QFile::link(target, guard.dataLockPath(data.path())));
        try {
            guard.lockDataFolder(data.path());
            ADD_FAILURE() << "the lock was taken through a link";
        } catch (const platform::IOError& error) {
            EXPECT_TRUE(error.message().contains(guard.dataLockPath(data.path()))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("link")) << error.message().toStdString();
        }
        EXPECT_FALSE(guard.holdsDataFolder());
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  dangling ? QStringList() : QStringList{"planted.lock"});
        QFile file(target);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), dangling ? "" : "someone's file");
    }
}

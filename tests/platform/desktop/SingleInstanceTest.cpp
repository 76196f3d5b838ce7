#include "platform/desktop/SingleInstance.h"
#include "platform/Exception.h"
#include "support/FileSizeLimit.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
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

// A data folder the user cannot write to: an existing lock file is locked
// all the same; one that cannot be made is an error that names it.
TEST(SingleInstance, DataFolderThatCannotBeWrittenTo)
{
    QTemporaryDir withLock, withoutLock;
    for (const QTemporaryDir* folder : {&withLock, &withoutLock})
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther);
    QFile file(withLock.filePath("Program.lock"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    const testsupport::AsOtherUser stranger;
    if (!stranger.active())
        GTEST_SKIP() << "needs root to act as another user";
    platform::SingleInstance guard("Program");
    try {
        guard.lockDataFolder(withoutLock.path());
        ADD_FAILURE() << "a lock without its file";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains(withoutLock.filePath("Program.lock"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("Permission denied")) << error.message().toStdString();
    }
    EXPECT_TRUE(guard.lockDataFolder(withLock.path()));
    EXPECT_FALSE(platform::SingleInstance("Program").lockDataFolder(withLock.path()));
}

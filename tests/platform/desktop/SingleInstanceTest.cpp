#include "platform/desktop/SingleInstance.h"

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

// Qt's printing backend on a private cupsd whose process is stopped (SIGSTOP),
// as a print server that hangs: every operation that asks the server gives up
// after its deadline with a PrintError saying that the server does not answer,
// instead of waiting on it.
#include "platform/desktop/EndSignals.h"
#include "platform/print/PrintBackend.h"
#include "support/PrivateCupsd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::PrivateCupsd;
using testsupport::RunTool;

const QString kQueue = QStringLiteral("Vorlane-Test-Hung");
// A client that waits on the hung server with no deadline of its own gets it
// back after this long, so that the test ends either way.
constexpr int kWakeHungServerMs = 45000;

struct HungOperation {
    const char* name;
    // Runs the operation on the backend made before the server hung; made is
    // null when the backend itself is made while it hangs.
    std::function<void(std::unique_ptr<platform::PrintBackend>& made)> run;
};

void PrintTo(const HungOperation& operation, std::ostream* out)
{
    *out << operation.name;
}

const HungOperation kHungOperations[] = {
    {"MakingTheBackend", [](std::unique_ptr<platform::PrintBackend>& made) {
         made = std::make_unique<platform::QtPrintBackend>();
     }},
    {"ListingPrinters", [](std::unique_ptr<platform::PrintBackend>& made) { made->printerNames(); }},
    {"ChoosingThePrinter", [](std::unique_ptr<platform::PrintBackend>& made) { made->setCurrentIndex(0); }},
    {"ListingPapers", [](std::unique_ptr<platform::PrintBackend>& made) { made->papers(); }},
    {"Printing", [](std::unique_ptr<platform::PrintBackend>& made) {
         QImage picture(120, 80, QImage::Format_RGB32);
         picture.fill(Qt::blue);
         made->printImage(picture, 300, QStringLiteral("Hung"));
     }},
};

class LayoutCupsHungServer : public testing::TestWithParam<HungOperation> {};

TEST_P(LayoutCupsHungServer, GivesUpSayingTheServerDoesNotAnswer)
{
    PrivateCupsd cupsd;
    const QString cannotRun = cupsd.start();
    if (!cannotRun.isEmpty())
        GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
    const QString notAdded = cupsd.addCupsPdfQueue(kQueue);
    ASSERT_TRUE(notAdded.isEmpty()) << notAdded.toStdString();

    std::unique_ptr<platform::PrintBackend> backend;
    if (std::string(GetParam().name) != "MakingTheBackend") {
        backend = std::make_unique<platform::QtPrintBackend>();
        const int queue = int(backend->printerNames().indexOf(kQueue));
        ASSERT_GE(queue, 0);
        backend->setCurrentIndex(queue);
    }
    cupsd.freeze(kWakeHungServerMs);
    QString told;
    try {
        GetParam().run(backend);
    } catch (const platform::PrintError& error) {
        told = error.message();
    }
    cupsd.thaw();
    EXPECT_TRUE(told.contains(QStringLiteral("does not answer"))) << "told: " << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, LayoutCupsHungServer, testing::ValuesIn(kHungOperations),
                         [](const testing::TestParamInfo<HungOperation>& info) { return std::string(info.param.name); });

// Qt's backend on a cups-pdf queue of a private cupsd, the queue chosen.
class LayoutCupsHandOver : public testing::Test {
protected:
    void SetUp() override
    {
        const QString cannotRun = cupsd.start();
        if (!cannotRun.isEmpty())
            GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
        const QString notAdded = cupsd.addCupsPdfQueue(kQueue);
        ASSERT_TRUE(notAdded.isEmpty()) << notAdded.toStdString();
        backend = std::make_unique<platform::QtPrintBackend>();
        const int queue = int(backend->printerNames().indexOf(kQueue));
        ASSERT_GE(queue, 0);
        backend->setCurrentIndex(queue);
    }

    void TearDown() override { cupsd.thaw(); }

    // Prints, and returns what the user is told; empty when the job was taken.
    QString print(const QImage& picture)
    {
        try {
            backend->printImage(picture, 300, QStringLiteral("Hand-over"));
        } catch (const platform::PrintError& error) {
            return error.message();
        }
        return {};
    }

    PrivateCupsd cupsd;
    std::unique_ptr<platform::PrintBackend> backend;
};

// A picture whose page makes a document of many megabytes, so that handing
// it over takes a while.
QImage noise()
{
    QImage picture(3000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < picture.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), picture.width());
    return picture;
}

// Stops the server (SIGSTOP) as soon as a file appears in its spool folder:
// the server made the job and is taking its document.
class FreezeWhenSpooling {
public:
    FreezeWhenSpooling(PrivateCupsd& cupsd, int wakeAfterMs) : m_fd(::inotify_init1(IN_CLOEXEC))
    {
        const QString spool = QFileInfo(cupsd.socket()).dir().filePath(QStringLiteral("spool"));
        if (m_fd < 0 || ::inotify_add_watch(m_fd, QFile::encodeName(spool).constData(), IN_CREATE) < 0)
            return;
        m_watcher = std::thread([this, &cupsd, wakeAfterMs] {
            pollfd wanted{m_fd, POLLIN, 0};
            if (::poll(&wanted, 1, 60000) == 1) {
                cupsd.freeze(wakeAfterMs);
                m_frozen = true;
            }
        });
    }
    ~FreezeWhenSpooling()
    {
        join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watching() const { return m_watcher.joinable(); }
    // Waits for the watcher; true when it froze the server.
    bool join()
    {
        if (m_watcher.joinable())
            m_watcher.join();
        return m_frozen;
    }

private:
    int m_fd;
    std::thread m_watcher;
    bool m_frozen = false;
};

struct FrozenHandOver {
    const char* name;
    // How long the server stays stopped after it made the job; it outlasts the
    // hand-over's 20 s deadline either way.
    int frozenMs;
    // What the user is told.
    QString told;
};

void PrintTo(const FrozenHandOver& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class LayoutCupsFrozenHandOver : public LayoutCupsHandOver, public testing::WithParamInterface<FrozenHandOver> {};

// The server stops after it made the job, while taking its document. When
// the hand-over is given up, the job is cancelled where the server answers
// again, and nothing prints; where it does not, the user learns that the job
// may still print, never that the printer did not get it.
TEST_P(LayoutCupsFrozenHandOver, CancelsTheJobOrSaysItMayStillPrint)
{
    const QString outFolder = testsupport::CupsPdfOutputFolder();
    const QSet<QString> before = testsupport::PdfFiles(outFolder);
    FreezeWhenSpooling freezer(cupsd, GetParam().frozenMs);
    ASSERT_TRUE(freezer.watching());
    const QString told = print(noise());
    ASSERT_TRUE(freezer.join()) << "the server never took the document: " << told.toStdString();

    EXPECT_TRUE(told.contains(kQueue)) << told.toStdString();
    EXPECT_TRUE(told.contains(GetParam().told)) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("did not get the job")) && !told.contains(QStringLiteral("cancelled")))
        << told.toStdString();
    cupsd.thaw();
    if (told.contains(QStringLiteral("cancelled"))) {
        ASSERT_TRUE(cupsd.waitForIdleQueue(kQueue, 30000)) << cupsd.errorLog().toStdString();
        QThread::msleep(2000);
        EXPECT_EQ(testsupport::PdfFiles(outFolder) - before, QSet<QString>()) << "a cancelled job printed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Server, LayoutCupsFrozenHandOver,
    testing::Values(FrozenHandOver{"AnswersAgainSoon", 22000, QStringLiteral("It was cancelled.")},
                    FrozenHandOver{"StaysStopped", kWakeHungServerMs, QStringLiteral("may still print")}),
    [](const testing::TestParamInfo<FrozenHandOver>& info) { return std::string(info.param.name); });

// While printing waits on a server that does not answer, the event loop runs:
// timers fire (and so the window repaints).
TEST_F(LayoutCupsHandOver, WaitingOnAHungServerKeepsTheEventLoopRunning)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    cupsd.freeze(kWakeHungServerMs);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QElapsedTimer waited;
    waited.start();
    const QString told = print(picture);
    const qint64 waitedMs = waited.elapsed();

    EXPECT_TRUE(told.contains(QStringLiteral("does not answer"))) << told.toStdString();
    EXPECT_GE(ticks, int(waitedMs / 50 / 2)) << "in " << waitedMs << " ms";
}

// An end signal while printing waits on a server that does not answer ends
// the wait at once, so that the program can end in order within its grace.
TEST_F(LayoutCupsHandOver, EndSignalEndsTheWaitOnAHungServer)
{
    platform::EndSignals ends(nullptr, 60);
    QObject::connect(&ends, &platform::EndSignals::endRequested, [] { QCoreApplication::exit(0); });
    cupsd.freeze(kWakeHungServerMs);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QString told = QStringLiteral("not printed");
    QTimer::singleShot(0, [&] { told = print(picture); });
    // The server's deadline is 5 s away when the signal comes.
    QTimer::singleShot(500, [] { ::raise(SIGTERM); });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    QElapsedTimer running;
    running.start();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const qint64 ranMs = running.elapsed();

    EXPECT_LT(ranMs, 2500) << "the end waited for the print server";
    EXPECT_FALSE(told.isEmpty()) << "the job was reported as printed";
}

} // namespace

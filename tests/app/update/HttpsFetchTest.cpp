// Fetching over HTTPS from servers that answer too slowly, or never end: every
// fetch has a total deadline and a minimum rate, can be cancelled, and never
// passes off part of an answer as the whole.
#include "SlowHttpsServer.h"
#include "platform/net/HttpsFetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct PaceCase {
    const char* name;
    int bytesPerTick;
    int tickMs;
    int minBytesPerSecond;
    int totalTimeoutMs;
    const char* said; // part of the message
};

void PrintTo(const PaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class HttpsFetchPace : public ::testing::TestWithParam<PaceCase> {};

} // namespace

// A server that trickles (the stream throttled on its way) ends the fetch at
// the minimum rate; one that sends steadily but never ends ends it at the
// total deadline; neither waits for the idle timeout.
TEST_P(HttpsFetchPace, EndsInTimeAndSaysWhy)
{
    const PaceCase& c = GetParam();
    SlowHttpsServer server;
    ASSERT_TRUE(server.isRunning());
    server.serve("/payload", QByteArray(4 * 1024 * 1024, 'p'), c.bytesPerTick, c.tickMs, 1 << 30);
    platform::FetchOptions options;
    options.idleTimeoutMs = 20000;
    options.maxBytes = 1 << 30;
    options.totalTimeoutMs = c.totalTimeoutMs;
    options.minBytesPerSecond = c.minBytesPerSecond;
    options.rateWindowMs = 1000;
    QElapsedTimer clock;
    clock.start();
    try {
        platform::FetchHttps(server.address().resolved(QUrl("/payload")), options);
        ADD_FAILURE() << "the fetch reported success";
    } catch (const platform::NetworkError& error) {
        EXPECT_TRUE(error.message().contains(c.said)) << error.message().toStdString();
    }
    EXPECT_LT(clock.elapsed(), 6000);
}

INSTANTIATE_TEST_SUITE_P(Servers, HttpsFetchPace,
                         ::testing::Values(PaceCase{"one byte every 200 ms", 1, 200, 100, 0, "too slowly"},
                                           PaceCase{"steady and endless", 4096, 20, 100, 1500, "within 1.5 seconds"}));

// The user cancels while the answer trickles in: the fetch ends at once as
// cancelled, with no partial answer.
TEST(HttpsFetch, CancelEndsTheFetch)
{
    SlowHttpsServer server;
    ASSERT_TRUE(server.isRunning());
    server.serve("/payload", QByteArray(1000, 'p'), 1, 100);
    QElapsedTimer clock;
    clock.start();
    platform::FetchOptions options;
    options.cancelled = [&] { return clock.elapsed() > 400; };
    EXPECT_THROW(platform::FetchHttps(server.address().resolved(QUrl("/payload")), options), platform::FetchCancelled);
    EXPECT_LT(clock.elapsed(), 3000);
}

// The program quits while a fetch waits (its event loop is ended from
// outside): the fetch fails instead of returning what arrived so far.
TEST(HttpsFetch, QuittingWhileWaitingIsAFailure)
{
    SlowHttpsServer server;
    ASSERT_TRUE(server.isRunning());
    server.serve("/payload", QByteArray(1000, 'p'), 10, 100);
    QString outcome = "not run";
    QTimer::singleShot(0, [&] {
        try {
            const QByteArray body = platform::FetchHttps(server.address().resolved(QUrl("/payload")), {});
            outcome = QString("returned %1 bytes").arg(body.size());
        } catch (const platform::NetworkError& error) {
            outcome = "failed: " + error.message();
        }
    });
    QTimer::singleShot(500, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    QCoreApplication::exec();
    EXPECT_TRUE(outcome.startsWith("failed")) << outcome.toStdString();
}

// A server that answers whole and in time still gives the whole answer.
TEST(HttpsFetch, PromptAnswerArrivesWhole)
{
    SlowHttpsServer server;
    ASSERT_TRUE(server.isRunning());
    server.serve("/payload", QByteArray(300000, 'p'));
    platform::FetchOptions options;
    options.totalTimeoutMs = 20000;
    options.minBytesPerSecond = 1024;
    options.rateWindowMs = 1000;
    options.cancelled = [] { return false; };
    EXPECT_EQ(platform::FetchHttps(server.address().resolved(QUrl("/payload")), options), QByteArray(300000, 'p'));
}

// Fetching over HTTPS from servers that answer too slowly, or never end: every
// fetch has a total deadline and a minimum rate, can be cancelled, and never
// passes off part of an answer as the whole.
#include "SlowHttpsServer.h"
#include "platform/desktop/Localizer.h"
#include "platform/net/HttpsFetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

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
    // The timers end with the test, so that none ends a later test's loop.
    QObject timers;
    QTimer::singleShot(0, &timers, [&] {
        try {
            const QByteArray body = platform::FetchHttps(server.address().resolved(QUrl("/payload")), {});
            outcome = QString("returned %1 bytes").arg(body.size());
        } catch (const platform::NetworkError& error) {
            outcome = "failed: " + error.message();
        }
    });
    QTimer::singleShot(500, &timers, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(20000, &timers, [] { QCoreApplication::exit(1); });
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

namespace {

// A server on a port an https address names that speaks no TLS: it says
// nothing at all, or it answers whatever comes in plain HTTP and hangs up.
class PlainServer {
public:
    enum class Manner { Silent, PlainHttp };

    explicit PlainServer(Manner manner)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, manner] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                if (manner == Manner::Silent)
                    continue;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    bool isListening() const { return m_server.isListening(); }
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/control").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

struct PlainCase {
    const char* name;
    PlainServer::Manner manner;
    int idleTimeoutMs;
    int totalTimeoutMs;
    const char* language; // empty for the built-in English
    const char* said;     // part of the message
};

void PrintTo(const PlainCase& c, std::ostream* out)
{
    *out << c.name;
}

class HttpsFetchPlainServer : public ::testing::TestWithParam<PlainCase> {};

} // namespace

// A server that speaks no TLS is reported as such, in the user's language,
// never as one that did not answer in time.
TEST_P(HttpsFetchPlainServer, IsReportedAsSpeakingNoTls)
{
    const PlainCase& c = GetParam();
    PlainServer server(c.manner);
    ASSERT_TRUE(server.isListening());
    std::optional<platform::Localizer> localizer;
    if (*c.language) {
        localizer.emplace();
        localizer->setFolder(QFileInfo(QStringLiteral(VORLANE_PROGRAM)).absolutePath());
        localizer->loadLanguage(QStringLiteral("Vorlane"), QString::fromLatin1(c.language));
    }
    platform::FetchOptions options;
    options.idleTimeoutMs = c.idleTimeoutMs;
    options.totalTimeoutMs = c.totalTimeoutMs;
    QString message;
    try {
        platform::FetchHttps(server.address(), options);
        ADD_FAILURE() << "the fetch reported success";
    } catch (const platform::NetworkError& error) {
        message = error.message();
    }
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String("did not answer"))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Servers, HttpsFetchPlainServer,
    ::testing::Values(
        PlainCase{"silent, at the total deadline", PlainServer::Manner::Silent, 20000, 1500, "",
                  "does not speak a secure connection: the TLS handshake did not end within 1.5 seconds"},
        PlainCase{"silent, at the idle timeout", PlainServer::Manner::Silent, 1500, 0, "",
                  "does not speak a secure connection: the TLS handshake did not end within 1.5 seconds"},
        PlainCase{"plain HTTP", PlainServer::Manner::PlainHttp, 5000, 5000, "",
                  "does not speak a secure connection: the TLS handshake failed"},
        PlainCase{"silent, in German", PlainServer::Manner::Silent, 20000, 1500, "DE",
                  "keine sichere Verbindung"},
        PlainCase{"plain HTTP, in French", PlainServer::Manner::PlainHttp, 5000, 5000, "FR",
                  "connexion sécurisée"}));

namespace {

// An address that an https address names but where no TLS server can be met:
// nothing listens, the server's queue is full so that the connection is never
// taken (as a firewall that drops it, or a host with no route), or the server
// hangs up as soon as it took the connection.
class UnreachableServer {
public:
    enum class Manner { NothingListens, NeverTakesTheConnection, HangsUpAtOnce };

    explicit UnreachableServer(Manner manner)
    {
        switch (manner) {
        case Manner::NothingListens: {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            m_port = probe.serverPort();
            break;
        }
        case Manner::NeverTakesTheConnection:
            fillQueue();
            break;
        case Manner::HangsUpAtOnce:
            QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
                while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                    socket->abort();
                    socket->deleteLater();
                }
            });
            m_server.listen(QHostAddress::LocalHost);
            m_port = m_server.serverPort();
            break;
        }
    }
    ~UnreachableServer()
    {
        for (int fd : m_fds)
            ::close(fd);
    }
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;

    bool ready() const { return m_port != 0; }
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/control").arg(m_port)); }

private:
    // A listening socket that never accepts, with its one-place queue taken:
    // the system drops every further connection request unanswered.
    void fillQueue()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_fds.push_back(listener);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 0) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // A backlog of 0 holds one connection; the second one confirms it is full.
        for (int i = 0; i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            m_fds.push_back(filler);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
        QThread::msleep(200);
        m_port = ntohs(address.sin_port);
    }

    QTcpServer m_server;
    std::vector<int> m_fds;
    quint16 m_port = 0;
};

struct UnreachableCase {
    const char* name;
    UnreachableServer::Manner manner;
    const char* said; // part of the message
};

void PrintTo(const UnreachableCase& c, std::ostream* out)
{
    *out << c.name;
}

class HttpsFetchUnreachable : public ::testing::TestWithParam<UnreachableCase> {};

} // namespace

// A server that cannot be reached is reported as such, never as one that
// does not speak a secure connection: no connection was made to speak on.
TEST_P(HttpsFetchUnreachable, IsReportedAsUnreachable)
{
    const UnreachableCase& c = GetParam();
    UnreachableServer server(c.manner);
    ASSERT_TRUE(server.ready());
    platform::FetchOptions options;
    options.idleTimeoutMs = 1500;
    options.totalTimeoutMs = 3000;
    QString message;
    try {
        platform::FetchHttps(server.address(), options);
        ADD_FAILURE() << "the fetch reported success";
    } catch (const platform::NetworkError& error) {
        message = error.message();
    }
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String("secure connection"))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Servers, HttpsFetchUnreachable,
    ::testing::Values(UnreachableCase{"NothingListens", UnreachableServer::Manner::NothingListens, "cannot be reached"},
                      UnreachableCase{"ConnectionDropped", UnreachableServer::Manner::NeverTakesTheConnection,
                                      "cannot be reached"},
                      UnreachableCase{"HangsUpAtOnce", UnreachableServer::Manner::HangsUpAtOnce, "closed"}),
    [](const ::testing::TestParamInfo<UnreachableCase>& info) { return std::string(info.param.name); });

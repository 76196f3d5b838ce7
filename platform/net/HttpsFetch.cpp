#include "platform/net/HttpsFetch.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct HttpsFetchText {
    Q_DECLARE_TR_FUNCTIONS(HttpsFetchText)
};

// Follows one reply: copies its body into the sink, counts it and notes why it
// was cut short. The reply is aborted by whichever check fails first.
class Transfer {
public:
    Transfer(QNetworkReply& reply, QIODevice& sink, const FetchOptions& options)
        : m_reply(reply), m_sink(sink), m_options(options)
    {
    }

    void onMetaData()
    {
        const qint64 announced = m_reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > m_options.maxBytes)
            cut(HttpsFetchText::tr("the answer is larger than %1 bytes").arg(m_options.maxBytes));
    }

    void onReadyRead()
    {
        if (!m_failure.isEmpty())
            return;
        if (statusCode() != 200)
            return; // the body of an error answer is not wanted
        const QByteArray piece = m_reply.readAll();
        m_received += piece.size();
        if (m_received > m_options.maxBytes)
            return cut(HttpsFetchText::tr("the answer is larger than %1 bytes").arg(m_options.maxBytes));
        if (m_sink.write(piece) != piece.size()) {
            m_writeFailed = true;
            return cut(m_sink.errorString());
        }
        if (m_options.progress) {
            const qint64 total = m_reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
            m_options.progress(m_received, total > 0 ? total : -1);
        }
    }

    // The total deadline passed. Before the secure connection was set up,
    // the reason depends on whether a connection was made at all, which is
    // looked into once the transfer has ended.
    void onTimeout()
    {
        m_deadlinePassed = true;
        if (m_encrypted)
            cut(HttpsFetchText::tr("the server did not answer in full within %1 seconds")
                    .arg(m_options.totalTimeoutMs / 1000.0));
        else
            m_reply.abort();
    }
    bool deadlinePassed() const { return m_deadlinePassed; }

    // The secure connection is set up: from now on the server speaks TLS.
    void onEncrypted() { m_encrypted = true; }
    bool encrypted() const { return m_encrypted; }
    // The server's certificate was refused; the reason then names it.
    void onSslErrors() { m_certificateRefused = true; }
    bool certificateRefused() const { return m_certificateRefused; }

    static QString noHandshakeWithin(double seconds)
    {
        return HttpsFetchText::tr("the server does not speak a secure connection: the TLS handshake did not end "
                                  "within %1 seconds")
            .arg(seconds);
    }

    // Once per rate window: too few bytes in it end the transfer.
    void onRateWindow()
    {
        const qint64 inWindow = m_received - m_receivedAtWindowStart;
        m_receivedAtWindowStart = m_received;
        const qint64 wanted = qint64(m_options.minBytesPerSecond) * m_options.rateWindowMs / 1000;
        if (inWindow < wanted)
            cut(HttpsFetchText::tr("the server sent too slowly: %1 bytes in %2 seconds, at least %3 bytes a second are needed")
                    .arg(inWindow)
                    .arg(m_options.rateWindowMs / 1000.0)
                    .arg(m_options.minBytesPerSecond));
    }

    void onCancelCheck()
    {
        if (!m_cancelled && m_options.cancelled && m_options.cancelled()) {
            m_cancelled = true;
            cut(HttpsFetchText::tr("cancelled"));
        }
    }

    // The waiting loop ended before the reply did (the program is quitting).
    void onInterrupted() { cut(HttpsFetchText::tr("the transfer was interrupted before it ended")); }
    bool cancelled() const { return m_cancelled; }

    int statusCode() const { return m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    QString failure() const { return m_failure; }
    bool writeFailed() const { return m_writeFailed; }

private:
    void cut(const QString& why)
    {
        if (m_failure.isEmpty())
            m_failure = why;
        m_reply.abort();
    }

    QNetworkReply& m_reply;
    QIODevice& m_sink;
    const FetchOptions& m_options;
    qint64 m_received = 0;
    qint64 m_receivedAtWindowStart = 0;
    QString m_failure;
    bool m_writeFailed = false;
    bool m_cancelled = false;
    bool m_encrypted = false;
    bool m_certificateRefused = false;
    bool m_deadlinePassed = false;
};

constexpr int kCancelCheckMs = 100;
// How long the look into whether the server takes connections at all may
// take: a local or nearby server answers a connection request at once.
constexpr int kConnectionCheckMs = 3000;

QString unreachable(const QString& why)
{
    return HttpsFetchText::tr("the server cannot be reached (%1)").arg(why);
}

// Whether the server of url takes a connection within kConnectionCheckMs.
// Qt does not tell whether its own connection was made before the secure
// connection was to be set up; a connection of the same kind tells instead.
bool takesConnections(const QUrl& url, QEventLoop::ProcessEventsFlags flags)
{
    QTcpSocket socket;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    socket.connectToHost(url.host(), quint16(url.port(443)));
    deadline.start(kConnectionCheckMs);
    if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec(flags);
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return connected;
}

QString failureOf(const QNetworkReply& reply, const Transfer& transfer, const FetchOptions& options,
                  QEventLoop::ProcessEventsFlags flags)
{
    if (!transfer.failure().isEmpty())
        return transfer.failure();
    if (reply.error() == QNetworkReply::OperationCanceledError || reply.error() == QNetworkReply::TimeoutError) {
        if (transfer.encrypted())
            return HttpsFetchText::tr("the server did not answer in time");
        // The idle timeout or the total deadline (our own cuts say why
        // above) before the secure connection was set up.
        const double seconds = (transfer.deadlinePassed() ? options.totalTimeoutMs : options.idleTimeoutMs) / 1000.0;
        if (takesConnections(reply.url(), flags))
            return Transfer::noHandshakeWithin(seconds);
        return unreachable(HttpsFetchText::tr("no connection was made within %1 seconds").arg(seconds));
    }
    if (reply.error() == QNetworkReply::ConnectionRefusedError || reply.error() == QNetworkReply::HostNotFoundError)
        return unreachable(reply.errorString());
    // A certificate error keeps Qt's reason, which names what is wrong with it.
    if (reply.error() == QNetworkReply::SslHandshakeFailedError && !transfer.certificateRefused())
        return HttpsFetchText::tr("the server does not speak a secure connection: the TLS handshake failed (%1)")
            .arg(reply.errorString());
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString();
    if (transfer.statusCode() != 200)
        return HttpsFetchText::tr("the server answered with status %1").arg(transfer.statusCode());
    return {};
}

} // namespace

void FetchHttps(const QUrl& url, QIODevice& sink, const FetchOptions& options)
{
    const QString address = url.toDisplayString();
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        throw NetworkError(HttpsFetchText::tr("Refused to fetch %1: only https addresses are allowed").arg(address));

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(options.idleTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    Transfer transfer(*reply, sink, options);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QTimer rateWindow;
    QTimer cancelCheck;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] { transfer.onMetaData(); });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        transfer.onReadyRead();
        transfer.onCancelCheck();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::encrypted, &loop, [&] { transfer.onEncrypted(); });
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&] { transfer.onSslErrors(); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { transfer.onTimeout(); });
    QObject::connect(&rateWindow, &QTimer::timeout, &loop, [&] { transfer.onRateWindow(); });
    QObject::connect(&cancelCheck, &QTimer::timeout, &loop, [&] { transfer.onCancelCheck(); });
    if (options.totalTimeoutMs > 0)
        deadline.start(options.totalTimeoutMs);
    if (options.minBytesPerSecond > 0 && options.rateWindowMs > 0)
        rateWindow.start(options.rateWindowMs);
    if (options.cancelled)
        cancelCheck.start(kCancelCheckMs);
    // Only a transfer that the user can cancel lets user input through.
    const QEventLoop::ProcessEventsFlags flags =
        options.cancelled ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    if (!reply->isFinished())
        loop.exec(flags);
    deadline.stop();
    rateWindow.stop();
    cancelCheck.stop();
    if (!reply->isFinished())
        transfer.onInterrupted();
    transfer.onReadyRead(); // whatever arrived together with the end

    const QString why = failureOf(*reply, transfer, options, flags);
    if (why.isEmpty())
        return;
    if (transfer.writeFailed())
        throw IOError(HttpsFetchText::tr("Cannot store %1: %2").arg(address, why));
    if (transfer.cancelled())
        throw FetchCancelled(HttpsFetchText::tr("Fetching %1 was cancelled").arg(address));
    throw NetworkError(HttpsFetchText::tr("Cannot fetch %1: %2").arg(address, why));
}

QByteArray FetchHttps(const QUrl& url, const FetchOptions& options)
{
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    FetchHttps(url, buffer, options);
    return body;
}

} // namespace platform

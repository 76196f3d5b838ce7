#pragma once
// An HTTPS server inside the test program that answers as slowly as a test
// asks: each path is served whole at once, or a few bytes at a time with a
// pause between, as a throttled line or a hostile server sends. It runs on the
// test's own thread, so it answers while the program waits in an event loop.
// Its certificate is trusted by this process while the server lives.
#include "HttpsTestServer.h"

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

class SlowHttpsServer {
public:
    SlowHttpsServer()
    {
        if (!MakeTestCertificate(m_keys.path()))
            return;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(m_keys.filePath(QStringLiteral("cert.pem")));
        QFile key(m_keys.filePath(QStringLiteral("key.pem")));
        if (certificates.isEmpty() || !key.open(QIODevice::ReadOnly))
            return;
        config.setLocalCertificate(certificates.first());
        config.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        if (!m_server.listen(QHostAddress::LocalHost))
            return;
        m_previous = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_previous;
        trusting.addCaCertificates(certificates);
        QSslConfiguration::setDefaultConfiguration(trusting);
        m_running = true;
    }

    ~SlowHttpsServer()
    {
        if (m_running)
            QSslConfiguration::setDefaultConfiguration(m_previous);
    }

    bool isRunning() const { return m_running; }
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort())); }

    // Serves body at path ("/updates/x"): whole when bytesPerTick is 0, else
    // bytesPerTick bytes every tickMs. The length announced is announcedLength
    // when it is not negative, else the body's.
    void serve(const QString& path, const QByteArray& body, int bytesPerTick = 0, int tickMs = 0, qint64 announcedLength = -1)
    {
        m_answers.insert(path, {body, bytesPerTick, tickMs, announcedLength < 0 ? body.size() : announcedLength});
    }

private:
    struct Answer {
        QByteArray body;
        int bytesPerTick = 0;
        int tickMs = 0;
        qint64 announcedLength = 0;
    };

    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                *request += socket->readAll();
                if (request->contains("\r\n\r\n"))
                    answer(socket, request->split(' ').value(1));
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        socket->disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        const auto found = m_answers.constFind(QString::fromUtf8(path));
        if (found == m_answers.cend()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Answer& answer = *found;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(answer.announcedLength) +
                      "\r\nConnection: close\r\n\r\n");
        if (answer.bytesPerTick <= 0) {
            socket->write(answer.body);
            socket->disconnectFromHost();
            return;
        }
        auto* ticker = new QTimer(socket);
        auto sent = std::make_shared<qint64>(0);
        QObject::connect(ticker, &QTimer::timeout, socket, [socket, ticker, sent, answer] {
            socket->write(answer.body.mid(*sent, answer.bytesPerTick));
            *sent += answer.bytesPerTick;
            if (*sent >= answer.body.size()) {
                ticker->stop();
                socket->disconnectFromHost();
            }
        });
        ticker->start(answer.tickMs);
    }

    QTemporaryDir m_keys;
    QSslServer m_server;
    QMap<QString, Answer> m_answers;
    QSslConfiguration m_previous;
    bool m_running = false;
};

#pragma once
// A real HTTPS server for one test program: "openssl s_server -HTTP" serving
// a temporary folder on 127.0.0.1, with a certificate made for this run and
// trusted by this process only while the server object lives. In this mode
// each served file holds the whole answer, headers included, so put() writes
// a status line and the length before the content (with a length the client
// knows where the answer ends; s_server does not close the connection itself).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Makes a key ("key.pem") and a certificate for 127.0.0.1 ("cert.pem"),
// valid for a day, in folder; false when openssl could not.
inline bool MakeTestCertificate(const QString& folder)
{
    QProcess req;
    req.start(QStringLiteral("openssl"),
              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
               QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
               QStringLiteral("-keyout"), folder + QStringLiteral("/key.pem"), QStringLiteral("-out"),
               folder + QStringLiteral("/cert.pem"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
               QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
               QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    return req.waitForFinished(30000) && req.exitCode() == 0;
}

class HttpsTestServer {
public:
    HttpsTestServer()
    {
        const QString key = m_keys.filePath(QStringLiteral("key.pem"));
        const QString cert = m_keys.filePath(QStringLiteral("cert.pem"));
        if (!MakeTestCertificate(m_keys.path()))
            return;

        m_server.setWorkingDirectory(m_root.path());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("openssl"), {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:0"),
                                                   QStringLiteral("-cert"), cert, QStringLiteral("-key"), key, QStringLiteral("-HTTP")});
        static const QRegularExpression accept(QStringLiteral("ACCEPT 127\\.0\\.0\\.1:(\\d+)"));
        QByteArray output;
        (void)QTest::qWaitFor([&] {
            output += m_server.readAll();
            const auto match = accept.match(QString::fromLatin1(output));
            if (match.hasMatch())
                m_port = match.captured(1).toInt();
            return m_port != 0 || m_server.state() == QProcess::NotRunning;
        }, 10000);

        m_previous = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_previous;
        trusting.addCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    ~HttpsTestServer()
    {
        if (m_port != 0)
            QSslConfiguration::setDefaultConfiguration(m_previous);
        m_server.kill();
        m_server.waitForFinished(5000);
    }

    bool isRunning() const { return m_port != 0; }
    // The server's address: "https://127.0.0.1:port".
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_port)); }
    int port() const { return m_port; }

    // Serves content at a path below the served folder ("updates/Vorlane.inf").
    void put(const QString& path, const QByteArray& content) const
    {
        const QString file = m_root.filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
    }
    // Serves every file that lies below a folder of the served folder as it is now.
    void serveFolder(const QString& folder) const
    {
        QDirIterator it(m_root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            const QByteArray content = in.readAll();
            in.close();
            put(QDir(m_root.path()).relativeFilePath(file), content);
        }
    }
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_keys;
    QTemporaryDir m_root;
    QProcess m_server;
    QSslConfiguration m_previous;
    int m_port = 0;
};

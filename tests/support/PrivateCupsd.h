#pragma once
// A real CUPS queue for printing tests: a private cupsd, started and stopped
// by the test, with its configuration, spool, logs and socket in a temporary
// folder, and the cups-pdf output folder where the printed jobs land as PDF
// files. Under ctest every test runs in a process of its own, so the CUPS
// client library first meets the private server in the test that starts it.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// The PPD of the cups-pdf driver (printer-driver-cups-pdf).
inline const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

inline QString Executable(const QString& name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Runs a CUPS command line tool; its output, or an empty text and ok = false.
inline QString RunTool(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Executable(program), arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

// Where cups-pdf puts the PDF files of jobs by this user: the "Out" setting of
// its configuration, ${HOME}/PDF unless set.
inline QString CupsPdfOutputFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromLocal8Bit(conf.readAll()).split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(QStringLiteral("Out ")) || trimmed.startsWith(QStringLiteral("Out\t")))
                out = trimmed.mid(4).trimmed();
        }
    }
    const passwd* user = getpwuid(geteuid());
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
    out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(user->pw_name));
    return out;
}

inline QSet<QString> PdfFiles(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// A cupsd of our own: configuration, spool, logs and socket in a temporary folder.
class PrivateCupsd {
public:
    ~PrivateCupsd() { stop(); }

    // Empty on success, else why cupsd cannot run here.
    QString start()
    {
        if (geteuid() != 0)
            return QStringLiteral("the cups-pdf backend needs cupsd to run as root");
        if (Executable(QStringLiteral("cupsd")).isEmpty() || Executable(QStringLiteral("lpadmin")).isEmpty())
            return QStringLiteral("cupsd or lpadmin is not installed");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        // Every private cupsd numbers its jobs from 1 and cups-pdf names the
        // files after the job, so two printing tests at once (ctest runs tests
        // in parallel) would write the same file. One prints at a time.
        m_printing.setStaleLockTime(0);
        if (!m_printing.tryLock(10 * 60 * 1000))
            return QStringLiteral("another test kept the cups-pdf output for 10 minutes");
        // Filters run as user lp and must reach the spool below this folder.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state/certs", "log", "tmp"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        // The filters (user lp) write their temporary files here.
        ::chmod(QFile::encodeName(m_dir.filePath("tmp")).constData(), 01777);
        writeConfiguration();
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(Executable(QStringLiteral("cupsd")),
                      {"-f", "-c", m_dir.filePath("cupsd.conf"), "-s", m_dir.filePath("cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (m_cupsd.state() != QProcess::Running)
                return QStringLiteral("cupsd stopped at once: ") + QString::fromLocal8Bit(m_cupsd.readAll());
            if (RunTool("lpstat", {"-h", socket(), "-r"}).contains(QStringLiteral("scheduler is running")))
                return {};
            QThread::msleep(100);
        }
        return QStringLiteral("cupsd did not answer within 20 s");
    }

    // Stops the server's process (SIGSTOP), as a server that hangs. It goes on
    // (SIGCONT) at thaw() or stop(), and at the latest after wakeAfterMs, so
    // that a client waiting on it without a deadline cannot hold the test forever.
    void freeze(int wakeAfterMs)
    {
        thaw();
        const qint64 pid = m_cupsd.processId();
        if (pid <= 0)
            return;
        ::kill(pid_t(pid), SIGSTOP);
        {
            std::lock_guard lock(m_wakeMutex);
            m_frozen = true;
        }
        m_waker = std::thread([this, pid, wakeAfterMs] {
            std::unique_lock lock(m_wakeMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(wakeAfterMs), [this] { return !m_frozen; });
            ::kill(pid_t(pid), SIGCONT);
        });
    }

    void thaw()
    {
        {
            std::lock_guard lock(m_wakeMutex);
            m_frozen = false;
        }
        m_wake.notify_all();
        if (m_waker.joinable())
            m_waker.join();
    }

    void stop()
    {
        thaw();
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        if (m_printing.isLocked())
            m_printing.unlock();
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // Adds a cups-pdf queue on device and makes this server the one the
    // program asks: empty when done, lpadmin's words when not.
    QString addCupsPdfQueue(const QString& queue, const QString& device = QStringLiteral("cups-pdf:/"))
    {
        bool added = false;
        const QString said =
            RunTool("lpadmin", {"-h", socket(), "-p", queue, "-E", "-v", device, "-P", kCupsPdfPpd}, &added);
        if (!added)
            return said.isEmpty() ? QStringLiteral("lpadmin did not add the queue %1").arg(queue) : said;
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        return {};
    }

    // True when no job of the queue is pending any more.
    bool waitForIdleQueue(const QString& queue, int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            bool ok = false;
            const QString pending = RunTool("lpstat", {"-h", socket(), "-o", queue}, &ok);
            if (ok && pending.trimmed().isEmpty())
                return true;
            QThread::msleep(200);
        }
        return false;
    }

    QString errorLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
    }

private:
    void writeConfiguration()
    {
        const QString d = m_dir.path();
        QFile cupsd(m_dir.filePath("cupsd.conf"));
        cupsd.open(QIODevice::WriteOnly);
        cupsd.write(QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing Off\nWebInterface No\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                        .arg(d)
                        .toLocal8Bit());
        QFile files(m_dir.filePath("cups-files.conf"));
        files.open(QIODevice::WriteOnly);
        files.write(QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                   "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                   "User lp\nGroup lp\nSystemGroup root lpadmin\n")
                        .arg(d)
                        .toLocal8Bit());
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_frozen = false;
    std::thread m_waker;
    QLockFile m_printing{QDir::temp().filePath(QStringLiteral("vorlane-cups-pdf.lock"))};
};

} // namespace testsupport

#include "platform/print/CupsServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

struct CupsServerText {
    Q_DECLARE_TR_FUNCTIONS(CupsServerText)
};

enum class Reach { Answered, Unreachable, Silent };

// How the caller waits for an answer: blocked, or with its event loop running
// (the window repaints, timers fire, an end signal is heard; user input waits).
enum class Wait { Blocked, Alive };

template <typename R>
struct Answer {
    Reach reach = Reach::Silent;
    R result{};
    QString why; // why no connection was made
    bool interrupted = false; // the caller's event loop was ended from outside
};

// What a question's thread shares with its caller; it lives as long as the
// longer of the two.
template <typename R>
struct Question {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool abandoned = false;
    http_t* http = nullptr; // the connection while the question runs
    std::function<void()> onFinished; // set while the caller's event loop waits
    Answer<R> answer;

    // Under the mutex.
    void finish()
    {
        finished = true;
        ended.notify_all();
        if (onFinished)
            onFinished();
    }
};

// The system's reason why no connection to the address can be made: 0 when
// one can. Waits at most deadlineMs for an answer.
int connectionError(const http_addr_t& address, int deadlineMs)
{
    const int fd = ::socket(address.addr.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::connect(fd, &address.addr, socklen_t(httpAddrLength(&address))) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd wanted{fd, POLLOUT, 0};
            const int ready = ::poll(&wanted, 1, deadlineMs);
            socklen_t size = sizeof error;
            if (ready == 0)
                error = ETIMEDOUT;
            else if (ready < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
    }
    ::close(fd);
    return error;
}

QString lastCupsError()
{
    const QString said = QString::fromUtf8(cupsLastErrorString());
    return said.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : said;
}

// Why no connection to the server was made. The library tells every failed
// connection as "Host is down" and closes its sockets before the caller can
// read the system's reason; a plain connection to the same addresses keeps it.
QString whyUnreachable(const std::string& server, int port, int deadlineMs)
{
    const std::string portText = std::to_string(port);
    http_addrlist_t* addresses = httpAddrGetList(server.c_str(), AF_UNSPEC, portText.c_str());
    if (!addresses)
        return lastCupsError(); // the name of the server is not known
    int error = 0;
    for (const http_addrlist_t* address = addresses; address; address = address->next)
        if ((error = connectionError(address->addr, deadlineMs)) == 0)
            break;
    httpAddrFreeList(addresses);
    return error ? QString::fromLocal8Bit(std::strerror(error)) : lastCupsError();
}

// Waits with the event loop running until the question ends, deadlineMs
// passes, or the loop is ended from outside (the program ends: interrupted).
template <typename R>
void waitAlive(Question<R>& shared, int deadlineMs, bool& interrupted)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool deadlinePassed = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        deadlinePassed = true;
        loop.quit();
    });
    {
        std::lock_guard lock(shared.mutex);
        if (shared.finished)
            return;
        // Posted to the loop: the question's thread never touches it directly.
        shared.onFinished = [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); };
    }
    deadline.start(deadlineMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard lock(shared.mutex);
    shared.onFinished = nullptr;
    interrupted = !shared.finished && !deadlinePassed;
}

// An event loop can run only on the application's own thread.
bool canWaitAlive()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Connects to server and runs question on the connection, on a thread of its
// own. When deadlineMs passes first, the connection is shut down so that the
// library gives up as soon as it looks again, and the thread ends on its own.
template <typename R>
Answer<R> ask(const std::string& server, std::function<R(http_t*)> question, int deadlineMs, Wait wait = Wait::Blocked)
{
    auto shared = std::make_shared<Question<R>>();
    // The library keeps its settings per thread: they are read on the caller's.
    const http_encryption_t encryption = cupsEncryption();
    const int port = ippPort();
    std::thread([shared, server, port, encryption, question = std::move(question), deadlineMs] {
        http_t* http = httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, encryption, 1, deadlineMs, nullptr);
        const QString why = http ? QString() : whyUnreachable(server, port, deadlineMs);
        {
            std::lock_guard lock(shared->mutex);
            if (shared->abandoned) {
                httpClose(http);
                return;
            }
            if (!http) {
                shared->answer.reach = Reach::Unreachable;
                shared->answer.why = why;
                shared->finish();
                return;
            }
            shared->http = http;
        }
        // The library's own patience outlasts the caller's deadline, so that
        // the caller is the one who tells.
        httpSetTimeout(http, 2 * deadlineMs / 1000.0, nullptr, nullptr);
        R result = question(http);
        {
            std::lock_guard lock(shared->mutex);
            shared->http = nullptr;
            shared->answer.reach = Reach::Answered;
            shared->answer.result = std::move(result);
            shared->finish();
        }
        httpClose(http);
    }).detach();

    bool interrupted = false;
    if (wait == Wait::Alive && canWaitAlive()) {
        waitAlive(*shared, deadlineMs, interrupted);
    } else {
        std::unique_lock lock(shared->mutex);
        shared->ended.wait_for(lock, std::chrono::milliseconds(deadlineMs), [&] { return shared->finished; });
    }
    std::lock_guard lock(shared->mutex);
    if (!shared->finished) {
        shared->abandoned = true;
        // The socket alone: the connection's encryption stays with its thread.
        if (shared->http)
            ::shutdown(httpGetFd(shared->http), SHUT_RDWR);
        Answer<R> none;
        none.interrupted = interrupted;
        return none;
    }
    return std::move(shared->answer);
}

// The server the library on this thread talks to: CUPS_SERVER, the client
// configuration, or the local socket. Qt's own questions go there too.
std::string currentServer()
{
    return cupsServer();
}

QString silentServer(const std::string& server)
{
    return CupsServerText::tr("The print server %1 does not answer.").arg(QString::fromLocal8Bit(server.c_str()));
}

// False when the server says it has no such printer (or class).
bool printerExists(http_t* http, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippDelete(cupsDoRequest(http, request, "/"));
    return cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND;
}

// Whether the server answers a small question within deadlineMs.
Reach askWhetherAnswers(const std::string& server, int deadlineMs, Wait wait = Wait::Blocked)
{
    return ask<bool>(
               server,
               [](http_t* http) {
                   ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
                   ippDelete(response);
                   return true;
               },
               deadlineMs, wait)
        .reach;
}

// How far a hand-over got, as its caller learns it while it runs.
struct HandOver {
    std::atomic<bool> creating{false}; // the request that makes the job was sent
    std::atomic<int> job{0};           // the job's number once the server made it
};

// What a hand-over that ended brought.
struct Handed {
    int job = 0;
    ipp_status_t status = IPP_STATUS_OK;
    QString error;
    bool sent = false;      // the server took the whole document
    bool cancelled = false; // a job the server made but did not take in full
};

// Sends the file as the job's one document; false with the library's last
// error set, or error, when the server did not take it.
bool sendDocument(http_t* http, const QByteArray& queue, int job, const QString& filePath, const QByteArray& name,
                  QString& error)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    http_status_t status = cupsStartDocument(http, queue.constData(), job, name.constData(), nullptr, 1);
    QByteArray piece;
    while (status == HTTP_STATUS_CONTINUE && !(piece = file.read(64 * 1024)).isEmpty())
        status = cupsWriteRequestData(http, piece.constData(), size_t(piece.size()));
    if (status == HTTP_STATUS_CONTINUE && file.error() != QFile::NoError)
        error = file.errorString();
    return status == HTTP_STATUS_CONTINUE && error.isEmpty() && cupsFinishDocument(http, queue.constData()) == IPP_STATUS_OK;
}

// Makes the job, then sends the document, so that the job's number is known
// from the moment the server holds the job.
Handed handOver(http_t* http, const QByteArray& queue, const QString& filePath, const QByteArray& name,
                const CupsOptions& options, HandOver& progress)
{
    Handed handed;
    // Asked first: the library reports a printer that is gone only as "No
    // such file or directory".
    if (!printerExists(http, queue)) {
        handed.status = IPP_STATUS_ERROR_NOT_FOUND;
        return handed;
    }
    cups_option_t* list = nullptr;
    int count = 0;
    for (const auto& [option, value] : options)
        count = cupsAddOption(option.constData(), value.constData(), count, &list);
    progress.creating = true;
    handed.job = cupsCreateJob(http, queue.constData(), name.constData(), count, list);
    cupsFreeOptions(count, list);
    if (handed.job > 0) {
        progress.job = handed.job;
        handed.sent = sendDocument(http, queue, handed.job, filePath, name, handed.error);
    }
    if (!handed.sent) {
        handed.status = cupsLastError();
        if (handed.error.isEmpty())
            handed.error = lastCupsError();
    }
    if (handed.job > 0 && !handed.sent)
        handed.cancelled = cupsCancelJob2(http, queue.constData(), handed.job, 0) == IPP_STATUS_OK;
    return handed;
}

// True when the job ended without printing (cancelled or aborted).
bool endedUnprinted(http_t* http, int job)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t* response = cupsDoRequest(http, request, "/");
    const int state = ippGetInteger(ippFindAttribute(response, "job-state", IPP_TAG_ENUM), 0);
    ippDelete(response);
    return state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED;
}

// While the program ends, a job left on the server is cancelled only when
// the server answers at once: the end has a short grace period.
constexpr int kCupsCancelWhileEndingMs = 1000;

// Cancels the job on a connection of its own; true when it will not print.
bool cancelJob(const std::string& server, const QByteArray& queue, int job, bool ending)
{
    const Answer<bool> answer = ask<bool>(
        server,
        [queue, job](http_t* http) {
            return cupsCancelJob2(http, queue.constData(), job, 0) == IPP_STATUS_OK || endedUnprinted(http, job);
        },
        ending ? kCupsCancelWhileEndingMs : kCupsAnswerMs, ending ? Wait::Blocked : Wait::Alive);
    return answer.reach == Reach::Answered && answer.result;
}

// The job the server made (job, 0 when its number never came back) was
// given up for reason (a sentence): what the user is told, after the job was
// cancelled where the server still answers.
QString givenUpJob(const QString& printer, const std::string& server, const QByteArray& queue, int job, bool ending,
                   const QString& reason)
{
    if (job > 0 && cancelJob(server, queue, job, ending))
        return CupsServerText::tr("The printer %1 did not get the job: %2 It was cancelled.").arg(printer, reason);
    return CupsServerText::tr("The job on the printer %1 may still print: %2 Look at the printer's queue before "
                              "printing again.")
        .arg(printer, reason);
}

} // namespace

void CheckCupsServerAnswers(int deadlineMs)
{
    const std::string server = currentServer();
    if (askWhetherAnswers(server, deadlineMs) == Reach::Silent)
        throw PrintError(silentServer(server));
}

QStringList CupsPrinterNames(int deadlineMs)
{
    const std::string server = currentServer();
    const Answer<QStringList> answer = ask<QStringList>(
        server,
        [](http_t* http) {
            cups_dest_t* dests = nullptr;
            const int count = cupsGetDests2(http, &dests);
            QStringList names;
            for (int i = 0; i < count; ++i) {
                QString name = QString::fromLocal8Bit(dests[i].name);
                if (dests[i].instance)
                    name += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
                names.append(name);
            }
            cupsFreeDests(count, dests);
            return names;
        },
        deadlineMs);
    if (answer.reach == Reach::Silent)
        throw PrintError(silentServer(server));
    return answer.result;
}

int SubmitCupsJob(const QString& printer, const QString& filePath, const QString& title, const CupsOptions& options,
                  int deadlineMs)
{
    // The queue is the printer without its instance; an instance only names
    // saved options.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray name = title.toUtf8();
    const std::string server = currentServer();
    const QString serverName = QString::fromLocal8Bit(server.c_str());
    const QString notGot = CupsServerText::tr("The printer %1 did not get the job: the print server %2 does not answer.")
                               .arg(printer, serverName);
    // A hung server is told after the short deadline, before the document
    // goes into the connection.
    if (askWhetherAnswers(server, std::min(deadlineMs, kCupsAnswerMs), Wait::Alive) == Reach::Silent)
        throw PrintError(notGot);
    auto progress = std::make_shared<HandOver>();
    const Answer<Handed> answer = ask<Handed>(
        server,
        [queue, filePath, name, options, progress](http_t* http) {
            return handOver(http, queue, filePath, name, options, *progress);
        },
        deadlineMs, Wait::Alive);
    switch (answer.reach) {
    case Reach::Silent:
        if (!progress->creating)
            throw PrintError(notGot);
        throw PrintError(givenUpJob(printer, server, queue, progress->job, answer.interrupted,
                                    CupsServerText::tr("the print server %1 did not confirm it within %2 seconds.")
                                        .arg(serverName)
                                        .arg(deadlineMs / 1000.0)));
    case Reach::Unreachable:
        throw PrintError(
            CupsServerText::tr("The printer %1 did not get the job: the print server %2 cannot be reached (%3).")
                .arg(printer, serverName, answer.why));
    case Reach::Answered:
        break;
    }
    const Handed& handed = answer.result;
    if (handed.status == IPP_STATUS_ERROR_NOT_FOUND)
        throw PrintError(CupsServerText::tr("The printer %1 did not get the job: the print server %2 has no such printer.")
                             .arg(printer, serverName));
    if (handed.job <= 0 || (!handed.sent && handed.cancelled))
        throw PrintError(CupsServerText::tr("The printer %1 did not accept the job: %2").arg(printer, handed.error));
    if (!handed.sent)
        throw PrintError(givenUpJob(
            printer, server, queue, handed.job, false,
            CupsServerText::tr("the print server %1 did not take it in full (%2).").arg(serverName, handed.error)));
    return handed.job;
}

} // namespace platform

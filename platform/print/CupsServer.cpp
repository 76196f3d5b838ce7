#include "platform/print/CupsServer.h"

#include <QCoreApplication>
#include <algorithm>
#include <condition_variable>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <sys/socket.h>
#include <thread>

namespace platform {

namespace {

struct CupsServerText {
    Q_DECLARE_TR_FUNCTIONS(CupsServerText)
};

enum class Reach { Answered, Unreachable, Silent };

template <typename R>
struct Answer {
    Reach reach = Reach::Silent;
    R result{};
    QString why; // why no connection was made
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
    Answer<R> answer;
};

// Connects to server and runs question on the connection, on a thread of its
// own. When deadlineMs passes first, the connection is shut down so that the
// library gives up as soon as it looks again, and the thread ends on its own.
template <typename R>
Answer<R> ask(const std::string& server, std::function<R(http_t*)> question, int deadlineMs)
{
    auto shared = std::make_shared<Question<R>>();
    // The library keeps its settings per thread: they are read on the caller's.
    const http_encryption_t encryption = cupsEncryption();
    const int port = ippPort();
    std::thread([shared, server, port, encryption, question = std::move(question), deadlineMs] {
        http_t* http = httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, encryption, 1, deadlineMs, nullptr);
        const int connectError = errno;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->abandoned) {
                httpClose(http);
                return;
            }
            if (!http) {
                shared->answer.reach = Reach::Unreachable;
                shared->answer.why = QString::fromStdString(std::generic_category().message(connectError));
                shared->finished = true;
                shared->ended.notify_all();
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
            shared->finished = true;
            shared->ended.notify_all();
        }
        httpClose(http);
    }).detach();

    std::unique_lock lock(shared->mutex);
    if (!shared->ended.wait_for(lock, std::chrono::milliseconds(deadlineMs), [&] { return shared->finished; })) {
        shared->abandoned = true;
        // The socket alone: the connection's encryption stays with its thread.
        if (shared->http)
            ::shutdown(httpGetFd(shared->http), SHUT_RDWR);
        return {};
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

QString lastCupsError()
{
    const QString said = QString::fromUtf8(cupsLastErrorString());
    return said.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : said;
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
Reach askWhetherAnswers(const std::string& server, int deadlineMs)
{
    return ask<bool>(
               server,
               [](http_t* http) {
                   ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
                   ippDelete(response);
                   return true;
               },
               deadlineMs)
        .reach;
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
    struct Handed {
        int job = 0;
        ipp_status_t status = IPP_STATUS_OK;
        QString error;
    };
    // The queue is the printer without its instance; an instance only names
    // saved options.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray file = filePath.toLocal8Bit();
    const QByteArray name = title.toUtf8();
    const std::string server = currentServer();
    // A hung server is told after the short deadline, before the document
    // goes into the connection.
    const bool hung = askWhetherAnswers(server, std::min(deadlineMs, kCupsAnswerMs)) == Reach::Silent;
    const Answer<Handed> answer = hung ? Answer<Handed>{} : ask<Handed>(
        server,
        [queue, file, name, options](http_t* http) {
            Handed handed;
            // Asked first: the library reports a printer that is gone only as
            // "No such file or directory".
            if (!printerExists(http, queue)) {
                handed.status = IPP_STATUS_ERROR_NOT_FOUND;
                return handed;
            }
            cups_option_t* list = nullptr;
            int count = 0;
            for (const auto& [option, value] : options)
                count = cupsAddOption(option.constData(), value.constData(), count, &list);
            handed.job = cupsPrintFile2(http, queue.constData(), file.constData(), name.constData(), count, list);
            if (handed.job <= 0) {
                handed.status = cupsLastError();
                handed.error = lastCupsError();
            }
            cupsFreeOptions(count, list);
            return handed;
        },
        deadlineMs);
    const QString serverName = QString::fromLocal8Bit(server.c_str());
    switch (answer.reach) {
    case Reach::Silent:
        throw PrintError(CupsServerText::tr("The printer %1 did not get the job: the print server %2 does not answer.")
                             .arg(printer, serverName));
    case Reach::Unreachable:
        throw PrintError(
            CupsServerText::tr("The printer %1 did not get the job: the print server %2 cannot be reached (%3).")
                .arg(printer, serverName, answer.why));
    case Reach::Answered:
        break;
    }
    const auto& handed = answer.result;
    if (handed.status == IPP_STATUS_ERROR_NOT_FOUND)
        throw PrintError(CupsServerText::tr("The printer %1 did not get the job: the print server %2 has no such printer.")
                             .arg(printer, serverName));
    if (handed.job <= 0)
        throw PrintError(CupsServerText::tr("The printer %1 did not accept the job: %2").arg(printer, handed.error));
    return handed.job;
}

} // namespace platform

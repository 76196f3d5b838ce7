#pragma once
// Fetching a file from a web server over HTTPS only. The server's certificate
// is checked against the trusted certificates of the process (Qt's default TLS
// configuration); a certificate error, a plain "http" address or a redirect
// ends the transfer. A local event loop runs while waiting, so the window keeps
// painting; user input is held back until the transfer ends unless the
// transfer can be cancelled (FetchOptions::cancelled). When that loop is ended
// from outside (the program quits), the transfer fails: a part of an answer is
// never passed off as the whole.
#include "platform/Exception.h"

#include <QByteArray>
#include <functional>

class QIODevice;
class QUrl;

namespace platform {

// The transfer failed or was refused; the message names the address and says why.
class NetworkError : public Exception {
public:
    using Exception::Exception;
};

// The user cancelled the transfer.
class FetchCancelled : public NetworkError {
public:
    using NetworkError::NetworkError;
};

struct FetchOptions {
    int idleTimeoutMs = 30000; // no byte for this long ends the transfer
    int totalTimeoutMs = 0;    // the whole transfer ends after this long; 0 for no limit
    // Fewer bytes than this per second, counted over each rateWindowMs, end
    // the transfer (a server or a line that trickles); 0 for no minimum.
    int minBytesPerSecond = 0;
    int rateWindowMs = 30000;
    qint64 maxBytes = 64 * 1024 * 1024; // a longer answer ends the transfer
    std::function<void(qint64 received, qint64 total)> progress; // total -1 when unknown
    // When set, the window takes user input while the transfer runs (so that
    // the user can ask to cancel), and the transfer ends with FetchCancelled
    // as soon as this answers true. Without it, user input waits.
    std::function<bool()> cancelled;
};

// Writes the body of a 200 answer to sink as it arrives. Raises NetworkError
// (IOError when sink refuses a write). On failure sink may hold part of the body.
void FetchHttps(const QUrl& url, QIODevice& sink, const FetchOptions& options);
// The whole body of a 200 answer, held in memory.
QByteArray FetchHttps(const QUrl& url, const FetchOptions& options);

} // namespace platform

#pragma once
// Fetching a file from a web server over HTTPS only. The server's certificate
// is checked against the trusted certificates of the process (Qt's default TLS
// configuration); a certificate error, a plain "http" address or a redirect
// ends the transfer. A local event loop runs while waiting, so the window keeps
// painting; user input is held back until the transfer ends.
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

struct FetchOptions {
    int idleTimeoutMs = 30000; // no byte for this long ends the transfer
    int totalTimeoutMs = 0;    // the whole transfer ends after this long; 0 for no limit
    qint64 maxBytes = 64 * 1024 * 1024; // a longer answer ends the transfer
    std::function<void(qint64 received, qint64 total)> progress; // total -1 when unknown
};

// Writes the body of a 200 answer to sink as it arrives. Raises NetworkError
// (IOError when sink refuses a write). On failure sink may hold part of the body.
void FetchHttps(const QUrl& url, QIODevice& sink, const FetchOptions& options);
// The whole body of a 200 answer, held in memory.
QByteArray FetchHttps(const QUrl& url, const FetchOptions& options);

} // namespace platform

#pragma once
// Base class of every failure the system raises. Errors of the libraries below
// (Qt, OpenCV, SQLite, ImageMagick) are converted into these at the platform
// boundary, so callers above it catch one family.
#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

class Exception : public std::exception {
public:
    Exception() = default;
    explicit Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

    QString message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A numeric result does not fit the integer type it must be stored in.
class RangeError : public Exception {
public:
    using Exception::Exception;
};

// A file, folder or system service failed; the message names it and says why.
class IOError : public Exception {
public:
    using Exception::Exception;
};

// Ends the work in progress quietly: the error boundary shows nothing for it.
class SilentAbort : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform

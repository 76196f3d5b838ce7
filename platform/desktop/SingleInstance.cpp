#include "platform/desktop/SingleInstance.h"

#include "platform/Exception.h"

#include <QDataStream>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct SingleInstanceText {
    Q_DECLARE_TR_FUNCTIONS(SingleInstanceText)
};

// Large enough for any command line, small enough that a stray peer cannot
// make the first instance buffer much.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kRetryMs = 50;

// The socket's address; false when the path does not fit into one.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// A socket or file handle that closes itself.
class SocketHandle {
public:
    explicit SocketHandle(int handle) : m_handle(handle) {}
    ~SocketHandle()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int get() const { return m_handle; }
    int release() { return std::exchange(m_handle, -1); }

private:
    int m_handle;
};

// Connects handle to the socket at address, retrying while nobody listens
// there yet, until deadline.
bool connectBefore(int handle, const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    for (;;) {
        if (::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EISCONN)
            return true;
        if (errno != EINTR && errno != ENOENT && errno != ECONNREFUSED && errno != EAGAIN)
            return false;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
}

// Sends all of message on handle before deadline.
bool sendBefore(int handle, const QByteArray& message, const QDeadlineTimer& deadline)
{
    const qint64 remaining = qMax<qint64>(deadline.remainingTime(), 1);
    const timeval limit{time_t(remaining / 1000), suseconds_t(remaining % 1000 * 1000)};
    ::setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const char* data = message.constData();
    qsizetype left = message.size();
    while (left > 0) {
        const ssize_t sent = ::send(handle, data, size_t(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        left -= sent;
    }
    return true;
}

// flock, not a lock file with a process id: the system frees it when the
// holder dies, and a copy inherited by a started program is closed at its
// exec. 0 when locked, else the error (EWOULDBLOCK: another holds it).
int lockExclusively(int handle)
{
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The data folder's lock file, made when it is missing; -1 with error set
// when a folder that cannot be written to has none. A link at its name is
// refused: nothing is made or opened through it.
int openDataLockFile(const QString& path, int& error)
{
    const QByteArray encoded = QFile::encodeName(path);
    int handle = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    error = handle < 0 ? errno : 0;
    // A folder that cannot be written to: the file of an earlier start serves.
    if (handle < 0 && (error == EROFS || error == EACCES)) {
        handle = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0 && errno == ELOOP)
            error = ELOOP;
    }
    if (handle < 0 && error == ELOOP)
        throw IOError(SingleInstanceText::tr("Cannot lock %1: a link has that name, and no lock is taken through "
                                             "links. Remove the link.")
                          .arg(QDir::toNativeSeparators(path)));
    return handle;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::runtimeFolder()
{
    // Qt checks that the folder belongs to the user and is private, and makes
    // one in the temporary folder when the session has none.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        throw IOError(SingleInstanceText::tr("The user's runtime folder is not available."));
    return QDir::cleanPath(folder);
}

QString SingleInstance::lockFilePath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

QString SingleInstance::socketPath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name + QStringLiteral(".socket");
}

bool SingleInstance::isFirst() const
{
    return m_listener != nullptr;
}

bool SingleInstance::acquire(int waitMs)
{
    if (isFirst())
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // A lock whose owner died is taken over by QLockFile's own check of the
    // process id, whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(waitMs)) {
        if (lock->error() == QLockFile::LockFailedError)
            return false;
        // No other program holds it: the folder cannot take the file.
        throw IOError(SingleInstanceText::tr("Cannot make the lock file %1: %2")
                          .arg(lockFilePath(), lock->error() == QLockFile::PermissionError
                                                   ? QStringLiteral("the folder cannot be written to")
                                                   : QStringLiteral("the file cannot be written (a full disk?)")));
    }
    m_lock = std::move(lock);
    try {
        listen();
    } catch (const IOError&) {
        release();
        throw;
    }
    return true;
}

void SingleInstance::listen()
{
    const QString path = socketPath();
    const auto fail = [&path](int error) {
        throw IOError(SingleInstanceText::tr("Cannot listen on %1: %2").arg(path, qt_error_string(error)));
    };
    sockaddr_un address;
    if (!addressOf(path, address))
        fail(ENAMETOOLONG);
    SocketHandle listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listener.get() < 0)
        fail(errno);
    // The socket file of a crashed first instance is in the way; only the
    // lock's holder gets here.
    ::unlink(address.sun_path);
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        fail(errno);
    // The runtime folder is the user's own already; the socket is too.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener.get(), SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(address.sun_path);
        fail(error);
    }
    m_socketFile = path;
    m_listener = new QSocketNotifier(qintptr(listener.release()), QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
}

QString SingleInstance::dataLockPath(const QString& folder) const
{
    return QDir::cleanPath(folder) + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

bool SingleInstance::holdsDataFolder() const
{
    return m_dataLock >= 0 || m_folderLock >= 0;
}

bool SingleInstance::lockDataFolder(const QString& folder)
{
    if (holdsDataFolder())
        return true;
    const QString path = dataLockPath(folder);
    int fileError = 0;
    SocketHandle file(openDataLockFile(path, fileError));
    // The folder itself is locked as well: that lock needs no file, so a start
    // on a read-only folder and one that can make the file keep each other off.
    SocketHandle folderHandle(::open(QFile::encodeName(QDir::cleanPath(folder)).constData(),
                                     O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.get() < 0 && folderHandle.get() < 0)
        throw IOError(SingleInstanceText::tr("Cannot make the lock file %1: %2")
                          .arg(QDir::toNativeSeparators(path), qt_error_string(fileError)));
    if (file.get() >= 0) {
        const int error = lockExclusively(file.get());
        if (error == EWOULDBLOCK)
            return false;
        if (error != 0)
            throw IOError(SingleInstanceText::tr("Cannot lock the file %1: %2")
                              .arg(QDir::toNativeSeparators(path), qt_error_string(error)));
    }
    if (folderHandle.get() >= 0) {
        const int error = lockExclusively(folderHandle.get());
        if (error == EWOULDBLOCK)
            return false;
        // Where folders cannot be locked (some network file systems) the file's lock serves alone.
        if (error != 0 && file.get() < 0)
            throw IOError(SingleInstanceText::tr("Cannot lock the folder %1: %2")
                              .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), qt_error_string(error)));
        if (error != 0)
            ::close(folderHandle.release());
    }
    m_dataLock = file.release();
    m_folderLock = folderHandle.release();
    return true;
}

void SingleInstance::release()
{
    if (m_dataLock >= 0)
        ::close(std::exchange(m_dataLock, -1));
    if (m_folderLock >= 0)
        ::close(std::exchange(m_folderLock, -1));
    while (!m_peers.empty())
        closePeer(m_peers.begin()->first);
    if (m_listener) {
        const int handle = int(m_listener->socket());
        delete m_listener;
        m_listener = nullptr;
        ::close(handle);
        QFile::remove(m_socketFile);
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool SingleInstance::sendToFirst(const QStringList& arguments, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    sockaddr_un address;
    if (!addressOf(socketPath(), address))
        return false;
    const SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The first instance takes the lock a moment before it listens: the
    // connection is retried until the deadline.
    if (socket.get() < 0 || !connectBefore(socket.get(), address, deadline))
        return false;
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << arguments;
    return sendBefore(socket.get(), message, deadline);
}

void SingleInstance::acceptConnection()
{
    for (;;) {
        const int handle = ::accept4(int(m_listener->socket()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (handle < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        auto* peer = new QSocketNotifier(qintptr(handle), QSocketNotifier::Read, this);
        m_peers.emplace(peer, QByteArray());
        connect(peer, &QSocketNotifier::activated, this, [this, peer] { readFrom(peer); });
    }
}

void SingleInstance::readFrom(QSocketNotifier* peer)
{
    const auto found = m_peers.find(peer);
    if (found == m_peers.end())
        return;
    QByteArray& message = found->second;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(int(peer->socket()), buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got > 0) {
            message.append(buffer, got);
            if (message.size() <= kMaxMessageBytes)
                continue;
            message.clear(); // too long for a command line: cut off, read as none
        }
        // The peer has said all it will (or the connection broke).
        QDataStream stream(message);
        QStringList arguments;
        stream >> arguments;
        closePeer(peer);
        emit commandLineReceived(stream.status() == QDataStream::Ok ? arguments : QStringList());
        return;
    }
}

void SingleInstance::closePeer(QSocketNotifier* peer)
{
    m_peers.erase(peer);
    const int handle = int(peer->socket());
    peer->setEnabled(false);
    peer->deleteLater();
    ::close(handle);
}

} // namespace platform

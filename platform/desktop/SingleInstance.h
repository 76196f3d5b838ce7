#pragma once
// One running program per user: a lock file in the user's runtime folder
// decides which process is the first, and a local socket beside it (a Unix
// domain socket only the user can reach) lets a later start hand its command
// line to the first one. Nothing else is read from the socket, so a peer can
// at most ask the first window to come forward.
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the program's name, used for the lock and socket files.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's private runtime folder ($XDG_RUNTIME_DIR) that holds the
    // lock and the socket. Raises platform::IOError when there is none.
    static QString runtimeFolder();

    // Takes the lock and listens, true when this is the first instance. With
    // waitMs > 0 a held lock is waited for that long. Raises platform::IOError
    // when the runtime folder or the socket cannot be made.
    bool acquire(int waitMs = 0);
    // Hands arguments to the first instance; false when none answered in time.
    bool sendToFirst(const QStringList& arguments, int timeoutMs = 3000) const;
    // Stops listening and frees the lock, so that a new process can be the first.
    void release();
    bool isFirst() const;

    QString lockFilePath() const;
    QString socketPath() const;

signals:
    // Another start handed over its command line.
    void commandLineReceived(const QStringList& arguments);

private:
    void listen();
    void acceptConnection();
    void readFrom(QSocketNotifier* peer);
    void closePeer(QSocketNotifier* peer);

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QSocketNotifier* m_listener = nullptr;
    QString m_socketFile;
    // What each connected peer sent so far.
    std::map<QSocketNotifier*, QByteArray> m_peers;
};

} // namespace platform

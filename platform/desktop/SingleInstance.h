#pragma once
// One running program per user. A lock held on a file in the data folder
// keeps a second program off the same data, whatever session started it. A
// lock file in the session's runtime folder and a local socket beside it (a
// Unix domain socket only the user can reach) let a later start of the same
// session hand its command line to the first one. Nothing else is read from
// the socket, so a peer can at most ask the first window to come forward.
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

    // Takes the session's lock and listens, true when this is the first
    // instance of the session. With waitMs > 0 a held lock is waited for that
    // long. Raises platform::IOError when the runtime folder, the lock file (a
    // read-only or full folder) or the socket cannot be made.
    bool acquire(int waitMs = 0);
    // Hands arguments to the first instance; false when none answered in time.
    bool sendToFirst(const QStringList& arguments, int timeoutMs = 3000) const;
    // Takes the lock of the data folder, held until release() or the end of
    // the process (the system frees it when the process dies, however it
    // ends): false when another process holds it. Both the lock file and the
    // folder itself are locked; in a folder that cannot be written to (a
    // read-only medium) the folder's lock serves alone when the file is
    // missing. Raises platform::IOError when a link has the lock file's name
    // (nothing is made through it), or when neither the file nor the folder
    // can be opened or locked.
    bool lockDataFolder(const QString& folder);
    bool holdsDataFolder() const;
    // The lock file in folder.
    QString dataLockPath(const QString& folder) const;

    // Stops listening and frees both locks, so that a new process can be the first.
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
    int m_dataLock = -1;   // the lock file in the data folder
    int m_folderLock = -1; // the data folder itself
    // What each connected peer sent so far.
    std::map<QSocketNotifier*, QByteArray> m_peers;
};

} // namespace platform

#pragma once
// Turns the signals that end a desktop session's programs (SIGTERM at logout
// or shutdown, SIGHUP when the terminal goes, SIGINT for Ctrl+C) into a Qt
// signal on the event loop, so that the program can close the way its own
// Exit does instead of dying with its work unsaved. The handlers only write
// the signal's number to a socket pair; everything else happens on the
// loop. One object at a time; the destructor restores the default actions.
//
// The orderly end has a grace period: the first end signal also starts a
// watchdog, and a program still running when it runs out ends at once
// (_exit with 128 plus the signal's number), whatever its event loop is
// waiting for. A session that asks a program to end waits only a little
// before it kills it, and a program stuck in its end must not outlive it.
#include <QObject>

class QSocketNotifier;

namespace platform {

// The grace period of the orderly end, in seconds.
inline constexpr unsigned kEndGraceSeconds = 3;

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. Raises platform::IOError when they cannot be.
    explicit EndSignals(QObject* parent = nullptr, unsigned graceSeconds = kEndGraceSeconds);
    ~EndSignals() override;

signals:
    // Raised on the event loop for each end signal received.
    void endRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform

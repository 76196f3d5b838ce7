#pragma once
// Turns the signals that end a desktop session's programs (SIGTERM at logout
// or shutdown, SIGHUP when the terminal goes, SIGINT for Ctrl+C) into a Qt
// signal on the event loop, so that the program can close the way its own
// Exit does instead of dying with its work unsaved. The handlers only write
// the signal's number to a socket pair; everything else happens on the
// loop. One object at a time; the destructor restores the default actions.
#include <QObject>

class QSocketNotifier;

namespace platform {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. Raises platform::IOError when they cannot be.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    // Raised on the event loop for each end signal received.
    void endRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform

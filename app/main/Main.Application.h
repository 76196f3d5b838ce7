#pragma once
// The program's application object. Its notify is the last net under every
// event: an exception that a slot or timer guard did not stop becomes the
// message dialog (information for EInformation, error otherwise) instead of
// crossing the event loop; the silent abort shows nothing.
#include <QApplication>

class TVorlaneApplication : public QApplication {
    Q_OBJECT
public:
    TVorlaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Test hook VORLANE_REPORT_WINDOWS (see README, "Test hooks").
    bool FReportWindows = false;
};

// Delivers event to receiver through QApplication's own notify; an exception
// on the way is shown and the event counts as not handled.
bool DeliverGuarded(QObject* receiver, QEvent* event);

// Ends the program on an end signal (logout, hang-up, Ctrl+C), also when the
// main loop has ended already and a message waits for an answer: the open
// dialogs close, no later dialog or window opens (their messages go to the
// log), and every event loop ends, so that main() saves what it can and
// returns. Further signals change nothing.
void EndOnSignal(int signalNumber);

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
};

// Delivers event to receiver through QApplication's own notify; an exception
// on the way is shown and the event counts as not handled.
bool DeliverGuarded(QObject* receiver, QEvent* event);

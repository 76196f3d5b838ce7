#include "platform/desktop/EndSignals.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};

// A connected socket pair: [0] written by the handler, [1] read on the event loop.
int gPipe[2] = {-1, -1};
unsigned gGraceSeconds = kEndGraceSeconds;
// The first end signal received; 0 while none came. Only the handlers write it.
volatile sig_atomic_t gFirstSignal = 0;

void onEndSignal(int signalNumber)
{
    const int savedErrno = errno;
    if (gFirstSignal == 0) {
        gFirstSignal = signalNumber;
        ::alarm(gGraceSeconds);
    }
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Nothing can be done about a full socket here: the signals before it
    // already asked for the end.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[0], &number, 1);
    errno = savedErrno;
}

// The grace period ran out: only async-signal-safe calls from here on.
void onGraceOver(int)
{
    static constexpr char kNote[] = "The program did not end within its grace period after an end signal; ending now.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kNote, sizeof kNote - 1);
    ::_exit(128 + gFirstSignal);
}

[[noreturn]] void fail(const char* what)
{
    throw IOError(QCoreApplication::translate("EndSignals", "The end signals cannot be handled (%1): %2")
                      .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))));
}

// sigaction fails only for a signal number that does not exist.
void setAction(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

void setEndActions(void (*handler)(int))
{
    for (int signalNumber : kEndSignals)
        setAction(signalNumber, handler);
}

} // namespace

EndSignals::EndSignals(QObject* parent, unsigned graceSeconds) : QObject(parent)
{
    if (gPipe[0] >= 0)
        throw IOError(QCoreApplication::translate("EndSignals", "The end signals are handled already."));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, gPipe) != 0) {
        gPipe[0] = gPipe[1] = -1;
        fail("socketpair");
    }
    m_notifier = new QSocketNotifier(gPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readSignal);
    gGraceSeconds = qMax(1u, graceSeconds);
    gFirstSignal = 0;
    setAction(SIGALRM, &onGraceOver);
    setEndActions(&onEndSignal);
}

EndSignals::~EndSignals()
{
    setEndActions(SIG_DFL);
    // The orderly end got this far: the watchdog is no longer needed.
    ::alarm(0);
    setAction(SIGALRM, SIG_DFL);
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void EndSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(gPipe[1], &number, 1) == 1)
        emit endRequested(number);
}

} // namespace platform

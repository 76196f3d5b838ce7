#pragma once
// The print server (CUPS) asked directly, every question with a deadline, so
// that a server that stopped answering never holds the window. A question
// runs on a thread of its own over a connection of its own; when the deadline
// passes first, the connection is shut down, the thread is left to end on its
// own, and the caller learns that the server does not answer.
//
// Part of the print module: the CUPS library is loaded with it.
#include "platform/print/PrintBackend.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace platform {

// Long enough for a busy server, short enough that a frozen one is told soon.
inline constexpr int kCupsAnswerMs = 5000;
// Handing a job over sends the whole document.
inline constexpr int kCupsJobMs = 20000;

using CupsOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// The printers the server lists, instances as "printer/instance"; none when
// no server can be reached (no print system). Raises PrintError when the
// server does not answer within deadlineMs.
QStringList CupsPrinterNames(int deadlineMs = kCupsAnswerMs);

// Raises PrintError when a server can be reached but does not answer within
// deadlineMs; returns at once when none can be reached.
void CheckCupsServerAnswers(int deadlineMs = kCupsAnswerMs);

// Hands the file to the printer ("printer" or "printer/instance") as one job
// named title and returns the server's job number. Raises PrintError naming
// the printer and the reason when the job was not accepted: the print
// system's own error, a server that cannot be reached, or one that does not
// answer within deadlineMs. A job the server made before the hand-over was
// given up is cancelled; where the server does not answer that either, the
// message says that the job may still print. On the application's thread the
// event loop runs while the server is waited for (user input waits), and an
// end of that loop from outside (the program ends) gives up at once.
int SubmitCupsJob(const QString& printer, const QString& filePath, const QString& title, const CupsOptions& options,
                  int deadlineMs = kCupsJobMs);

} // namespace platform

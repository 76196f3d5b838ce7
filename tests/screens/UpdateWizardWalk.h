#pragma once
// The update wizard's pages past the first, reached as a user reaches them
// against an update server on this machine: the offer of a newer version,
// the finished installation, a download that failed its check, and the
// answer that no newer version exists.
#include <QString>
#include <functional>

class QWidget;

namespace screenwalk {

// Called with each page shown: its name and the wizard's window.
using LookAt = std::function<void(const QString& screen, QWidget* window)>;

// Walks the wizard's pages in the wizard's language for languageId; false
// (with the reason in why) when the local server could not start.
bool WalkUpdateWizard(unsigned languageId, const LookAt& look, QString* why);

} // namespace screenwalk

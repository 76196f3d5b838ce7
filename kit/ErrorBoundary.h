#pragma once
// The one place where an exception stops on its way to the event loop. Every
// slot, timer and event filter of the screens runs its work through these
// helpers; a failure becomes the message dialog (information style for
// EInformation, error otherwise, button OK), a platform::SilentAbort shows
// nothing, and the program goes on.
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace platform {
class ModuleError;
}

// Shows the exception in the message dialog, as described above.
void ShowException(const std::exception_ptr& failure);

// A module of the program failed in work that nobody asked for in so many
// words (a thumbnail, the update check at start), where the work just goes
// without it: the user is told once per module file, naming it, and later
// failures of that file are only logged. Callable from any thread; the
// message is shown on the window's thread.
void ReportModuleFailure(const platform::ModuleError& failure);

// Runs work; an exception it raises is shown. False when work raised.
bool RunGuarded(const std::function<void()>& work);

// For event filters: the work's answer, or false when it raised (the event
// then goes on to its receiver).
bool FilterGuarded(const std::function<bool()>& work);

// A callable for QObject::connect and QTimer that runs f with the signal's
// arguments through RunGuarded. Qt passes as many of the signal's arguments as
// f accepts.
template <typename F>
class TGuardedCall {
public:
    explicit TGuardedCall(F f) : m_f(std::move(f)) {}

    template <typename... Args>
        requires std::invocable<F&, Args...>
    void operator()(Args&&... args)
    {
        RunGuarded([&] { std::invoke(m_f, std::forward<Args>(args)...); });
    }

private:
    F m_f;
};

template <typename F>
TGuardedCall<F> Guarded(F f)
{
    return TGuardedCall<F>(std::move(f));
}

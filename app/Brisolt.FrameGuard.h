#pragma once
// The error boundary the frame's slots, timers and events go through.
#if __has_include("kit/ErrorBoundary.h")
#include "kit/ErrorBoundary.h"
#else
#include "kit/Corvadine.Dialogs.h"

#include <exception>
#include <utility>

// Wraps a handler so that an exception ends at the message dialog.
template <typename F>
auto Guarded(F f)
{
    return [f = std::move(f)]() {
        try {
            f();
        } catch (const EInformation& info) {
            ShowMessageDialog(info.message(), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        } catch (const platform::Exception& error) {
            ShowMessageDialog(error.message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        } catch (const std::exception& error) {
            ShowMessageDialog(QString::fromLocal8Bit(error.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        }
    };
}
#endif

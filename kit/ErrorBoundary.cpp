#include "kit/ErrorBoundary.h"

#include "kit/Brisolt.Common.h"
#include "kit/Corvadine.Dialogs.h"

#include "platform/modules/ProgramModule.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <new>

namespace {

Q_LOGGING_CATEGORY(lcErrorBoundary, "vorlane.errors")

void show(const QString& message, TMsgDlgType type)
{
    try {
        ShowMessageDialog(message, type, {TMsgDlgBtn::mbOK});
    } catch (const std::exception& error) {
        // The dialog itself failed; the message must not be lost on the way.
        qCCritical(lcErrorBoundary) << message << "(the message dialog failed:" << error.what() << ")";
    }
}

} // namespace

void ShowException(const std::exception_ptr& failure)
{
    if (!failure)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::SilentAbort&) {
    } catch (const EInformation& information) {
        show(information.message(), TMsgDlgType::mtInformation);
    } catch (const platform::Exception& error) {
        show(error.message(), TMsgDlgType::mtError);
    } catch (const std::bad_alloc&) {
        qCCritical(lcErrorBoundary) << "Out of memory";
        show(QCoreApplication::translate("ErrorBoundary", "There is not enough memory to finish this work."),
             TMsgDlgType::mtError);
    } catch (const std::exception& error) {
        // A library's own words, in English and about its insides, go to the log only.
        qCCritical(lcErrorBoundary).noquote() << "Unexpected failure:" << QString::fromUtf8(error.what());
        show(QCoreApplication::translate("ErrorBoundary",
                                         "The work could not be finished because of an unexpected failure. Its "
                                         "details are in the program's log."),
             TMsgDlgType::mtError);
    } catch (...) {
        show(QCoreApplication::translate("ErrorBoundary", "An unknown error occurred."), TMsgDlgType::mtError);
    }
}

bool RunGuarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

bool FilterGuarded(const std::function<bool()>& work)
{
    bool answer = false;
    RunGuarded([&] { answer = work(); });
    return answer;
}

void ReportModuleFailure(const platform::ModuleError& failure)
{
    static QMutex mutex;
    static QSet<QString> told;
    qCWarning(lcErrorBoundary).noquote() << failure.message();
    {
        const QMutexLocker lock(&mutex);
        if (told.contains(failure.filePath()))
            return;
        told.insert(failure.filePath());
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    const QString message = failure.message();
    if (QThread::currentThread() == application->thread())
        show(message, TMsgDlgType::mtError);
    else
        QMetaObject::invokeMethod(application, [message] { show(message, TMsgDlgType::mtError); }, Qt::QueuedConnection);
}

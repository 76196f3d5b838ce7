/*
 * Implements the main module and the process-wide restart request. The request is one file-level
 * flag: RequestRestart sets it, RestartRequested reads it, and TakeRestartRequest reads and clears
 * it. The language command and the update module's relaunch both set the flag and then quit the
 * event loop. Initialize runs the update steps in order, each one guarded, and the other commands
 * find help, assistance and languages from the program's path or the settings.
 */
#include "app/main/Main.Module.h"

#include "app/main/Main.Language.h"
#include "app/update/Update.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/ErrorBoundary.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace {

bool gRestartRequested = false;

} // namespace

void RequestRestart()
{
    gRestartRequested = true;
}

bool RestartRequested()
{
    return gRestartRequested;
}

bool TakeRestartRequest()
{
    // Returns the old value and clears the flag, so a second call returns false until another
    // request.
    return std::exchange(gRestartRequested, false);
}

TUpdateSteps UpdateStepsOf(TUpdateModule& update, int savedLanguage)
{
    update.SetLangID(unsigned(savedLanguage));
    // The update's relaunch takes the same route as a language change: flag, then end the event
    // loop.
    update.WebUpdate().OnRelaunch = [] {
        RequestRestart();
        QCoreApplication::quit();
    };
    // The lambdas capture update by reference, so the update module must outlive the returned
    // steps.
    return {[&update] { update.CheckUpdates(); }, [&update] { return update.Restarting(); },
            [&update] { update.CheckDB(); }};
}

TMainModule::TMainModule(QObject* owner) : QObject(owner), FProgramFilePath(QCoreApplication::applicationFilePath())
{
}

void TMainModule::Initialize()
{
    // Once per start, before anything else is shown.
    if (const QString notice = DataFolderFallbackNotice(); !notice.isEmpty())
        ShowMessageDialog(notice, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, true);
    if (FUpdateSteps.CheckUpdates)
        RunGuarded(FUpdateSteps.CheckUpdates);
    // Checked only after the update check has run, since that check is what starts a restart.
    if (FUpdateSteps.Restarting && FUpdateSteps.Restarting())
        throw platform::SilentAbort();
    if (FUpdateSteps.CheckDB)
        RunGuarded(FUpdateSteps.CheckDB);
}

TAvlbLang TMainModule::GetAvailableLanguages() const
{
    return AvailableLanguages(FProgramFilePath);
}

void TMainModule::SelectLanguage(unsigned Id)
{
    WriteLanguageSetting(int(Id));
    // The notice comes from RestartNotice because the loaded texts are still those of the old
    // language.
    ShowMessageDialog(RestartNotice(int(Id)), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    RequestRestart();
    QCoreApplication::quit();
}

void TMainModule::OpenAssistance()
{
    const QString program = QFileInfo(FProgramFilePath).absolutePath() + QLatin1Char('/') +
                            QLatin1String(kAssistanceProgram);
    // Without the assistance program beside the executable, the command does nothing and shows no
    // message.
    if (QFileInfo::exists(program))
        QProcess::startDetached(program, {});
}

QString TMainModule::HomePage() const
{
    const QString fromSettings = ReadHomePageSetting();
    // ReadHomePageSetting trims its value, so a setting of only spaces also gives the default.
    return fromSettings.isEmpty() ? QString::fromLatin1(kDefaultHomePage) : fromSettings;
}

void TMainModule::OpenHelp()
{
    QDesktopServices::openUrl(QUrl(HomePage()));
}

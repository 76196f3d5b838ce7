// The program's entry: one running program per user, the language chosen
// before any window exists, the splash while the main window is built, and a
// restart (after a language change or an update) only once this process has
// let go of everything.
#include "app/main/Main.Application.h"
#include "app/main/Main.Form.h"
#include "app/main/Main.Language.h"
#include "app/main/Main.Module.h"
#include "app/main/Main.Settings.h"
#include "app/main/Splash.Form.h"
#include "app/update/Update.Module.h"
#include "app/workarea/Brisolt.Frame.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "platform/data/FileReplacement.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/Localizer.h"
#include "platform/desktop/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcStart, "vorlane.start")

const QString kProgramName = QStringLiteral("Vorlane");

// Test hooks, read once and removed from the environment so that a restarted
// program does not inherit them (see README, "Test hooks"):
// VORLANE_QUIT_AFTER_MS=n   prints "Vorlane: main window shown" when the main
//                           window is shown and ends the program n ms later;
// VORLANE_SELECT_LANGUAGE=id runs the language command for id once the
//                           start-up work is done, the notice answered with OK.
struct TTestHooks {
    int QuitAfterMs = -1;
    int SelectLanguage = 0;
};

TTestHooks takeTestHooks()
{
    TTestHooks hooks;
    bool ok = false;
    const int quitAfter = qEnvironmentVariableIntValue("VORLANE_QUIT_AFTER_MS", &ok);
    if (ok)
        hooks.QuitAfterMs = qMax(0, quitAfter);
    hooks.SelectLanguage = qEnvironmentVariableIntValue("VORLANE_SELECT_LANGUAGE");
    qunsetenv("VORLANE_SELECT_LANGUAGE");
    return hooks;
}

void installTestHooks(const TTestHooks& hooks, TMainForm& form, TMainModule& module)
{
    if (hooks.QuitAfterMs >= 0) {
        QTimer::singleShot(0, &form, [&form, hooks] {
            std::fputs(form.isVisible() ? "Vorlane: main window shown\n" : "Vorlane: main window not shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(hooks.QuitAfterMs, &form, [] { QCoreApplication::quit(); });
        });
    }
    if (hooks.SelectLanguage != 0) {
        SetMessageDialogRunner([](TMessageDialog&) { return mrOk; });
        // Queued: runs once the start timer's work (update check, merge, work area) is done.
        QObject::connect(
            form.StartTimer(), &QTimer::timeout, &module,
            [&module, id = hooks.SelectLanguage] { RunGuarded([&] { module.SelectLanguage(unsigned(id)); }); },
            Qt::QueuedConnection);
    }
}

// Steps 6 to 8 of the start: the saved language, else the system's, with its
// fallbacks; loaded from the program's folder.
void switchLanguage(platform::Localizer& localizer, int savedLanguage)
{
    const QString program = QCoreApplication::applicationFilePath();
    const TResolvedLanguage language = ResolveLanguage(savedLanguage, SystemLanguageID(), program);
    localizer.setFolder(QFileInfo(program).absolutePath());
    QLocale::setDefault(LocaleOfLanguage(language.ID));
    if (language.Code.isEmpty()) {
        localizer.backToProgram();
        return;
    }
    try {
        localizer.loadLanguage(QFileInfo(program).completeBaseName(), language.Code);
    } catch (const platform::Exception& error) {
        // A damaged language file leaves the built-in English texts.
        qCWarning(lcStart) << error.message();
        QLocale::setDefault(QLocale::system());
        localizer.backToProgram();
    }
}

// Temporary copies that a save killed half-way left beside the data folder's files.
void RemoveInterruptedSaves()
{
    const QStringList removed = platform::RemoveStaleReplacements(
        GetAppDataFolder(), {QLatin1String(kSettingsFileName), QLatin1String(kUpdateStoreFileName),
                             QLatin1String(kDBFlagFileName), QLatin1String(kRulesDatabaseFileName)});
    for (const QString& file : removed)
        qCInfo(lcStart) << "Removed what an interrupted save left:" << file;
}

void startAgain()
{
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        qCWarning(lcStart) << "The program could not be started again.";
}

} // namespace

int main(int argc, char** argv)
{
    TVorlaneApplication application(argc, argv);
    QCoreApplication::setApplicationName(kProgramName);
    UseKitFormFontByDefault();
    const TTestHooks hooks = takeTestHooks();

    // Before anything is built or any file is touched: a second start hands
    // its command line to the running program and ends.
    platform::SingleInstance guard(kProgramName);
    bool alone = false;
    try {
        alone = guard.acquire();
        if (!alone) {
            if (!guard.sendToFirst(QCoreApplication::arguments()))
                qCWarning(lcStart) << "The running program did not answer.";
            return 0;
        }
    } catch (const platform::Exception& error) {
        qCWarning(lcStart) << "Running without the single-instance guard:" << error.message();
    }

    // The data folder exists (private to the user) before anything writes there.
    if (!RunGuarded([] { ForceAppDataFolder(); }))
        return 1;
    // Only the one program of this user may tidy what an interrupted save
    // left: another one could be saving at this moment.
    if (alone)
        RemoveInterruptedSaves();
    const int savedLanguage = ReadLanguageSetting();
    QGuiApplication::setApplicationDisplayName(kProgramName);

    // The update module prepares its files; its wizard follows the saved
    // language. A restart it asks for happens once this program has ended.
    std::unique_ptr<TUpdateModule> updateModule;
    RunGuarded([&updateModule] { updateModule = std::make_unique<TUpdateModule>(); });
    TUpdateSteps updateSteps;
    if (updateModule)
        updateSteps = UpdateStepsOf(*updateModule, savedLanguage);

    platform::Localizer localizer;
    switchLanguage(localizer, savedLanguage);

    // A fresh installation gets the bundled rules database.
    RunGuarded([] { InstallDefaultRulesDatabase(); });

    ShowSplash();
    auto form = std::make_unique<TMainForm>();
    QObject::connect(&guard, &platform::SingleInstance::commandLineReceived, form.get(),
                     Guarded([form = form.get()](const QStringList& arguments) {
                         form->JvAppInstancesCmdLineReceived(arguments);
                     }));
    auto module = std::make_unique<TMainModule>();
    module->SetUpdateSteps(std::move(updateSteps));
    form->SetMainModule(module.get());
    CloseSplash(form.get());
    form->show();
    installTestHooks(hooks, *form, *module);

    // A logout, a hang-up or Ctrl+C closes the program as its Exit does, so
    // that the work area saves its settings and empties its temporary folder.
    std::unique_ptr<platform::EndSignals> endSignals;
    try {
        endSignals = std::make_unique<platform::EndSignals>();
        QObject::connect(endSignals.get(), &platform::EndSignals::endRequested, form.get(), &EndOnSignal);
    } catch (const platform::Exception& error) {
        qCWarning(lcStart) << error.message();
    }

    const int result = QCoreApplication::exec();

    // The work area's settings are saved once more while a message can still
    // say that they could not be (a full disk: the old file stays).
    RunGuarded([&form] {
        if (TBrisoltFrame* frame = form->BrisoltFrame())
            frame->Hide();
    });

    // The work area saves its settings as it goes; only then may a new program
    // start, and only once this one no longer holds the guard.
    form.reset();
    module.reset();
    updateModule.reset();
    guard.release();
    if (TakeRestartRequest())
        startAgain();
    return result;
}

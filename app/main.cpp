// The program's entry: one running program per data folder, the language
// chosen before any window exists, the splash while the main window is built, and a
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
#include "platform/data/FolderAccess.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/Localizer.h"
#include "platform/desktop/SingleInstance.h"

#include <QDir>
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
//                           start-up work is done, the notice answered with OK;
// VORLANE_ANSWER_MESSAGES=1 answers every message with OK at once and prints
//                           it as "Vorlane: message: <text>".
struct TTestHooks {
    int QuitAfterMs = -1;
    int SelectLanguage = 0;
    bool AnswerMessages = false;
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
    hooks.AnswerMessages = qEnvironmentVariableIntValue("VORLANE_ANSWER_MESSAGES") == 1;
    return hooks;
}

// Messages are answered before anything can show one.
void installMessageHook(const TTestHooks& hooks)
{
    if (!hooks.AnswerMessages)
        return;
    SetMessageDialogRunner([](TMessageDialog& dialog) {
        std::fputs(qPrintable(QStringLiteral("Vorlane: message: %1\n").arg(dialog.Msg())), stdout);
        std::fflush(stdout);
        return int(mrOk);
    });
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
        if (!hooks.AnswerMessages)
            SetMessageDialogRunner([](TMessageDialog&) { return mrOk; });
        // Queued: runs once the start timer's work (update check, merge, work area) is done.
        QObject::connect(
            form.StartTimer(), &QTimer::timeout, &module,
            [&module, id = hooks.SelectLanguage] { RunGuarded([&] { module.SelectLanguage(unsigned(id)); }); },
            Qt::QueuedConnection);
    }
}

// The file's texts; the context is the struct's own name.
struct StartText {
    Q_DECLARE_TR_FUNCTIONS(StartText)
};

// True when a running program of this session took the command line over.
// Otherwise this program goes on, listening for later starts of its session
// when it could take the session's lock; the data folder's lock decides.
bool handedToFirst(platform::SingleInstance& guard)
{
    try {
        if (guard.acquire())
            return false;
        if (guard.sendToFirst(QCoreApplication::arguments()))
            return true;
        qCWarning(lcStart) << "The program holding" << guard.lockFilePath() << "did not answer.";
    } catch (const platform::Exception& error) {
        qCWarning(lcStart) << "A later start cannot bring this window forward:" << error.message();
    }
    return false;
}

enum class TDataFolderHold { Held, HeldByAnother, Unavailable };

// One running program per data folder, whatever session started it; the user
// is told when this one cannot be it.
TDataFolderHold holdDataFolder(platform::SingleInstance& guard)
{
    try {
        if (guard.lockDataFolder(GetAppDataFolder()))
            return TDataFolderHold::Held;
        // A later start of this session then finds no program that is ending.
        guard.release();
        ShowMessageDialog(StartText::tr("Vorlane is already running for this account. Use its open window, or close "
                                        "it before you start Vorlane again."),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return TDataFolderHold::HeldByAnother;
    } catch (const platform::Exception& error) {
        guard.release();
        ShowMessageDialog(StartText::tr("Vorlane cannot start: it cannot make sure that no other copy of it uses "
                                        "its data folder. %1")
                              .arg(error.message()),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return TDataFolderHold::Unavailable;
    }
}

// A data folder that cannot be written to (a write-protected medium) still
// serves to work from; the user learns at once that nothing will be kept.
void warnWhenDataFolderIsReadOnly()
{
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(GetAppDataFolder()));
    const platform::FolderCheck check = platform::CheckWritableFolder(folder);
    if (check.ok())
        return;
    ShowMessageDialog(StartText::tr("The data folder %1 cannot be written to: %2. Vorlane works, but its settings "
                                    "and changes to rules and layouts cannot be saved.")
                          .arg(folder, platform::ReasonText(check)),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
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
    installMessageHook(hooks);

    // Before anything is built or any file is touched: a second start of the
    // same session hands its command line to the running program and ends.
    platform::SingleInstance guard(kProgramName);
    if (handedToFirst(guard))
        return 0;

    // The data folder exists (private to the user) before anything writes
    // there. Reading the language writes nothing, so the messages that follow
    // are in the user's language.
    if (!RunGuarded([] { ForceAppDataFolder(); }))
        return 1;
    const int savedLanguage = ReadLanguageSetting();
    QGuiApplication::setApplicationDisplayName(kProgramName);
    platform::Localizer localizer;
    SwitchLanguage(localizer, savedLanguage, SystemLanguageID(), QCoreApplication::applicationFilePath());

    // Held for the program's life. Only its holder may tidy what an
    // interrupted save left: another program could be saving at this moment.
    switch (holdDataFolder(guard)) {
    case TDataFolderHold::Held:
        break;
    case TDataFolderHold::HeldByAnother:
        return 0;
    case TDataFolderHold::Unavailable:
        return 1;
    }
    warnWhenDataFolderIsReadOnly();
    RemoveInterruptedSaves();

    // The update module prepares its files; its wizard follows the saved
    // language. A restart it asks for happens once this program has ended.
    std::unique_ptr<TUpdateModule> updateModule;
    RunGuarded([&updateModule] { updateModule = std::make_unique<TUpdateModule>(); });
    TUpdateSteps updateSteps;
    if (updateModule)
        updateSteps = UpdateStepsOf(*updateModule, savedLanguage);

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

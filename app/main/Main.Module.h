#pragma once
// The program's main module: the deferred start-up work (update check and
// catalog merge), the language commands and the help and assistance commands.
// Also the start-up's language setting and the program's restart.
#include "app/main/Main.Settings.h"
#include "kit/Brisolt.Common.h"

#include <QObject>
#include <QString>
#include <functional>

// The product's home page, unless the settings name another ("Main"/"HomePage").
inline constexpr char kDefaultHomePage[] = "https://www.vorlane.com/";
// The remote-assistance program, started from the program's folder when it is there.
inline constexpr char kAssistanceProgram[] = "TeamViewerQS.exe";

// The start-up steps of the update module. A step left empty is skipped.
struct TUpdateSteps {
    std::function<void()> CheckUpdates;
    // True when the update check is about to restart the program.
    std::function<bool()> Restarting;
    std::function<void()> CheckDB;
};

class TUpdateModule;

// Asks for the program to be started again once this one has ended: main()
// starts it after the window is gone, the settings are saved and the
// single-instance lock is free, so exactly one program runs afterwards.
void RequestRestart();
bool RestartRequested();
// Whether a restart was asked for; the request is cleared.
bool TakeRestartRequest();

// The update module's start-up steps. Its wizard follows savedLanguage, and the
// restart it asks for after an update ends the event loop and waits, like a
// language change, for this program to end.
TUpdateSteps UpdateStepsOf(TUpdateModule& update, int savedLanguage);

class TMainModule : public QObject {
    Q_OBJECT
public:
    explicit TMainModule(QObject* owner = nullptr);

    void SetUpdateSteps(TUpdateSteps steps) { FUpdateSteps = std::move(steps); }
    // The program's file; the language files and the assistance program lie beside it.
    QString ProgramFilePath() const { return FProgramFilePath; }
    void SetProgramFilePath(const QString& value) { FProgramFilePath = value; }

    // Tells the user when the data folder had to fall back to the other one
    // (DataFolderFallbackNotice); then the update check, then the catalog
    // merge. A failing step is shown and the
    // next one still runs; when the update check is restarting the program,
    // raises platform::SilentAbort so that the rest of the start-up work is skipped.
    void Initialize();
    TAvlbLang GetAvailableLanguages() const;
    // Saves the language, shows the restart notice, ends the program and starts it again.
    void SelectLanguage(unsigned Id);
    void OpenAssistance();
    void OpenHelp();
    // The home page address: the setting, else the default.
    QString HomePage() const;

private:
    TUpdateSteps FUpdateSteps;
    QString FProgramFilePath;
};

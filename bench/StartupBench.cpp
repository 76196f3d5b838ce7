// Start-up of the built program: from starting the process to its main window
// shown (the program's own "main window shown" line), on the offscreen
// platform. Two data folders: an empty one (the program makes it and installs
// the bundled rules database first) and one that already holds that database.
// The update check runs after the window is shown and is pointed at a port
// where nothing listens. Beside it, the floor: a minimal Qt widgets program
// showing one full-screen window, started the same way; the goal is the
// program within 4 times that.
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/IniFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

enum class DataFolder { Empty, WithRules };

// Runs a program once; the seconds until its window was shown, or a
// negative value when it was not.
double startOnce(const QString& path, DataFolder kind)
{
    QTemporaryDir dataHome;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (kind == DataFolder::WithRules) {
        QDir().mkpath(dataHome.path() + "/Corvadine");
        CreateRulesDatabaseFile(dataHome.path() + "/Corvadine/Vorlane.dat", TRulesDatabaseContent::rdcStarterRules);
        platform::IniFile ini(dataHome.path() + "/Corvadine/Vorlane.ini");
        ini.writeString("Update", "Server", "https://127.0.0.1:9");
        ini.save();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VORLANE_QUIT_AFTER_MS", "0");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);

    QElapsedTimer clock;
    clock.start();
    program.start(path, {});
    QByteArray output;
    double shownAfter = -1;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(5);
        output += program.readAllStandardOutput();
        if (output.contains("main window shown")) {
            shownAfter = double(clock.nsecsElapsed()) / 1e9;
            break;
        }
    }
    if (!program.waitForFinished(30000))
        program.kill();
    return shownAfter;
}

void BM_StartToMainWindow(benchmark::State& state)
{
    const auto kind = DataFolder(state.range(0));
    for (auto _ : state) {
        const double seconds = startOnce(QStringLiteral(VORLANE_PROGRAM), kind);
        if (seconds < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_MinimalWidgetsProgram(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = startOnce(QStringLiteral(MINIMAL_WIDGETS_PROGRAM), DataFolder::Empty);
        if (seconds < 0) {
            state.SkipWithError("the minimal program's window was not shown");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_MinimalWidgetsProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToMainWindow)
    ->ArgName("data")
    ->Arg(int(DataFolder::Empty))
    ->Arg(int(DataFolder::WithRules))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

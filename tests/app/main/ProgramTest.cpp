// The built program run as real processes: one program per user, and the
// restart after a language change.
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/Database.h"
#include "platform/data/IniFile.h"
#include "support/FileSizeLimit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

#ifdef VORLANE_PROGRAM

namespace {

const QString kProgram = QStringLiteral(VORLANE_PROGRAM);

// A user of its own: data home and runtime folder in fresh temporary folders.
class ProgramUser {
public:
    ProgramUser()
    {
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The update check asks a port where nothing listens, never the real server.
        EXPECT_TRUE(QDir().mkpath(dataFolder()));
        platform::IniFile ini(dataFolder() + "/Vorlane.ini");
        ini.writeString("Update", "Server", "https://127.0.0.1:9");
        ini.save();
    }

    // runtimeFolder: another session's when given.
    QProcessEnvironment environment(int quitAfterMs, const QString& runtimeFolder = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_data.path());
        env.insert("XDG_RUNTIME_DIR", runtimeFolder.isEmpty() ? m_runtime.path() : runtimeFolder);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VORLANE_QUIT_AFTER_MS", QString::number(quitAfterMs));
        env.remove("VORLANE_SELECT_LANGUAGE");
        return env;
    }
    QString dataFolder() const { return m_data.path() + "/Corvadine"; }
    QString runtimeFolder() const { return m_runtime.path(); }

    // Processes of the program that run for this user (found by their runtime folder).
    std::vector<qint64> runningPrograms() const
    {
        std::vector<qint64> found;
        const QByteArray marker = "XDG_RUNTIME_DIR=" + m_runtime.path().toLocal8Bit();
        const QString program = QFileInfo(kProgram).canonicalFilePath();
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool numeric = false;
            const qint64 pid = entry.toLongLong(&numeric);
            if (!numeric || QFileInfo("/proc/" + entry + "/exe").symLinkTarget() != program)
                continue;
            QFile environ("/proc/" + entry + "/environ");
            if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(marker))
                found.push_back(pid);
        }
        return found;
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
};

bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs)
{
    QByteArray seen;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        process.waitForReadyRead(50);
        seen += process.readAllStandardOutput();
        if (seen.contains(line))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

// A folder as a start of the program meets it. A broken one is made so in a
// mount namespace of that program alone, where even root cannot write to it:
// a read-only folder, or a full one (an empty small file system in its
// place, filled up).
enum class Folder { Usable, ReadOnly, Full };

const char* nameOf(Folder state)
{
    switch (state) {
    case Folder::Usable:
        return "usable folder";
    case Folder::ReadOnly:
        return "read-only folder";
    case Folder::Full:
        return "full folder";
    }
    return "";
}

// The exit code of a start whose folder could not be broken.
constexpr int kMountRefused = 125;

void breakFolderFor(QProcess& process, const QString& folder, Folder state)
{
    if (state == Folder::Usable)
        return;
    // Everything the child needs is made before it forks.
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray filler = path + "/filler";
    process.setChildProcessModifier([path, filler, state] {
        const auto refuse = [] {
            static const char why[] = "the test's mount namespace was refused\n";
            (void)!::write(2, why, sizeof why - 1);
            ::_exit(kMountRefused);
        };
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refuse();
        if (state == Folder::ReadOnly) {
            if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
                || ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                refuse();
            return;
        }
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=16k,mode=0700") != 0)
            refuse();
        const int file = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        static const char block[1024] = {};
        while (file >= 0 && ::write(file, block, sizeof block) > 0) {
        }
        if (file >= 0)
            ::close(file);
    });
}

} // namespace

// A start while the program runs on the same data folder for another session
// (its own runtime folder, or one that cannot hold the session's lock): it
// says that the program is already running and ends within 5 s, without a
// window, and the first program and its save in progress are left alone.
TEST(Program, SecondStartFromAnotherSessionSaysSoAndEnds)
{
    for (const Folder state : {Folder::Usable, Folder::ReadOnly, Folder::Full}) {
        SCOPED_TRACE(nameOf(state));
        ProgramUser user;
        QProcess first;
        first.setProcessEnvironment(user.environment(60000));
        first.start(kProgram, {});
        ASSERT_TRUE(waitForLine(first, "main window shown", 20000)) << first.readAllStandardError().toStdString();
        const QString savingNow = user.dataFolder() + "/Vorlane.ini.Ab12Cd";
        QFile saving(savingNow);
        ASSERT_TRUE(saving.open(QIODevice::WriteOnly));
        saving.close();

        const QTemporaryDir otherSession;
        QFile::setPermissions(otherSession.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess second;
        QProcessEnvironment env = user.environment(0, otherSession.path());
        env.insert("VORLANE_ANSWER_MESSAGES", "1");
        second.setProcessEnvironment(env);
        breakFolderFor(second, otherSession.path(), state);
        QElapsedTimer clock;
        clock.start();
        second.start(kProgram, {});
        ASSERT_TRUE(second.waitForFinished(20000));
        const qint64 took = clock.elapsed();
        const QByteArray errors = second.readAllStandardError();
        if (second.exitCode() == kMountRefused && errors.contains("mount namespace was refused")) {
            first.terminate();
            first.waitForFinished(10000);
            GTEST_SKIP() << "no mount namespace here for a broken runtime folder";
        }
        const QByteArray output = second.readAllStandardOutput();
        EXPECT_LT(took, 5000);
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << errors.toStdString();
        EXPECT_TRUE(output.contains("Vorlane: message: Vorlane is already running for this account"))
            << output.toStdString();
        EXPECT_FALSE(output.contains("main window shown"));

        EXPECT_EQ(first.state(), QProcess::Running);
        EXPECT_TRUE(QFile::exists(savingNow)) << "the first program's save in progress was touched";
        first.terminate();
        EXPECT_TRUE(first.waitForFinished(10000));
    }
}

// With no program running, a runtime folder that cannot hold the session's
// lock (read-only or full) is no running program: the program starts.
TEST(Program, StartsWhenTheRuntimeFolderCannotHoldTheLock)
{
    for (const Folder state : {Folder::ReadOnly, Folder::Full}) {
        SCOPED_TRACE(nameOf(state));
        ProgramUser user;
        QProcess program;
        QProcessEnvironment env = user.environment(0);
        env.insert("VORLANE_ANSWER_MESSAGES", "1");
        program.setProcessEnvironment(env);
        breakFolderFor(program, user.runtimeFolder(), state);
        program.start(kProgram, {});
        ASSERT_TRUE(program.waitForFinished(30000));
        const QByteArray errors = program.readAllStandardError();
        if (program.exitCode() == kMountRefused && errors.contains("mount namespace was refused"))
            GTEST_SKIP() << "no mount namespace here for a broken runtime folder";
        const QByteArray output = program.readAllStandardOutput();
        EXPECT_TRUE(output.contains("main window shown")) << output.toStdString() << errors.toStdString();
        EXPECT_FALSE(output.contains("Vorlane: message:")) << output.toStdString();
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// A first start on a read-only data folder without a lock file (a
// write-protected medium) starts as it always did, and says at once that the
// settings cannot be saved.
TEST(Program, StartsOnAReadOnlyDataFolderAndSaysTheSettingsCannotBeSaved)
{
    ProgramUser user;
    ASSERT_FALSE(QFile::exists(user.dataFolder() + "/Vorlane.lock"));
    QProcess program;
    QProcessEnvironment env = user.environment(0);
    env.insert("VORLANE_ANSWER_MESSAGES", "1");
    program.setProcessEnvironment(env);
    breakFolderFor(program, user.dataFolder(), Folder::ReadOnly);
    program.start(kProgram, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QByteArray errors = program.readAllStandardError();
    if (program.exitCode() == kMountRefused && errors.contains("mount namespace was refused"))
        GTEST_SKIP() << "no mount namespace here for a read-only data folder";
    const QByteArray output = program.readAllStandardOutput();
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString() << errors.toStdString();
    EXPECT_TRUE(output.contains("main window shown")) << output.toStdString();
    EXPECT_TRUE(output.contains("Vorlane: message: The data folder " + user.dataFolder().toUtf8() +
                                " cannot be written to: the medium is read-only"))
        << output.toStdString();
    EXPECT_TRUE(output.contains("settings and changes to rules and layouts cannot be saved")) << output.toStdString();
    EXPECT_FALSE(output.contains("cannot start")) << output.toStdString();
}

// A first start whose data folder lock is a link that points outside the
// folder (here at nothing) says why it cannot start, ends within 5 s, and
// makes nothing through the link.
TEST(Program, SaysWhyItCannotStartWithoutItsDataFolderLock)
{
    ProgramUser user;
    const QTemporaryDir outside;
    const QString lock = user.dataFolder() + "/Vorlane.lock";
    ASSERT_TRUE(QFile::link(outside.filePath("planted"), lock));
    QProcess program;
    QProcessEnvironment env = user.environment(0);
    env.insert("VORLANE_ANSWER_MESSAGES", "1");
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    program.start(kProgram, {});
    ASSERT_TRUE(program.waitForFinished(20000));
    const qint64 took = clock.elapsed();
    const QByteArray output = program.readAllStandardOutput();
    EXPECT_LT(took, 5000);
    EXPECT_EQ(program.exitCode(), 1) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains("Vorlane: message: Vorlane cannot start"));
    EXPECT_TRUE(output.contains((lock + ": a link has that name").toUtf8())) << output.toStdString();
    EXPECT_FALSE(output.contains("main window shown"));
    EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QFileInfo(lock).isSymLink());
}

// A second start hands over and ends with 0 before it builds anything: the
// first one keeps running and its temporary folder keeps its files.
TEST(Program, SecondStartExitsAndLeavesTheFirstAlone)
{
    ProgramUser user;
    QProcess first;
    first.setProcessEnvironment(user.environment(60000));
    first.start(kProgram, {});
    ASSERT_TRUE(waitForLine(first, "main window shown", 20000)) << first.readAllStandardError().toStdString();

    const QString straightened = user.dataFolder() + "/VorlaneTmp/straightened.jpg";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(straightened).path()));
    QFile file(straightened);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
    file.close();
    // What a save of the first program in progress looks like.
    const QString savingNow = user.dataFolder() + "/.Vorlane.ini.~vorlane-Ab12Cd";
    QFile saving(savingNow);
    ASSERT_TRUE(saving.open(QIODevice::WriteOnly));
    saving.close();
    const QByteArray settingsBefore = [&] {
        QFile ini(user.dataFolder() + "/Vorlane.ini");
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }();

    QProcess second;
    second.setProcessEnvironment(user.environment(0));
    second.start(kProgram, {"--from-second-start"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardOutput().contains("main window shown"));

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(straightened));
    EXPECT_TRUE(QFile::exists(savingNow)) << "the first program's save in progress was touched";
    QFile ini(user.dataFolder() + "/Vorlane.ini");
    EXPECT_EQ(ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray(), settingsBefore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.readAllStandardError().contains("brought this window forward"); },
                                5000));
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
}

// A start that ends at once, before the start-up work ran: what a killed save
// left in the data folder is gone, the user's own copies beside the files stay
// whatever their names, and the settings it writes at its end hold the
// thumbnail size the window starts with (6), never 0.
TEST(Program, QuickStartAndExitCleansUpAndSavesSoundSettings)
{
    ProgramUser user;
    const QStringList leftovers = {".Vorlane.ini.~vorlane-x7Kq2Z", ".VorlaneUpdate.ini.~vorlane-Q1w2E3",
                                   ".Vorlane.dat.~vorlane-aaBB11", ".VorlaneDB.flg.~vorlane-C3d4E5"};
    const QStringList backups = {"Vorlane.dat.before", "Vorlane.ini.backup", "VorlaneUpdate.ini.x7Kq2Z",
                                 "VorlaneDB.flg.aaBB11"};
    for (const QString& name : leftovers + backups) {
        QFile file(user.dataFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    QProcess program;
    program.setProcessEnvironment(user.environment(0));
    program.start(kProgram, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(user.dataFolder() + "/" + name)) << name.toStdString();
    for (const QString& name : backups) {
        QFile file(user.dataFolder() + "/" + name);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), name.toUtf8()) << name.toStdString();
    }
    const platform::IniFile ini(user.dataFolder() + "/Vorlane.ini");
    EXPECT_EQ(ini.readString("TImgSelFrame", "ThumbSize"), "6");
    EXPECT_EQ(ini.readString("Update", "Server"), "https://127.0.0.1:9");
}

// Libraries that only some work needs are not loaded by the start: once the
// window shows, none of them is mapped into the program.
TEST(Program, StartLoadsNoLibraryThatOnlyLaterWorkNeeds)
{
    ProgramUser user;
    QProcess program;
    program.setProcessEnvironment(user.environment(2000));
    program.start(kProgram, {});
    ASSERT_TRUE(waitForLine(program, "main window shown", 20000)) << program.readAllStandardError().toStdString();
    QFile maps(QString("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libopencv_", "libQt6Network", "libQt6PrintSupport", "libcups", "libMagick", "libvorlane-"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the map was read";
    ASSERT_TRUE(program.waitForFinished(30000));
}

// Every row of the rules tables, as text, table by table.
QStringList rulesOf(const QString& databaseFile)
{
    const platform::Database database = platform::Database::Open(databaseFile);
    QStringList rows;
    for (const QString table : {"Countries", "IDType", "ID", "PaperBand", "IDLayout"}) {
        for (const platform::Row& row : database.query(QString("SELECT * FROM [%1] ORDER BY ID").arg(table))) {
            QStringList values{table};
            for (int i = 0; i < row.size(); ++i)
                values << row.columns().at(i) + "=" + row.at(i).toString();
            rows << values.join('|');
        }
    }
    return rows;
}

// A first start copies the starter rules database shipped beside the program,
// which holds exactly the rules the scripts build.
TEST(Program, FirstStartInstallsTheShippedStarterRules)
{
    const QString shipped = QFileInfo(kProgram).absolutePath() + "/VorlaneStarter.dat";
    ASSERT_TRUE(QFile::exists(shipped));
    ProgramUser user;
    QProcess program;
    program.setProcessEnvironment(user.environment(0));
    program.start(kProgram, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QString installed = user.dataFolder() + "/Vorlane.dat";
    QFile installedFile(installed), shippedFile(shipped);
    ASSERT_TRUE(installedFile.open(QIODevice::ReadOnly) && shippedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(installedFile.readAll(), shippedFile.readAll());

    QTemporaryDir scripts;
    const QString fromScripts = scripts.filePath("Vorlane.dat");
    CreateRulesDatabaseFile(fromScripts, TRulesDatabaseContent::rdcStarterRules);
    const QStringList expected = rulesOf(fromScripts);
    EXPECT_GT(expected.size(), 10);
    EXPECT_EQ(rulesOf(installed), expected);
}

// Choosing a language saves it, ends the program and starts it again: exactly
// one program runs afterwards, and it is not the one that ended.
TEST(Program, LanguageChangeLeavesExactlyOneProgram)
{
    ProgramUser user;
    QProcess first;
    QProcessEnvironment env = user.environment(4000);
    env.insert("VORLANE_SELECT_LANGUAGE", "7");
    first.setProcessEnvironment(env);
    // The restarted program inherits the output and outlives the first, so
    // both write to a file rather than to a pipe that closes with the first.
    QTemporaryDir logs;
    const QString output = logs.filePath("output.txt");
    first.setStandardOutputFile(output);
    first.setStandardErrorFile(logs.filePath("errors.txt"));
    first.start(kProgram, {});
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(platform::IniFile(user.dataFolder() + "/Vorlane.ini").readInteger("Main", "Language", 0), 7);

    std::vector<qint64> running;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(running = user.runningPrograms()).empty(); }, 5000));
    // Give a wrongly started extra program the time to appear.
    QTest::qWait(1000);
    running = user.runningPrograms();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_NE(running[0], first.processId());
    qint64 lockOwner = 0;
    QString host, application;
    QLockFile lock(user.runtimeFolder() + "/Vorlane.lock");
    EXPECT_TRUE(lock.getLockInfo(&lockOwner, &host, &application));
    EXPECT_EQ(lockOwner, running[0]);

    // The restarted program ends by itself (its quit hook was inherited).
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.runningPrograms().empty(); }, 20000));
    QFile shown(output);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll().count("main window shown"), 2);
}

// A logout, a hang-up or Ctrl+C ends the program the normal way: it exits
// with 0, the work area's settings are saved and its temporary folder is
// emptied, also with the rules selector of a first start open.
TEST(Program, EndSignalsCloseTheProgramTheNormalWay)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        ProgramUser user;
        QProcess program;
        program.setProcessEnvironment(user.environment(60000));
        program.start(kProgram, {});
        ASSERT_TRUE(waitForLine(program, "main window shown", 20000)) << program.readAllStandardError().toStdString();
        const QString copy = user.dataFolder() + "/VorlaneTmp/left-behind-Rotate.jpg";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // Give the start timer and the first rule load the time to run.
        QTest::qWait(1500);

        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(copy));
        const platform::IniFile ini(user.dataFolder() + "/Vorlane.ini");
        EXPECT_EQ(ini.readString("PassportFrame", "SortBy", ""), "iesbFilename");
        EXPECT_EQ(ini.readString("Update", "Server", ""), "https://127.0.0.1:9");
    }
}

// The program's output and log, both kept as they arrive.
class Transcript {
public:
    explicit Transcript(QProcess& process) : m_process(process) {}

    bool waitFor(const QByteArray& line, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && !m_seen.contains(line) && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(50);
            m_seen += m_process.readAll();
        }
        return m_seen.contains(line);
    }
    QByteArray text()
    {
        m_seen += m_process.readAll();
        return m_seen;
    }
    // The windows reported as shown after the first line holding marker.
    std::vector<std::string> windowsAfter(const QByteArray& marker)
    {
        const QByteArray all = text();
        const qsizetype from = all.indexOf(marker);
        std::vector<std::string> windows;
        if (from < 0)
            return windows;
        for (const QByteArray& line : all.mid(from).split('\n'))
            if (const qsizetype at = line.indexOf("window shown: "); at >= 0)
                windows.push_back(line.mid(at + 14).trimmed().toStdString());
        return windows;
    }

private:
    QProcess& m_process;
    QByteArray m_seen;
};

// With the data folder full, an end signal ends the program within moments
// and the orderly way (its exit code, not the one of a cut-short end): when
// the signal comes while the "settings not saved" message of an exit waits
// for a click, when two signals come, and when one comes within a second of
// the start. After the main loop has ended no window opens but that message,
// and after the signal none at all; what could not be saved is logged.
TEST(Program, EndSignalEndsAProgramWhoseDataFolderIsFull)
{
    struct Case {
        const char* what;
        int quitAfterMs;
        QByteArray waitFor;
        int waitMoreMs;
        int signalCount;
    };
    const Case cases[] = {
        {"while the message is up", 0, "window shown: TMessageDialog", 1500, 1},
        {"twice", 60000, "main window shown", 1500, 2},
        {"within a second of starting", 60000, "main window shown", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramUser user;
        {
            // A first run installs the rules and writes the settings while there is room.
            QProcess first;
            first.setProcessEnvironment(user.environment(0));
            first.start(kProgram, {});
            ASSERT_TRUE(first.waitForFinished(30000));
            ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        }
        QProcess program;
        QProcessEnvironment env = user.environment(c.quitAfterMs);
        env.insert("VORLANE_REPORT_WINDOWS", "1");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        {
            // The program inherits the limit: no file of it can grow past 200
            // bytes, room for its lock in the runtime folder but not for its settings.
            const testsupport::FileSizeLimit full(200);
            program.start(kProgram, {});
            ASSERT_TRUE(program.waitForStarted(10000));
        }
        Transcript transcript(program);
        const bool reached = transcript.waitFor(c.waitFor, 20000);
        if (reached)
            QTest::qWait(c.waitMoreMs);
        for (int i = 0; reached && i < c.signalCount; ++i)
            ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
        const bool ended = reached && program.waitForFinished(5000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        const QByteArray text = transcript.text();
        ASSERT_TRUE(reached) << text.toStdString();
        EXPECT_TRUE(ended) << "still running 5 s after the signal:\n" << text.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << text.toStdString();
        EXPECT_TRUE(text.contains("Ending on signal 15")) << text.toStdString();
        EXPECT_TRUE(text.contains("settings could not be saved")) << text.toStdString();
        EXPECT_EQ(transcript.windowsAfter("Ending on signal"), std::vector<std::string>{}) << text.toStdString();
        for (const std::string& window : transcript.windowsAfter("main loop ended"))
            EXPECT_TRUE(window == "TMessageDialog" || window == "TOverlayForm") << window;
    }
}

#endif

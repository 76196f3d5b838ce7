// Printing from the work area when the counter's print system fails it: a
// private cupsd whose queue refuses jobs, whose printer is removed or whose
// server stops after the printer was chosen, or whose server hangs. The user
// is told, naming the printer and the reason, the window never waits on the
// hung server, and nothing is remembered as printed.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.LayoutPage.h"

#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "platform/data/IniFile.h"
#include "platform/desktop/EndSignals.h"
#include "platform/print/PrintBackend.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"
#include "support/Named.h"
#include "support/PrivateCupsd.h"
#include "support/RootOnly.h"
#include "support/ScratchMount.h"
#include "support/TestRules.h"
#include "support/TestSupport.h"
#include "support/UserHands.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using testsupport::Click;
using testsupport::MessageAnswers;
using testsupport::ModalWatch;
using testsupport::PrivateCupsd;
using testsupport::RunTool;

const QString kQueue = QStringLiteral("Vorlane-Test-Counter");
// A client that waits on the hung server with no deadline of its own gets it
// back after this long, so that the test ends either way.
constexpr int kWakeHungServerMs = 45000;

// The work area in the layout step with a cropped portrait, printing through
// Qt's backend on a cups-pdf queue of a private cupsd.
class FramePrintFailure : public testing::Test {
protected:
    void SetUp() override
    {
        const QString cannotRun = cupsd.start();
        if (!cannotRun.isEmpty())
            GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
        const QString notAdded = cupsd.addCupsPdfQueue(kQueue);
        ASSERT_TRUE(notAdded.isEmpty()) << notAdded.toStdString();
        previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>());
        restorePrinter = true;

        ForceAppDataFolder();
        ASSERT_TRUE(InstallDefaultRulesDatabase());
        frame = std::make_unique<TBrisoltFrame>(nullptr, testsupport::RootOnly);
        frame->Initialize();
        frame->LoadIDTimer()->stop();
        const TIDInformation rule = PassportRule();
        frame->SetIDInfo(rule);
        frame->IDFrame()->resize(700, 700);
        frame->IDFrame()->IDModule()->SetIDInformation(rule);
        frame->IDFrame()->InitializeAuto(testsupport::facesFixturePath("london_001.jpg"));
        frame->IDFrame()->SetState(TIDFrameState::idfsNormal);
        frame->SetModuleState(TPassportModuleState::pmsProduce);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !frame->LayoutPage()->OpenLayoutTimer()->isActive() && !frame->Busy(); }, 5000));
    }

    void TearDown() override
    {
        cupsd.thaw();
        frame.reset();
        if (restorePrinter)
            platform::SetPrinter(std::move(previous));
        cupsd.stop();
    }

    // Clicks "Print" and, in the printer dialog, chooses the queue, lets
    // happen() befall the print system, and confirms. False when the dialog
    // never showed.
    bool printAfter(const std::function<void()>& happen)
    {
        ModalWatch printing;
        printing.when<TPrintDialog>([&](TPrintDialog& dialog) {
            const int row = dialog.PrinterComboBox->findText(kQueue);
            if (row < 0) {
                ADD_FAILURE() << "the queue is not listed";
                Click(dialog.CancelBtn);
                return;
            }
            // As the list does when the user picks the queue.
            dialog.PrinterComboBox->setCurrentIndex(row);
            emit dialog.PrinterComboBox->activated(row);
            happen();
            Click(dialog.ConfirmBtn);
        });
        Click(testsupport::Named<QPushButton>(frame->LayoutPage(), "PrintBtn"));
        return printing.done();
    }

    // The printer remembered as the last one printed on.
    QString rememberedPrinter()
    {
        frame.reset();
        return platform::IniFile(GetAppDataFolder() + "Vorlane.ini").readString("PassportFrame", "SelectedPrinter", "");
    }

    ScopedDataHome home;
    PrivateCupsd cupsd;
    MessageAnswers answers{mrOk};
    std::unique_ptr<platform::PrintBackend> previous;
    bool restorePrinter = false;
    std::unique_ptr<TBrisoltFrame> frame;
};

struct RefusedJob {
    const char* name;
    // What befalls the print system after the printer was chosen.
    std::function<void(PrivateCupsd&)> happen;
    // What the message says of the reason.
    QString reason;
};

void PrintTo(const RefusedJob& job, std::ostream* out)
{
    *out << job.name;
}

class FramePrintRefused : public FramePrintFailure, public testing::WithParamInterface<RefusedJob> {};

const RefusedJob kRefusedJobs[] = {
    {"QueueRefusesJobs", [](PrivateCupsd& server) { RunTool("cupsreject", {"-h", server.socket(), kQueue}); },
     QStringLiteral("not accepting jobs")},
    {"PrinterRemoved", [](PrivateCupsd& server) { RunTool("lpadmin", {"-h", server.socket(), "-x", kQueue}); },
     QStringLiteral("has no such printer")},
    {"ServerStopped", [](PrivateCupsd& server) { server.stop(); }, QStringLiteral("cannot be reached")},
};

// The job the print system did not take is reported with the printer and
// the print system's reason, never with an error code left over from
// something else, and the choice is not remembered as printed.
TEST_P(FramePrintRefused, TellsThePrinterAndTheReasonAndRemembersNothing)
{
    ASSERT_TRUE(printAfter([&] { GetParam().happen(cupsd); }));

    ASSERT_EQ(answers.asked.size(), 1) << answers.asked.join("; ").toStdString();
    const QString told = answers.asked.front();
    EXPECT_TRUE(told.contains(kQueue)) << told.toStdString();
    EXPECT_TRUE(told.contains(GetParam().reason)) << told.toStdString();
    for (const char* leftOver : {"(Bad file descriptor)", "(Success)"})
        EXPECT_FALSE(told.contains(QLatin1String(leftOver))) << told.toStdString();
    EXPECT_EQ(rememberedPrinter(), QString());
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, FramePrintRefused, testing::ValuesIn(kRefusedJobs),
                         [](const testing::TestParamInfo<RefusedJob>& info) { return std::string(info.param.name); });

struct FullTemporaryFolder {
    const char* name;
    // How full the temporary folder is.
    testsupport::ScratchMount::Kind kind;
};

void PrintTo(const FullTemporaryFolder& folder, std::ostream* out)
{
    *out << folder.name;
}

class FramePrintFullTemporaryFolder : public FramePrintFailure,
                                      public testing::WithParamInterface<FullTemporaryFolder> {};

// The page goes to the print server as a file in the temporary folder
// (TMPDIR). On a full disk the file is cut short or not made: the user is
// told why, nothing reaches the server, and the printer is not remembered.
TEST_P(FramePrintFullTemporaryFolder, IsToldAndNothingIsHandedOver)
{
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    testsupport::ScratchMount full(mountPoint.path(), GetParam().kind);
    if (!full.active())
        GTEST_SKIP() << "no file system can be mounted here";
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(mountPoint.path()));
    const bool shown = printAfter([] {});
    qputenv("TMPDIR", previousTemp);
    ASSERT_TRUE(shown);

    ASSERT_EQ(answers.asked.size(), 1) << answers.asked.join("; ").toStdString();
    const QString told = answers.asked.front();
    EXPECT_TRUE(told.contains(kQueue)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << told.toStdString();
    EXPECT_EQ(RunTool("lpstat", {"-h", cupsd.socket(), "-W", "all", "-o", kQueue}).trimmed(), QString())
        << "a job reached the print server";
    EXPECT_EQ(rememberedPrinter(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Disk, FramePrintFullTemporaryFolder,
    testing::Values(FullTemporaryFolder{"FillsWhileWriting", testsupport::ScratchMount::Kind::Small},
                    FullTemporaryFolder{"HasNoRoomLeft", testsupport::ScratchMount::Kind::Full}),
    [](const testing::TestParamInfo<FullTemporaryFolder>& info) { return std::string(info.param.name); });

// A server that hangs before "Print": the printer list is asked with a
// deadline, the dialog does not open, and the user learns that the print
// server does not answer.
TEST_F(FramePrintFailure, HungServerBeforeTheDialogIsToldAndTheDialogStaysClosed)
{
    cupsd.freeze(kWakeHungServerMs);
    bool dialogShown = false;
    ModalWatch printing;
    printing.when<TPrintDialog>([&](TPrintDialog& dialog) {
        dialogShown = true;
        Click(dialog.CancelBtn);
    });
    Click(testsupport::Named<QPushButton>(frame->LayoutPage(), "PrintBtn"));
    cupsd.thaw();

    EXPECT_FALSE(dialogShown);
    ASSERT_EQ(answers.asked.size(), 1) << answers.asked.join("; ").toStdString();
    EXPECT_TRUE(answers.asked.front().contains(QStringLiteral("does not answer"))) << answers.asked.front().toStdString();
    EXPECT_EQ(rememberedPrinter(), QString());
}

// A server that hangs after the printer was chosen: the job is handed over
// with a deadline, meanwhile the window lives on with the busy cursor, and the
// user learns which printer did not get it and that the print server does not
// answer.
TEST_F(FramePrintFailure, HungServerAtConfirmIsToldWithThePrinter)
{
    bool busyCursorSeen = false;
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyCursorSeen = busyCursorSeen || (cursor && cursor->shape() == Qt::WaitCursor);
    });
    looker.start(50);
    ASSERT_TRUE(printAfter([&] { cupsd.freeze(kWakeHungServerMs); }));
    looker.stop();
    cupsd.thaw();

    EXPECT_TRUE(busyCursorSeen) << "the window stood still or showed no busy cursor while waiting";

    ASSERT_EQ(answers.asked.size(), 1) << answers.asked.join("; ").toStdString();
    EXPECT_TRUE(answers.asked.front().contains(kQueue)) << answers.asked.front().toStdString();
    EXPECT_TRUE(answers.asked.front().contains(QStringLiteral("does not answer"))) << answers.asked.front().toStdString();
    EXPECT_EQ(rememberedPrinter(), QString());
}

// An end signal (a logout) while the job waits on a server that hangs ends
// the program's loop at once, in order: the work area's settings are saved,
// with no printer remembered as printed on.
TEST_F(FramePrintFailure, EndSignalWhileHandingOverEndsInOrder)
{
    platform::EndSignals ends(nullptr, 60);
    // As the program does: every event loop ends.
    QObject::connect(&ends, &platform::EndSignals::endRequested, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, [&] {
        printAfter([&] {
            cupsd.freeze(kWakeHungServerMs);
            // The server's deadline is 5 s away when the signal comes.
            QTimer::singleShot(500, [] { ::raise(SIGTERM); });
        });
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    QElapsedTimer running;
    running.start();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const qint64 ranMs = running.elapsed();
    cupsd.thaw();

    EXPECT_LT(ranMs, 3000) << "the end waited for the print server";
    EXPECT_EQ(rememberedPrinter(), QString());
    EXPECT_TRUE(QFile::exists(GetAppDataFolder() + "Vorlane.ini")) << "the settings were not saved";
}

} // namespace

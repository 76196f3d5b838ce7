#include "kit/ErrorBoundary.h"

#include "kit/Brisolt.Common.h"
#include "kit/Corvadine.Dialogs.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

struct ShownMessage {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};

// Records every message dialog instead of showing it.
class DialogRecorder {
public:
    DialogRecorder()
    {
        m_previous = SetMessageDialogRunner([this](TMessageDialog& dialog) {
            shown.push_back({dialog.Msg(), dialog.DlgType(), dialog.Buttons()});
            return mrOk;
        });
    }
    ~DialogRecorder() { SetMessageDialogRunner(m_previous); }
    std::vector<ShownMessage> shown;

private:
    TMessageDialogRunner m_previous;
};

struct NotAnException {};

const QString kUnexpectedFailure = QStringLiteral(
    "The work could not be finished because of an unexpected failure. Its details are in the program's log.");

// Each kind of failure reaching the boundary: what the user is shown.
TEST(ErrorBoundary, ShowsEachKindOfFailureInItsStyle)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::optional<TMsgDlgType> type; // nullopt: nothing shown
        QString text;
    };
    const Case cases[] = {
        {"information", [] { throw EInformation(QStringLiteral("Saved.")); }, TMsgDlgType::mtInformation,
         QStringLiteral("Saved.")},
        {"platform error", [] { throw platform::IOError(QStringLiteral("Cannot read a.jpg: gone")); },
         TMsgDlgType::mtError, QStringLiteral("Cannot read a.jpg: gone")},
        // A library's failure is told in the user's words, its own text going to the log.
        {"library error", [] { throw std::runtime_error("imgwarp.cpp:1724: error: (-215:Assertion failed)"); },
         TMsgDlgType::mtError, kUnexpectedFailure},
        {"out of memory", [] { throw std::bad_alloc(); }, TMsgDlgType::mtError,
         QStringLiteral("There is not enough memory to finish this work.")},
        {"silent abort", [] { throw platform::SilentAbort(); }, std::nullopt, {}},
        {"unknown", [] { throw NotAnException(); }, TMsgDlgType::mtError, QStringLiteral("An unknown error occurred.")},
    };
    for (const Case& c : cases) {
        DialogRecorder recorder;
        EXPECT_FALSE(RunGuarded(c.fail)) << c.name;
        if (!c.type) {
            EXPECT_TRUE(recorder.shown.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(recorder.shown.size(), 1u) << c.name;
        EXPECT_EQ(recorder.shown[0].type, *c.type) << c.name;
        EXPECT_EQ(recorder.shown[0].text, c.text) << c.name;
        EXPECT_EQ(recorder.shown[0].buttons, TMsgDlgButtons({TMsgDlgBtn::mbOK})) << c.name;
    }
}

// Work that succeeds shows nothing and is reported as done.
TEST(ErrorBoundary, WorkThatSucceedsShowsNothing)
{
    DialogRecorder recorder;
    int runs = 0;
    EXPECT_TRUE(RunGuarded([&] { ++runs; }));
    EXPECT_TRUE(FilterGuarded([] { return true; }));
    EXPECT_FALSE(FilterGuarded([] { return false; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(recorder.shown.empty());
}

// An event filter whose work raises lets the event go on and shows the failure.
TEST(ErrorBoundary, FilterThatRaisesLetsTheEventGoOn)
{
    DialogRecorder recorder;
    EXPECT_FALSE(FilterGuarded([]() -> bool { throw platform::IOError(QStringLiteral("bad")); }));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("bad"));
}

// A slot connected through Guarded gets the signal's arguments, and its
// exception reaches the dialog instead of the event loop.
TEST(ErrorBoundary, ExceptionInAConnectedSlotReachesTheDialog)
{
    DialogRecorder recorder;
    QTimer timer;
    timer.setSingleShot(true);
    bool ran = false;
    QObject::connect(&timer, &QTimer::timeout, Guarded([&] {
                         ran = true;
                         throw EInformation(QStringLiteral("From the timer."));
                     }));
    timer.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("From the timer."));

    QObject sender;
    int received = -1;
    QObject::connect(&sender, &QObject::objectNameChanged, Guarded([&](const QString& name) {
                         received = name.size();
                         throw std::runtime_error("refused");
                     }));
    sender.setObjectName(QStringLiteral("four"));
    EXPECT_EQ(received, 4);
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].text, kUnexpectedFailure);
}

} // namespace

// The end signals reach the event loop, and a program whose orderly end
// stalls is ended once the grace period is over.
#include "platform/desktop/EndSignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Waits without an event loop, as a program stuck in a dialog's own wait or
// a long piece of work does.
void stayStuck(int seconds)
{
    for (int i = 0; i < seconds * 10; ++i)
        ::usleep(100000);
}

} // namespace

TEST(EndSignals, EachSignalArrivesOnTheEventLoop)
{
    platform::EndSignals ends(nullptr, 30);
    QSignalSpy requested(&ends, &platform::EndSignals::endRequested);
    ASSERT_EQ(::raise(SIGHUP), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requested.size() == 2; }, 2000));
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested.at(0).at(0).toInt(), SIGHUP);
    EXPECT_EQ(requested.at(1).at(0).toInt(), SIGTERM);
}

// Neither a stuck event loop nor a second signal keeps the program beyond
// the grace period after the first one.
TEST(EndSignalsDeathTest, StalledEndIsCutShortAfterTheGracePeriod)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int times : {1, 2}) {
        SCOPED_TRACE(times);
        EXPECT_EXIT(
            {
                platform::EndSignals ends(nullptr, 1);
                for (int i = 0; i < times; ++i) {
                    ::raise(SIGTERM);
                    stayStuck(1);
                }
                stayStuck(20);
                ::_exit(0);
            },
            ::testing::ExitedWithCode(128 + SIGTERM), "did not end within its grace period");
    }
}

// An end that got through in time is not cut short afterwards.
TEST(EndSignalsDeathTest, OrderlyEndStopsTheWatchdog)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                platform::EndSignals ends(nullptr, 1);
                ::raise(SIGINT);
            }
            stayStuck(2);
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

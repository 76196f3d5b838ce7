#pragma once
// Runs a piece of a test in a child process with a bound on the memory it may
// add and the time it may take, so that a loader that balloons or hangs fails
// the test instead of taking the machine or the test run with it. The peak
// memory and time are printed, for the record.
#include <QElapsedTimer>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace bounded_detail {
// The data segment in use now, in kB (VmData of /proc/self/status).
inline long dataKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmData:") {
            status >> value;
            return value;
        }
    }
    return 0;
}
} // namespace bounded_detail

// Runs body in a child process that may add at most extraMegabytes to its data
// memory and must end within seconds. Succeeds when body returns normally.
inline testing::AssertionResult RunsWithin(int extraMegabytes, int seconds, const std::function<void()>& body)
{
    std::fflush(nullptr);
    const auto failures = [] {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        int count = 0;
        for (int i = 0; test && i < test->result()->total_part_count(); ++i)
            count += test->result()->GetTestPartResult(i).failed() ? 1 : 0;
        return count;
    };
    const int failedBefore = failures();
    QElapsedTimer clock;
    clock.start();
    const pid_t child = ::fork();
    if (child < 0)
        return testing::AssertionFailure() << "cannot fork";
    if (child == 0) {
        const rlim_t bytes = rlim_t(bounded_detail::dataKilobytes() + extraMegabytes * 1024L) * 1024;
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_DATA, &limit);
        ::alarm(unsigned(seconds));
        try {
            body();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(failures() > failedBefore ? 4 : 0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const qint64 elapsed = clock.elapsed();
    std::printf("[ bounded  ] peak %ld MB, %lld ms (limits: %d MB more, %d s)\n", usage.ru_maxrss / 1024,
                static_cast<long long>(elapsed), extraMegabytes, seconds);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return testing::AssertionSuccess();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return testing::AssertionFailure() << "still running after " << seconds << " s";
    if (WIFSIGNALED(status))
        return testing::AssertionFailure() << "ended by signal " << WTERMSIG(status)
                                           << " (out of the " << extraMegabytes << " MB allowed?)";
    if (WEXITSTATUS(status) == 3)
        return testing::AssertionFailure() << "an exception escaped (out of the " << extraMegabytes << " MB allowed?)";
    return testing::AssertionFailure() << "a check failed inside the bounded run";
}

} // namespace testsupport

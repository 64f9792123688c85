#include "testing/kit/sandbox.h"

#include <gmock/gmock.h>

#include <latch>
#include <sstream>
#include <thread>

#include <dlfcn.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

int listenOnChartFeedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(8880), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(socket, 1), 0);
    return socket;
}

// Starts this test program anew as if from outside the sandbox, with the variables given, to run the tests that the
// filter names; returns its exit status.
int runAnew(const std::string& variables, const std::string& filter)
{
    const std::string command = "env -u SUITE_SANDBOX -u SUITE_NETWORK SECOND_PROCESS=1 " + variables + " '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' --gtest_filter='" +
                                filter + "'";
    return std::system(command.c_str());
}

/// The value that a sanitizer takes for the flag: its last in the options.
std::string lastValue(const std::string& options, const std::string& flag)
{
    std::string value;
    std::istringstream stream(options);
    for (std::string option; std::getline(stream, option, ':');) {
        if (option.starts_with(flag + '='))
            value = option.substr(flag.size() + 1);
    }
    return value;
}

} // namespace

TEST(Sandbox, TwoTestProcessesHoldOnePortAtOnce)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    const int socket = listenOnChartFeedPort();
    if (!std::getenv("SECOND_PROCESS")) {
        EXPECT_EQ(runAnew("", "*.TwoTestProcesses*"), 0);
    }
    close(socket);
}

// A user's or a CI run's own options must not drop the suppressions, which the sanitizers read at the start of the
// process that the sandbox restarts; they may change the thread sanitizer's history, which is otherwise the largest.
TEST(Sandbox, SanitizerOptionsSetBeforeKeepTheSuppressions)
{
    if (!std::getenv("SECOND_PROCESS")) {
        for (const auto& [threads, history] : {std::pair{"verbosity=0", "7"}, {"verbosity=0:history_size=3", "3"}}) {
            EXPECT_EQ(runAnew(std::string("EXPECTED_HISTORY=") + history + " TSAN_OPTIONS=" + threads +
                                  " LSAN_OPTIONS=verbosity=0:report_objects=1",
                              "*.SanitizerOptionsSetBefore*"),
                      0)
                << threads;
        }
        return;
    }
    const std::string races = "suppressions='" + (testkit::sourceDirectory() / "testing/kit/races.supp").string() + "'";
    const std::string leaks = "suppressions='" + (testkit::sourceDirectory() / "testing/kit/leaks.supp").string() + "'";
    const std::string threads = std::getenv("TSAN_OPTIONS");
    const std::string leakCheck = std::getenv("LSAN_OPTIONS");
    EXPECT_EQ(lastValue(threads, "verbosity"), "0");
    EXPECT_EQ(lastValue(threads, "history_size"), std::getenv("EXPECTED_HISTORY"));
    EXPECT_THAT(threads, HasSubstr("halt_on_error=1"));
    EXPECT_THAT(threads, EndsWith(races));
    EXPECT_THAT(leakCheck, StartsWith("verbosity=0:report_objects=1:"));
    EXPECT_THAT(leakCheck, HasSubstr("intercept_tls_get_addr=0"));
    EXPECT_THAT(leakCheck, EndsWith(leaks));
}

// A thread's first block of a loaded library's thread-locals lies just past a page boundary, where the leak
// checker of GCC 12 would take the allocator's chunk header for the block's extent and die scanning it.
TEST(Sandbox, LeakCheckCopesWithTheThreadLocalsOfALoadedLibrary)
{
    void* library = dlopen(THREADLOCAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    const auto hold = reinterpret_cast<void (*)(int)>(dlsym(library, "holdInThreadLocal"));
    const auto release = reinterpret_cast<void (*)()>(dlsym(library, "releaseThreadLocal"));
    ASSERT_TRUE(hold && release);
    std::latch held(1);
    std::latch checked(1);
    std::jthread thread([&] {
        hold(7);
        held.count_down();
        checked.wait();
        release();
    });
    held.wait();
    // Only a build with the leak checker has it. What the thread-local holds is reachable, so nothing leaks.
    if (const auto leakCheck = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "__lsan_do_recoverable_leak_check"))) {
        EXPECT_EQ(leakCheck(), 0);
    }
    checked.count_down();
    thread.join();
    dlclose(library);
}

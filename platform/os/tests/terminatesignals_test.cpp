#include "platform/os/terminatesignals.h"
#include "testing/qtkit/qtkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kStuck = 1;

/// Runs the application's event loop as main() does, or gives kStuck when nothing ends it.
int runEventLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStuck); });
    guard.start(testkit::kPatience);
    return QCoreApplication::exec();
}

bool isHandled(int number)
{
    using Action = struct sigaction;
    Action action{};
    sigaction(number, nullptr, &action);
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

} // namespace

TEST(TerminateSignals, EachEndsTheEventLoopFromAnyThread)
{
    struct Case {
        int number;
        bool fromAnotherThread;
    };
    for (const auto [number, fromAnotherThread] : {Case{SIGTERM, false}, Case{SIGINT, true}, Case{SIGHUP, true}}) {
        SCOPED_TRACE(strsignal(number));
        const os::TerminateSignals requests;
        QTimer::singleShot(0, [number = number, fromAnotherThread = fromAnotherThread] {
            if (fromAnotherThread)
                std::thread([number] { kill(getpid(), number); }).join();
            else
                raise(number);
        });
        EXPECT_EQ(runEventLoop(), 0);
        EXPECT_TRUE(requests.received());
    }
}

// So it is when a dialog runs during start-up: then main() must not start the event loop.
TEST(TerminateSignals, ARequestBeforeTheEventLoopEndsTheFirstLoopThatRuns)
{
    const os::TerminateSignals requests;
    raise(SIGTERM);
    EXPECT_FALSE(requests.received());

    QEventLoop dialog;
    QTimer::singleShot(testkit::kPatience, &dialog, [&dialog] { dialog.exit(kStuck); });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_TRUE(requests.received());
}

TEST(TerminateSignals, AnotherRequestAMomentLaterEndsTheProgramAtOnce)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const os::TerminateSignals requests;
        raise(SIGTERM);
        raise(SIGINT); // the same request, passed on by a script
        usleep(700'000);
        raise(SIGHUP);
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(TerminateSignals, LeavesAnIgnoredSignalIgnoredAndRestoresTheOthers)
{
    std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
    {
        const os::TerminateSignals requests;
        EXPECT_TRUE(isHandled(SIGTERM));
        EXPECT_TRUE(isHandled(SIGINT));
        EXPECT_FALSE(isHandled(SIGHUP));
        EXPECT_EQ(std::signal(SIGHUP, SIG_IGN), SIG_IGN);
    }
    for (const int number : {SIGTERM, SIGINT})
        EXPECT_EQ(std::signal(number, SIG_DFL), SIG_DFL) << strsignal(number);
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
}

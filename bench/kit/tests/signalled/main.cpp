// Starts a program, and another one detached as Qt does (in a session of its own, its starter gone), prints
// "sandbox program detached" and waits to be signalled.

#include "bench/kit/benchkit.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

pid_t startSleeper()
{
    const pid_t child = fork();
    if (child == 0) {
        execlp("sleep", "sleep", "600", nullptr);
        _exit(127);
    }
    return child;
}

} // namespace

int main(int, char** argv)
{
    const testkit::Sandbox sandbox(argv);
    // As the test kit does before it starts a program detached.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t program = startSleeper();
    int ends[2];
    if (pipe(ends) != 0)
        return 1;
    if (fork() == 0) {
        setsid();
        const pid_t detached = startSleeper();
        [[maybe_unused]] const ssize_t written = write(ends[1], &detached, sizeof detached);
        _exit(0);
    }
    pid_t detached = 0;
    if (read(ends[0], &detached, sizeof detached) != sizeof detached)
        return 1;
    std::printf("%s %d %d\n", testkit::privateDirectory().c_str(), program, detached);
    std::fflush(stdout);
    // Also links the kit's handling of signals, as a benchmark's figures do.
    while (bench::exitStatus() == EXIT_SUCCESS)
        pause();
}

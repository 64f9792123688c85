#include "platform/os/terminatesignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtDebug>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace os {
namespace {

using Action = struct sigaction;

constexpr std::array kRequests{SIGTERM, SIGINT, SIGHUP};
using Nanoseconds = std::chrono::nanoseconds;
constexpr std::int64_t kMoment = Nanoseconds(std::chrono::milliseconds(500)).count();

// What the handler touches, which may run on any thread at any time.
std::atomic<int> writeEnd = -1;
std::atomic<std::int64_t> firstRequestAt = 0; // on the monotonic clock; 0 before the first
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::int64_t>::is_always_lock_free);

std::array<Action, kRequests.size()> previousActions{};
std::array<bool, kRequests.size()> installed{};

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::max<std::int64_t>(1, (std::chrono::seconds(now.tv_sec) + Nanoseconds(now.tv_nsec)).count());
}

// Only calls that are safe in a signal handler.
void onSignal(int number)
{
    const int savedError = errno;
    const std::int64_t now = monotonicNanoseconds();
    std::int64_t first = 0;
    if (firstRequestAt.compare_exchange_strong(first, now)) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    } else if (now - first >= kMoment) {
        Action asDefault{};
        asDefault.sa_handler = SIG_DFL;
        sigaction(number, &asDefault, nullptr);
        // Blocked until the handler returns; then it ends the program.
        raise(number);
    }
    errno = savedError;
}

bool isIgnored(const Action& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

} // namespace

TerminateSignals::TerminateSignals()
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for the terminate signals; they end the program where it stands.");
        return;
    }
    m_readEnd = ends[0];
    writeEnd = ends[1];
    firstRequestAt = 0;
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminateSignals::onRequest);

    Action action{};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : kRequests)
        sigaddset(&action.sa_mask, number);
    for (std::size_t index = 0; index < kRequests.size(); ++index) {
        sigaction(kRequests[index], nullptr, &previousActions[index]);
        installed[index] = !isIgnored(previousActions[index]) && sigaction(kRequests[index], &action, nullptr) == 0;
    }
}

TerminateSignals::~TerminateSignals()
{
    for (std::size_t index = 0; index < kRequests.size(); ++index) {
        if (std::exchange(installed[index], false))
            sigaction(kRequests[index], &previousActions[index], nullptr);
    }
    if (m_readEnd < 0)
        return;
    close(writeEnd.exchange(-1));
    m_notifier.reset();
    close(m_readEnd);
}

void TerminateSignals::onRequest()
{
    char bytes[8];
    while (read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    m_received = true;
    QCoreApplication::quit();
}

} // namespace os

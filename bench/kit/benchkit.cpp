#include "bench/kit/benchkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

bool aMeasurementFailed = false;

/// The lines of a reason, trimmed, without empty ones, joined by " | ".
std::string oneLine(const std::string& reason)
{
    std::string joined;
    std::istringstream lines(reason);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        joined += (joined.empty() ? "" : " | ") + line;
    }
    return joined;
}

/// The processes, not yet ended, whose parent is one of `parents`.
std::vector<pid_t> childrenOf(const std::set<pid_t>& parents)
{
    std::vector<pid_t> children;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        // "pid (command) state parent ...", where the command may hold spaces and brackets.
        const auto commandEnd = stat.rfind(')');
        if (commandEnd == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(commandEnd + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && state != 'Z' && parents.contains(parent))
            children.push_back(pid_t(std::stoi(name)));
    }
    return children;
}

/// Kills every program that this process started, and those that they started. A program started detached passes to
/// this process when its starter ends, where the test kit makes it the subreaper; another one's children stay its
/// own until it has ended.
void endDescendants()
{
    constexpr int kMostRounds = 100;
    std::set<pid_t> ours{getpid()};
    for (int round = 0; round < kMostRounds; ++round) {
        const std::vector<pid_t> children = childrenOf(ours);
        if (children.empty())
            return;
        for (const pid_t child : children) {
            ::kill(child, SIGKILL);
            ours.insert(child);
        }
        std::this_thread::sleep_for(10ms);
    }
}

/// While it lives, a terminate signal ends the programs that the benchmark started and removes its sandbox before the
/// benchmark ends with it. The work is done on a thread of its own, since a signal handler may do next to nothing.
class CleanupAtSignal
{
public:
    CleanupAtSignal()
    {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_readEnd = ends[0];
        s_writeEnd = ends[1];
        m_cleaner = std::jthread([this] { cleanUpAtSignal(); });
        struct sigaction action {
        };
        action.sa_handler = onSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (std::size_t index = 0; index < kSignals.size(); ++index) {
            sigaction(kSignals[index], nullptr, &m_before[index]);
            const bool ignored = !(m_before[index].sa_flags & SA_SIGINFO) && m_before[index].sa_handler == SIG_IGN;
            m_installed[index] = !ignored && sigaction(kSignals[index], &action, nullptr) == 0;
        }
    }

    ~CleanupAtSignal()
    {
        for (std::size_t index = 0; index < kSignals.size(); ++index) {
            if (m_installed[index])
                sigaction(kSignals[index], &m_before[index], nullptr);
        }
        if (m_readEnd < 0)
            return;
        // The cleaner reads the end of the pipe and returns.
        close(s_writeEnd.exchange(-1));
        m_cleaner.join();
        close(m_readEnd);
    }

    CleanupAtSignal(const CleanupAtSignal&) = delete;
    CleanupAtSignal& operator=(const CleanupAtSignal&) = delete;

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    static void onSignal(int number)
    {
        const int savedError = errno;
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = write(s_writeEnd, &byte, 1);
        errno = savedError;
    }

    void cleanUpAtSignal()
    {
        unsigned char number = 0;
        ssize_t read = 0;
        while ((read = ::read(m_readEnd, &number, 1)) < 0 && errno == EINTR) {
        }
        if (read != 1)
            return;
        endDescendants();
        std::error_code ignored;
        if (const std::filesystem::path& sandbox = testkit::privateDirectory(); !sandbox.empty())
            std::filesystem::remove_all(sandbox, ignored);
        std::signal(number, SIG_DFL);
        std::raise(number);
        std::_Exit(128 + number);
    }

    static inline std::atomic<int> s_writeEnd = -1;
    int m_readEnd = -1;
    std::array<struct sigaction, kSignals.size()> m_before{};
    std::array<bool, kSignals.size()> m_installed{};
    std::jthread m_cleaner;
};

const CleanupAtSignal cleanupAtSignal;

std::string text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, std::abs(value) >= 1000 ? "%.0f" : "%.4g", value);
    return buffer;
}

} // namespace

void report(const char* name, double value, const char* unit, std::optional<Target> target)
{
    std::string row = std::string(name) + ' ' + text(value) + ' ' + unit;
    if (target)
        row += std::string(target->side == Target::AtMost ? " ≤ " : " ≥ ") + text(target->bound);
    std::printf("%s\n", row.c_str());
    std::fflush(stdout);
}

void measure(const char* name, const std::function<void()>& measurement)
{
    try {
        measurement();
    } catch (const std::exception& error) {
        aMeasurementFailed = true;
        std::printf("%s failed: %s\n", name, oneLine(error.what()).c_str());
        std::fflush(stdout);
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianOf(int times, const std::function<double()>& measurement)
{
    std::vector<double> results(std::size_t(std::max(times, 1)));
    std::ranges::generate(results, measurement);
    return median(std::move(results));
}

int exitStatus()
{
    return aMeasurementFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double residentMegabytes(qint64 processId)
{
    std::ifstream file("/proc/" + std::to_string(processId ? processId : getpid()) + "/statm");
    double totalPages = 0;
    double residentPages = 0;
    file >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double processorSeconds(qint64 processId)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_t(processId), &clock) != 0 || clock_gettime(clock, &time) != 0)
        return NAN;
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

bool MemoryWatch::until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    constexpr auto kSampleEvery = std::chrono::milliseconds(100);
    for (const Stopwatch watch; !condition();) {
        if (watch.seconds() > std::chrono::duration<double>(limit).count())
            return false;
        runEventLoop(kSampleEvery);
        m_largest = std::max(m_largest, residentMegabytes());
    }
    return true;
}

void MemoryWatch::run(std::chrono::milliseconds duration)
{
    const Stopwatch watch;
    (void)until([&] { return watch.seconds() >= std::chrono::duration<double>(duration).count(); }, duration * 2);
}

double percentOfOneCore(std::chrono::milliseconds duration)
{
    runEventLoop(std::chrono::seconds(1));
    const double before = processorSeconds();
    const Stopwatch stopwatch;
    runEventLoop(duration);
    return 100 * (processorSeconds() - before) / stopwatch.seconds();
}

GuiDelayProbe::GuiDelayProbe()
    : m_poster([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
              QMetaObject::invokeMethod(this,
                                        [this, posted = Stopwatch()] { m_delays.push_back(posted.seconds() * 1e3); });
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
      })
{
}

double GuiDelayProbe::percentile(double share)
{
    // The events still waiting are the slowest ones.
    QCoreApplication::sendPostedEvents(this);
    if (m_delays.empty())
        return NAN;
    std::ranges::sort(m_delays);
    return m_delays[std::size_t(share * double(m_delays.size() - 1))];
}

} // namespace bench

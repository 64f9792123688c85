#include "bench/kit/benchkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include <unistd.h>

namespace bench {
namespace {

bool aMeasurementFailed = false;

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
        std::printf("%s failed: %s\n", name, error.what());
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

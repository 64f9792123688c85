#include "bench/kit/benchkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace bench {

void report(const char* name, double value, const char* unit)
{
    std::printf(std::abs(value) >= 1000 ? "%s %.0f %s\n" : "%s %.4g %s\n", name, value, unit);
    std::fflush(stdout);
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

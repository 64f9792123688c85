#pragma once

// A benchmark's main() starts with a testkit::Application (or a testkit::Sandbox, without windows).
//
// At a terminate signal (SIGTERM, SIGINT, SIGHUP) a benchmark ends the programs that it started, and theirs, removes
// its sandbox and then ends with that signal, as it would without handling it. A signal that it was started ignoring
// stays ignored.
#include "testing/qtkit/application.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace bench {

/// The bound that a figure must keep, in the figure's unit.
struct Target {
    enum Side { AtMost, AtLeast };
    Side side;
    double bound;
};

constexpr Target atMost(double bound)
{
    return {Target::AtMost, bound};
}

constexpr Target atLeast(double bound)
{
    return {Target::AtLeast, bound};
}

/// Prints one "name value unit" row, followed by the target where the figure has one ("≤ 300", "≥ 1000000"):
/// scripts/bench compares the two.
void report(const char* name, double value, const char* unit, std::optional<Target> target = {});

/// Runs one measurement. When it throws, a "name failed: why" row takes the place of its figures and the process goes
/// on with the next measurement, but ends with the status that exitStatus() then gives. A reason of several lines (a
/// traceback, the texts that a window showed) stays on its row, its lines joined by " | ".
void measure(const char* name, const std::function<void()>& measurement);

/// The middle value, or the mean of the two middle ones; NaN of none.
double median(std::vector<double> values);

/// The median of so many results of the measurement, which one stall of the machine cannot sway.
double medianOf(int times, const std::function<double()>& measurement);

/// What main() returns: 1 once a measurement has failed.
int exitStatus();

class Stopwatch
{
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Runs the event loop for that long, as a program would.
void runEventLoop(std::chrono::milliseconds duration);

/// The resident memory and the processor time so far of a process; 0 is this one.
double residentMegabytes(qint64 processId = 0);
double processorSeconds(qint64 processId = 0);

/// The largest resident memory of this process from the watch's start, sampled every 100 ms while it runs the event
/// loop.
class MemoryWatch
{
public:
    /// Runs the event loop until the condition holds, for at most `limit`; false when it did not come to hold.
    bool until(const std::function<bool()>& condition, std::chrono::milliseconds limit);
    void run(std::chrono::milliseconds duration);

    double largest() const { return m_largest; }
    double growth() const { return m_largest - m_before; }

private:
    double m_before = residentMegabytes();
    double m_largest = m_before;
};

/// Runs the event loop, first to let the program settle, and gives the share of one core that it then takes.
double percentOfOneCore(std::chrono::milliseconds duration);

/// While it lives, it posts an event to the GUI thread every 5 ms and notes how long each one waited.
class GuiDelayProbe : public QObject
{
public:
    GuiDelayProbe();

    /// In milliseconds; `share` is 0.99 for the 99th percentile.
    double percentile(double share);

private:
    std::vector<double> m_delays;
    std::jthread m_poster;
};

} // namespace bench

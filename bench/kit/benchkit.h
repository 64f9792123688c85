#pragma once

// A benchmark's main() starts with a testkit::Application (or a testkit::Sandbox, without windows).
#include "testing/qtkit/application.h"

#include <QObject>

#include <chrono>
#include <thread>
#include <vector>

namespace bench {

/// Prints one "name value unit" row.
void report(const char* name, double value, const char* unit);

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

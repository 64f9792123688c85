#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testkit {

/// A named pipe in place of a file on a slow drive: a thread reads what is written into it, at most so many bytes a
/// second, and puts it into a file of its own. At rate 0 it reads nothing, so that the writer soon waits for it.
class SlowDrive
{
public:
    /// Makes `pipe` a named pipe; what comes through it lands in `file`.
    SlowDrive(const QString& pipe, const QString& file, double bytesPerSecond);
    /// Reads the rest at full speed, until the writer, if one is there, has closed the pipe.
    ~SlowDrive();

    void setRate(double bytesPerSecond);
    /// Reads nothing more and closes its end: the writer's next write fails, as on a drive that has gone. Ignore
    /// SIGPIPE first.
    void breakDown();
    /// The writer has closed the pipe, and the file holds all that it wrote. Writers that come one after another
    /// land in the file one after another.
    bool isDone() const { return m_done; }
    std::uint64_t bytesRead() const { return m_bytes; }

private:
    void read(const std::stop_token& stop, int pipe, const QString& file);

    std::mutex m_mutex;
    std::condition_variable_any m_rateChanged;
    double m_rate;
    bool m_broken = false;
    std::atomic<bool> m_done = false;
    std::atomic<std::uint64_t> m_bytes = 0;
    std::jthread m_reader;
};

} // namespace testkit

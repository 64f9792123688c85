#include "testing/logkit/slowdrive.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kChunk = 16 * 1024;
constexpr int kPollMilliseconds = 10;

} // namespace

SlowDrive::SlowDrive(const QString& pipe, const QString& file, double bytesPerSecond) : m_rate(bytesPerSecond)
{
    QFile::remove(pipe);
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        throw std::runtime_error("no named pipe");
    // Not blocking, so that the writer's open does not wait for this thread, nor this thread for a writer.
    const int end = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (end < 0)
        throw std::runtime_error("the named pipe cannot be read");
    m_reader = std::jthread([this, end, file](const std::stop_token& stop) { read(stop, end, file); });
}

SlowDrive::~SlowDrive()
{
    m_reader.request_stop();
}

void SlowDrive::breakDown()
{
    {
        std::scoped_lock lock(m_mutex);
        m_broken = true;
    }
    m_reader.request_stop();
    m_reader.join();
}

void SlowDrive::setRate(double bytesPerSecond)
{
    {
        std::scoped_lock lock(m_mutex);
        m_rate = bytesPerSecond;
    }
    m_rateChanged.notify_all();
}

void SlowDrive::read(const std::stop_token& stop, int pipe, const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("the drive's file cannot be written");
    std::vector<char> chunk(kChunk);
    bool connected = false;
    // Paced against a deadline from the last change of rate.
    Clock::time_point since = Clock::now();
    std::uint64_t sinceBytes = 0;
    double rate = -1;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_rateChanged.wait(lock, stop, [this] { return m_rate > 0; });
            if (m_broken)
                break;
            if (stop.stop_requested())
                m_rate = 1e12; // the rest at full speed
            if (m_rate != rate) {
                rate = m_rate;
                since = Clock::now();
                sinceBytes = m_bytes;
            }
        }
        const auto due = since + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(double(m_bytes - sinceBytes) / rate));
        std::this_thread::sleep_until(due);
        pollfd readable{.fd = pipe, .events = POLLIN, .revents = 0};
        poll(&readable, 1, kPollMilliseconds);
        const ssize_t count = ::read(pipe, chunk.data(), chunk.size());
        if (count > 0) {
            connected = true;
            out.write(chunk.data(), count);
            out.flush();
            m_bytes += std::uint64_t(count);
        } else if (count == 0 && stop.stop_requested()) {
            break; // the writer has closed the pipe, or never came
        } else if (count == 0 && connected) {
            connected = false; // the next writer may come
            m_done = true;
        } else if (count == 0 || errno != EAGAIN) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        }
    }
    out.close();
    close(pipe);
}

} // namespace testkit

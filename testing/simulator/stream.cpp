#include "testing/simulator/stream.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint64_t kMaxBatch = 1024;
constexpr std::chrono::milliseconds kTick{1};

std::uint64_t framesDue(const Pace& pace, Clock::time_point start)
{
    if (pace.perSecond <= 0)
        return pace.count;
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return std::min(pace.count, static_cast<std::uint64_t>(elapsed.count() * pace.perSecond) + 1);
}

} // namespace

Stream::Stream(Pace pace, FrameMaker maker, Sink sink)
    : m_thread([pace, maker = std::move(maker), sink = std::move(sink), sent = m_sent](std::stop_token stop) {
          const Clock::time_point start = Clock::now();
          std::vector<Frame> batch;
          for (std::uint64_t n = 0; n < pace.count && !stop.stop_requested();) {
              const std::uint64_t end = std::min(framesDue(pace, start), n + kMaxBatch);
              for (batch.clear(); n < end; ++n)
                  batch.push_back(maker(n));
              if (!batch.empty())
                  sink(batch);
              *sent = n;
              if (batch.size() < kMaxBatch)
                  std::this_thread::sleep_for(kTick);
          }
      })
{
}

void Stream::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void Stream::stop()
{
    m_thread.request_stop();
    wait();
}

} // namespace sim

#pragma once

#include "testing/simulator/frame.h"

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace sim {

struct Pace {
    double perSecond = 0; // 0: as fast as the receiver takes them
    std::uint64_t count = std::numeric_limits<std::uint64_t>::max();
};

/// Makes the n-th frame of a stream, from 0.
using FrameMaker = std::function<Frame(std::uint64_t n)>;

/// Frames at a steady rate from a thread of their own, until the count is reached or the stream is destroyed.
class [[nodiscard]] Stream
{
public:
    using Sink = std::function<void(std::span<const Frame>)>;

    Stream(Pace pace, FrameMaker maker, Sink sink);

    std::uint64_t sent() const { return *m_sent; }
    /// Waits for the last frame of a counted stream.
    void wait();
    /// Ends the stream; sent() is final afterwards.
    void stop();

private:
    std::shared_ptr<std::atomic<std::uint64_t>> m_sent = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::jthread m_thread;
};

} // namespace sim

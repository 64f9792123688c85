#pragma once

#include "tarvelon/core/frame.h"
#include "tarvelon/core/lockedqueue.h"

#include <atomic>

using FrameQueue = LockedQueue<Ovix_CANFD_Data>;

/// The frames on their way to one tool window, which keeps `open` set for as long as it wants them.
struct FrameFeed {
    std::atomic<bool> open = false;
    FrameQueue frames;

    /// Whether the feed took them. Tested again under the queue's lock, so that a batch offered at the moment the feed
    /// closes is either taken before close() or refused.
    bool offer(FrameSpan batch)
    {
        return open && !batch.empty() && frames.pushIf(batch, [this] { return open.load(); });
    }

    /// Refuses every later batch, and gives what the feed holds.
    std::deque<Ovix_CANFD_Data> close()
    {
        return frames.takeQueueAfter([this] { open = false; });
    }
};

/// The latest frames of one channel, among which the J1939 composer looks for its answers.
class ChannelQueue : public FrameQueue
{
public:
    static constexpr std::size_t kLimit = 2000;

    ChannelQueue() : FrameQueue(kLimit) {}
};

/// The latest frames of a channel whose DBC transmit window is open, for the J1939 transport sender.
class DbcFeedQueue : public FrameQueue
{
public:
    static constexpr std::size_t kLimit = 1000;

    DbcFeedQueue() : FrameQueue(kLimit) {}
};

/// What one channel window feeds to its own tool windows: received data and remote frames that passed the filter.
struct ToolFeeds {
    static constexpr std::size_t kDbcViewLimit = 100000;

    FrameFeed dbcView{.frames = FrameQueue(kDbcViewLimit)};
    FrameFeed chargingFeed;
    std::atomic<bool> dbcTransmitOpen = false;
    DbcFeedQueue dbcTransmit;
};

/// The per-channel queues of the J1939 composer.
class ChannelFeedHub
{
public:
    static constexpr std::size_t kChannelCount = 8;

    static ChannelFeedHub& instance();

    /// Null for a channel that does not exist.
    ChannelQueue* queue(std::size_t channel);
    void push(std::uint8_t channel, const Ovix_CANFD_Data& frame) { push(channel, FrameSpan(&frame, 1)); }
    void push(std::uint8_t channel, FrameSpan frames);

    std::atomic<bool> composerOpen = false;

private:
    std::array<ChannelQueue, kChannelCount> m_queues;
};

#pragma once

#include "tarvelon/channel/pipeline/displaybuffer.h"
#include "tarvelon/channel/pipeline/errorframerecord.h"
#include "tarvelon/channel/pipeline/identifiertap.h"
#include "tarvelon/core/sendchannel.h"

#include <QObject>

struct IdentifierFilter;

/// The flags and counters that a channel's threads share with its window.
struct ChannelState {
    /// From the first frame of a batch until a poll finds nothing.
    std::atomic<bool> receiving = false;
    std::atomic<bool> sending = false;
    /// The adapter is not polled while a log is replayed.
    std::atomic<bool> playbackRunning = false;
    /// Received frames go only to the recordings, the channel's and the merge window's, uncounted.
    std::atomic<bool> displayPaused = false;
    /// A pause that a trigger asked for and that the table has still to catch up with; also set during any pause.
    std::atomic<bool> batchStop = false;
    std::atomic<bool> busLoadCounting = false;
    std::atomic<bool> chartFeedOn = false;

    std::atomic<std::uint32_t> transmittedFrames = 0;
    std::atomic<std::uint32_t> receivedFrames = 0;
    std::atomic<std::uint32_t> busBits = 0;

    bool isBusy() const { return receiving || sending; }
};

/// The way of a channel's frames: counts and filters them and hands them, batch by batch, to the recorder, the merge
/// window, the tool windows and the display. It has no thread of its own, and any thread may bring frames.
class ChannelPipeline : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kChartFeedLimit = 20000;
    static constexpr std::size_t kSignalFeedLimit = 20000;

    explicit ChannelPipeline(std::uint8_t channel, QObject* parent = nullptr) : QObject(parent), m_channel(channel) {}

    std::uint8_t channel() const { return m_channel; }

    /// A batch from the adapter.
    void receive(std::span<const Ovix_CANFD_Receive_Data> records);
    /// For the merge window: takes what the other windows have put into the merge feed. False when it had nothing for
    /// the merged channels.
    bool receiveMerged();
    /// Puts frames into the display and into the feeds that follow the display. Sent and replayed frames enter here.
    void show(FrameSpan frames);
    /// Adds to the bus load, while that is being counted.
    void countBusBits(FrameSpan frames);

    /// The trigger must outlive every thread that brings frames.
    void setTrigger(FrameTrigger* trigger) { m_trigger = trigger; }
    /// Empties the display and the error list, and restarts the frame counts.
    void clear();

    ChannelState state;
    DisplayBuffer display;
    LockedQueue<ErrorFrameRecord> errorFrames;
    Guarded<QList<int>> mergedChannels{{0, 1, 2, 3, 4, 5, 6, 7}};

    /// Open while the channel records.
    FrameFeed saveFeed;
    ToolFeeds toolFeeds;
    FrameQueue chartFeed{kChartFeedLimit};
    IdentifierTap signalFeed{kSignalFeedLimit};
    IdentifierTap tracedFrames;

Q_SIGNALS:
    // Both come on the thread that brought the frames.
    void updateData();
    void obdResponse(const Ovix_CANFD_Data& frame);

private:
    FrameTrigger* armedTrigger() const;
    void admit(std::span<const Ovix_CANFD_Receive_Data> records, const IdentifierFilter& filter);
    /// Makes the frames of the records, numbered from `index`.
    void build(std::span<const Ovix_CANFD_Receive_Data> records, std::uint32_t index);
    void dropFiltered(const IdentifierFilter& filter);
    void listErrors(FrameSpan frames);
    void feedToolWindows(FrameSpan frames);
    void insert(FrameSpan frames);

    const std::uint8_t m_channel;
    std::atomic<FrameTrigger*> m_trigger = nullptr;
    std::vector<Ovix_CANFD_Data> m_admitted; ///< Kept for its storage; only receive() uses it.
    std::mutex m_mergeMutex;                 ///< Keeps the merged batches in order when two threads take them.
};

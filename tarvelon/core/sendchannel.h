#pragma once

#include "drivers/include/ovix.h"
#include "tarvelon/core/feeds.h"

/// A channel as its senders and its player see it. They call it from threads of their own, several at a time.
class SendChannel
{
public:
    virtual std::uint8_t channelIndex() const = 0;
    virtual ToolFeeds& toolFeeds() = 0;

    /// One driver call; false when the adapter refuses.
    virtual bool transmit(std::span<const Ovix_CANFD_Transmit_Data> records) = 0;
    /// Adds transmitted frames to the transmitted-frame count and, while it is measured, to the bus load.
    virtual void countSent(FrameSpan frames) = 0;
    /// Puts transmitted frames into the display buffer of the current mode and has the table follow.
    virtual void showSent(FrameSpan frames) = 0;
    /// Hands transmitted frames to the real-time recording, if one runs.
    virtual void recordSent(FrameSpan frames) = 0;
    /// The tool bar's choice whether sent frames are to be shown.
    virtual bool showsSentFrames() const = 0;

    /// Shows a frame of a log like a received one, triggers included, and counts it as transmitted.
    virtual void replay(const Ovix_CANFD_Data& frame) = 0;
    /// While a log is replayed the channel takes nothing from the adapter.
    virtual void setPlaybackRunning(bool running) = 0;

protected:
    ~SendChannel() = default;
};

/// Reacts to received frames, on the thread that shows them.
class FrameTrigger
{
public:
    virtual ~FrameTrigger() = default;

    virtual bool isArmed() const = 0;
    /// Sends what the frame asks for. True when the display is to pause.
    virtual bool react(const Ovix_CANFD_Data& frame) = 0;
};

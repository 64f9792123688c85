#pragma once

#include "tarvelon/core/sendchannel.h"

class ChannelPipeline;

/// Connects a channel's senders and its player to the adapter and to the channel's pipeline.
class PipelineSendChannel final : public SendChannel
{
public:
    explicit PipelineSendChannel(ChannelPipeline& pipeline) : m_pipeline(pipeline) {}

    std::uint8_t channelIndex() const override;
    ToolFeeds& toolFeeds() override;
    bool transmit(std::span<const Ovix_CANFD_Transmit_Data> records) override;
    void countSent(FrameSpan frames) override;
    void showSent(FrameSpan frames) override;
    void recordSent(FrameSpan frames) override;
    bool showsSentFrames() const override;
    void replay(const Ovix_CANFD_Data& frame) override;
    void setPlaybackRunning(bool running) override;

private:
    ChannelPipeline& m_pipeline;
};

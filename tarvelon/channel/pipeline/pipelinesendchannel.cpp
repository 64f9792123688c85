#include "tarvelon/channel/pipeline/pipelinesendchannel.h"

#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/device/ovixcanfdinterface.h"

std::uint8_t PipelineSendChannel::channelIndex() const
{
    return m_pipeline.channel();
}

ToolFeeds& PipelineSendChannel::toolFeeds()
{
    return m_pipeline.toolFeeds;
}

bool PipelineSendChannel::transmit(std::span<const Ovix_CANFD_Transmit_Data> records)
{
    return OvixCANFDInterface::getInstance()->transmit(m_pipeline.channel(), records) != 0;
}

void PipelineSendChannel::countSent(FrameSpan frames)
{
    m_pipeline.state.transmittedFrames += static_cast<std::uint32_t>(frames.size());
    m_pipeline.countBusBits(frames);
}

void PipelineSendChannel::showSent(FrameSpan frames)
{
    m_pipeline.show(frames);
}

void PipelineSendChannel::recordSent(FrameSpan frames)
{
    m_pipeline.saveFeed.offer(frames);
}

bool PipelineSendChannel::showsSentFrames() const
{
    return m_pipeline.display.showsSentFrames();
}

void PipelineSendChannel::replay(const Ovix_CANFD_Data& frame)
{
    ++m_pipeline.state.transmittedFrames;
    m_pipeline.show({&frame, 1});
}

void PipelineSendChannel::setPlaybackRunning(bool running)
{
    m_pipeline.state.playbackRunning = running;
}

#include "tarvelon/core/feeds.h"

ChannelFeedHub& ChannelFeedHub::instance()
{
    static ChannelFeedHub hub;
    return hub;
}

ChannelQueue* ChannelFeedHub::queue(std::size_t channel)
{
    return channel < m_queues.size() ? &m_queues[channel] : nullptr;
}

void ChannelFeedHub::push(std::uint8_t channel, FrameSpan frames)
{
    if (ChannelQueue* target = queue(channel))
        target->push(frames);
}

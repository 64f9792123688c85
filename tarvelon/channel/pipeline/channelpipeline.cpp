#include "tarvelon/channel/pipeline/channelpipeline.h"

#include "tarvelon/core/datahub.h"

namespace {

constexpr std::uint32_t kObdResponseId = 0x7E8;
constexpr std::uint8_t kFlagsExemptFromTriggers = ovix::SentFlag | 0x20;

/// Calls `take` for each stretch of frames between error frames, so that nothing has to be copied.
template <typename Take>
void forEachRunWithoutErrors(FrameSpan frames, Take take)
{
    for (auto begin = frames.begin(); begin != frames.end();) {
        const auto end = std::ranges::find_if(begin, frames.end(), &Ovix_CANFD_Data::isError);
        take(FrameSpan(begin, end));
        begin = std::ranges::find_if_not(end, frames.end(), &Ovix_CANFD_Data::isError);
    }
}

} // namespace

void ChannelPipeline::receive(std::span<const Ovix_CANFD_Receive_Data> records)
{
    const IdentifierFilter filter = DataHub::instance().identifierFilter.get();
    state.receiving = !state.displayPaused;
    if (state.receiving) {
        // A trigger can pause at any frame, and the frames after that one must reach only the recording.
        const std::size_t step = armedTrigger() ? 1 : records.size();
        for (; !records.empty() && !state.batchStop; records = records.subspan(step))
            admit(records.first(step), filter);
    }
    // Pausing is for looking: the recordings go on, the channel's own and the merge window's, which shows them too.
    FrameFeed& mergeFeed = DataHub::instance().mergeFeed;
    if (!records.empty() && (saveFeed.open || mergeFeed.open)) {
        build(records, state.receivedFrames);
        dropFiltered(filter);
        saveFeed.offer(m_admitted);
        mergeFeed.offer(m_admitted);
    }
}

void ChannelPipeline::build(std::span<const Ovix_CANFD_Receive_Data> records, std::uint32_t index)
{
    const ReceiveTime now = ReceiveTime::now();
    m_admitted.clear();
    for (const Ovix_CANFD_Receive_Data& record : records) {
        Ovix_CANFD_Data& frame = m_admitted.emplace_back(Ovix_CANFD_Data::fromReceived(record));
        frame.channel = m_channel;
        frame.index = index++;
        frame.receiveTime = now;
    }
}

void ChannelPipeline::dropFiltered(const IdentifierFilter& filter)
{
    std::erase_if(m_admitted, [&filter](const Ovix_CANFD_Data& frame) {
        return !frame.isError() && !filter.passesIdentifierFilter(frame.idWord);
    });
}

void ChannelPipeline::admit(std::span<const Ovix_CANFD_Receive_Data> records, const IdentifierFilter& filter)
{
    // Counted only once they are on their way, for a recording stopped when the count shows them must hold them.
    // Only the receiving thread adds to the count.
    build(records, state.receivedFrames);
    countBusBits(m_admitted);
    dropFiltered(filter);

    saveFeed.offer(m_admitted);
    DataHub::instance().mergeFeed.offer(m_admitted);
    listErrors(m_admitted);
    forEachRunWithoutErrors(m_admitted, [this](FrameSpan run) { feedToolWindows(run); });
    state.receivedFrames += static_cast<std::uint32_t>(records.size());
    show(m_admitted);
}

bool ChannelPipeline::receiveMerged()
{
    std::scoped_lock lock(m_mergeMutex);
    std::vector<Ovix_CANFD_Data> frames = DataHub::instance().mergeFeed.frames.takeAll();
    const QList<int> channels = mergedChannels.get();
    std::erase_if(frames, [&channels](const Ovix_CANFD_Data& frame) { return !channels.contains(frame.channel); });
    if (frames.empty())
        return false;
    show(frames);
    saveFeed.offer(frames);
    std::erase_if(frames, [](const Ovix_CANFD_Data& frame) { return frame.isError() || frame.isSent(); });
    toolFeeds.dbcView.offer(frames);
    toolFeeds.chargingFeed.offer(frames);
    return true;
}

void ChannelPipeline::countBusBits(FrameSpan frames)
{
    if (!state.busLoadCounting)
        return;
    std::uint32_t bits = 0;
    for (const Ovix_CANFD_Data& frame : frames)
        bits += busBits(frame.idWord, frame.length);
    state.busBits += bits;
}

void ChannelPipeline::listErrors(FrameSpan frames)
{
    for (const Ovix_CANFD_Data& frame : frames) {
        if (!frame.isError())
            continue;
        ErrorFrameRecord record{frame.receiveTime};
        std::copy_n(frame.data.begin(), record.data.size(), record.data.begin());
        errorFrames.push(record);
    }
}

void ChannelPipeline::feedToolWindows(FrameSpan frames)
{
    toolFeeds.dbcView.offer(frames);
    if (toolFeeds.dbcTransmitOpen)
        toolFeeds.dbcTransmit.push(frames);
    toolFeeds.chargingFeed.offer(frames);
    if (DataHub& hub = DataHub::instance(); hub.j1939ViewReceiveOpen)
        hub.j1939ReceiveFeed.push(frames);
    if (ChannelFeedHub& hub = ChannelFeedHub::instance(); hub.composerOpen)
        hub.push(m_channel, frames);
}

void ChannelPipeline::show(FrameSpan frames)
{
    if (frames.empty())
        return;
    if (FrameTrigger* trigger = armedTrigger()) {
        for (const Ovix_CANFD_Data& frame : frames) {
            insert({&frame, 1});
            if (!frame.isError() && !(frame.flags & kFlagsExemptFromTriggers) && trigger->react(frame))
                state.batchStop = true;
        }
    } else {
        insert(frames);
    }
    Q_EMIT updateData();
}

void ChannelPipeline::insert(FrameSpan frames)
{
    const bool scrolling = display.insert(frames, DataHub::instance().displayCapacity) == DisplayMode::Scroll;
    tracedFrames.offer(frames, scrolling || display.showsSentFrames());
    signalFeed.offer(frames, false);
    if (!scrolling)
        return;
    if (state.chartFeedOn)
        forEachRunWithoutErrors(frames, [this](FrameSpan run) { chartFeed.push(run); });
    for (const Ovix_CANFD_Data& frame : frames) {
        if (frame.id() == kObdResponseId && !frame.isError())
            Q_EMIT obdResponse(frame);
    }
}

FrameTrigger* ChannelPipeline::armedTrigger() const
{
    FrameTrigger* trigger = m_trigger;
    return trigger && trigger->isArmed() ? trigger : nullptr;
}

void ChannelPipeline::clear()
{
    display.clear();
    errorFrames.clear();
    state.transmittedFrames = 0;
    state.receivedFrames = 0;
}

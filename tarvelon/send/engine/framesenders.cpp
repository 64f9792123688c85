#include "tarvelon/send/engine/framesenders.h"

#include "common/pacer.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/engine/transmitter.h"

namespace {

constexpr quint8 kMaxJ1939FramesPerCall = 20;
constexpr quint8 kJ1939FailureMarker = 0xFF;

/// Extended remote frames wrap one identifier early.
quint32 lastBaseIdentifier(quint32 word)
{
    const bool extended = word & ovix::ExtendedBit;
    return maxIdentifier(extended) - (extended && word & ovix::RemoteBit ? 1 : 0);
}

} // namespace

SendResult baseSendThread(SendChannel& channel, const std::stop_token& stop, const BaseSendRequest& request)
{
    const quint32 framesPerCall = std::max<quint32>(request.framesPerCall, 1);
    const quint32 lastIdentifier = lastBaseIdentifier(request.record.id);
    Ovix_CANFD_Transmit_Data next = request.record;
    std::vector<Ovix_CANFD_Transmit_Data> batch;
    Transmitter transmitter(channel, {.recorder = true});
    Pacer pacer(stop);

    for (quint32 left = request.times; left > 0 && !stop.stop_requested();) {
        batch.resize(std::min(left, framesPerCall));
        for (Ovix_CANFD_Transmit_Data& record : batch) {
            record = next;
            if (request.increase & BaseSendRequest::kIdentifierIncrease)
                next.id = nextIdentifier(next.id, lastIdentifier);
        }
        if (!transmitter.send(batch))
            return SendFailed;
        applyDataRule(next, request.increase & ~BaseSendRequest::kIdentifierIncrease);
        left -= batch.size();
        if (left > 0)
            pacer.wait(std::chrono::milliseconds(request.interval));
    }
    return SendEnded;
}

void singleFrameSendThread(SendChannel& channel, const Ovix_CANFD_Data& frame)
{
    Ovix_CANFD_Transmit_Data record = recordOf(frame);
    record.channel = channel.channelIndex();
    channel.transmit({&record, 1});
}

void repeatJ1939Frame(SendChannel& channel, const std::stop_token& stop, quint32 counts, quint8 frames,
                      const Ovix_CANFD_Transmit_Data& record)
{
    DataHub& hub = DataHub::instance();
    std::vector batch(std::min(frames, kMaxJ1939FramesPerCall), record);
    Transmitter transmitter(channel, {.recorder = true});

    for (quint32 round = 0; round < counts && !batch.empty() && !stop.stop_requested(); ++round) {
        if (!transmitter.send(batch)) {
            Ovix_CANFD_Data failure = transmitter.frames().front();
            failure.errorMarker = kJ1939FailureMarker;
            if (hub.j1939ViewSendOpen)
                hub.j1939SendFeed.push(failure);
            return;
        }
        if (hub.j1939ViewSendOpen)
            hub.j1939SendFeed.push(transmitter.frames());
    }
}

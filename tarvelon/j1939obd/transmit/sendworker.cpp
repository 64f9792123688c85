#include "tarvelon/j1939obd/transmit/sendworker.h"

#include "common/canlimits.h"
#include "common/sleep.h"
#include "tarvelon/core/feeds.h"
#include "tarvelon/j1939obd/transmit/senddispatcher.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

namespace {

Q_LOGGING_CATEGORY(composerLog, "tarvel.j1939.transmit")

constexpr auto kAnswerTimeout = 500ms;

std::chrono::milliseconds gapOf(const J1939SendItem& item)
{
    return item.interval < 10 ? 5ms : std::chrono::milliseconds(item.interval);
}

std::chrono::milliseconds pauseAfterPacket(const J1939SendItem& item)
{
    return gapOf(item) + (item.interval == 0 ? 2ms : 0ms);
}

quint32 maxFrameLength(const J1939SendItem& item)
{
    return item.kind == ovix::KindClassic ? ovix::ClassicDataSize : ovix::FdDataSize;
}

QByteArray payloadOf(const J1939SendItem& item)
{
    return item.data.leftJustified(int(item.length), '\0', true);
}

Ovix_CANFD_Transmit_Data emptyFrame(const J1939SendItem& item)
{
    const quint32 identifier = item.identifier & ovix::IdMask;
    const bool extended = item.extended || identifier > kMaxStandardId;
    return {.id = identifier | ovix::TransportBit | (extended ? ovix::ExtendedBit : 0) |
                  (item.remote ? ovix::RemoteBit : 0),
            .flags = quint8(item.kind | ovix::SentFlag)};
}

Ovix_CANFD_Transmit_Data buildFrame(const J1939SendItem& item)
{
    Ovix_CANFD_Transmit_Data frame = emptyFrame(item);
    frame.length = quint8(item.length);
    std::ranges::copy(payloadOf(item), frame.data);
    return frame;
}

bool isAnswerTo(const J1939SendItem& item, const Ovix_CANFD_Data& frame)
{
    return j1939::Identifier::fromWord(frame.idWord).answers(j1939::Identifier::fromWord(item.identifier));
}

bool holdsControl(const Ovix_CANFD_Data& frame, j1939::Control control)
{
    if (frame.length < ovix::ClassicDataSize || frame.data[0] != control)
        return false;
    // A CTS for no packets asks the sender to hold on.
    const bool releasesPackets = frame.data[1] != 0 && frame.data[2] != 0;
    return control != j1939::ClearToSend || (releasesPackets && frame.data[3] == 0xFF && frame.data[4] == 0xFF);
}

void forgetEarlierAnswers(const J1939SendItem& item)
{
    if (ChannelQueue* queue = ChannelFeedHub::instance().queue(item.channel))
        queue->eraseIf([&](const Ovix_CANFD_Data& frame) { return isAnswerTo(item, frame); });
}

} // namespace

void SendWorker::sendList(const std::vector<J1939SendItem>& items, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        for (const J1939SendItem& item : items) {
            if (m_stop.stop_requested())
                return;
            if (item.length > maxFrameLength(item))
                sendTransport(item);
            else
                sendSingle(item);
        }
    }
}

void SendWorker::sendSingle(const J1939SendItem& item)
{
    pause(gapOf(item));
    enqueueSend(item, item.count, buildFrame(item));
}

void SendWorker::sendTransport(const J1939SendItem& item)
{
    Ovix_CANFD_Transmit_Data message = emptyFrame(item);
    message.id |= ovix::ExtendedBit; // The identifiers of TP.CM and TP.DT never fit into 11 bits.
    const j1939::Transfer transfer(message, payloadOf(item));
    if (!openTransfer(item, transfer))
        return;

    // One CTS releases all packets.
    for (int number = 1; number <= transfer.packetCount(); ++number) {
        if (!enqueueSend(item, 1, transfer.packet(number)))
            return;
        pause(pauseAfterPacket(item));
    }
    if (!transfer.identifier().isBroadcast())
        waitTransportControl(item, j1939::EndOfMessageAck);
}

bool SendWorker::openTransfer(const J1939SendItem& item, const j1939::Transfer& transfer)
{
    const bool broadcast = transfer.identifier().isBroadcast();
    if (!broadcast)
        forgetEarlierAnswers(item);
    if (!enqueueSend(item, 1, transfer.announcement()))
        return false;

    if (broadcast) {
        pause(gapOf(item));
        return true;
    }
    const bool cleared = waitTransportControl(item, j1939::ClearToSend);
    if (!cleared && !m_stop.stop_requested())
        qCDebug(composerLog, "No CTS received.");
    return cleared;
}

bool SendWorker::waitTransportControl(const J1939SendItem& item, j1939::Control control)
{
    const auto isAwaited = [&](const Ovix_CANFD_Data& frame) {
        return isAnswerTo(item, frame) && holdsControl(frame, control);
    };
    ChannelQueue* queue = ChannelFeedHub::instance().queue(item.channel);
    const bool answered = queue && queue->waitAndTakeFirst(m_stop, kAnswerTimeout, isAwaited);
    m_lastDeadline = Clock::now();
    return answered;
}

bool SendWorker::enqueueSend(const J1939SendItem& item, quint32 count, const Ovix_CANFD_Transmit_Data& frame)
{
    if (m_stop.stop_requested())
        return false;
    m_dispatcher.enqueueSend({.count = count, .interval = item.interval, .channel = item.channel, .frame = frame});
    return true;
}

// Counts from the last deadline, so that a list does not drift. Time lost in a stall is not made up with a burst.
void SendWorker::pause(std::chrono::milliseconds duration)
{
    constexpr auto kSlack = 1ms;
    m_lastDeadline = std::max(m_lastDeadline, Clock::now() - kSlack) + duration;
    sleepUntil(m_stop, m_lastDeadline);
}

#include "tarvelon/send/engine/transportsender.h"

#include "common/hextext.h"
#include "common/sleep.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/engine/transmitter.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

namespace {

Q_LOGGING_CATEGORY(transportLog, "tarvel.send.j1939", QtInfoMsg)

constexpr auto kPauseAfterBroadcastAnnounce = 50ms;
constexpr auto kAnswerTimeout = 500ms;

std::chrono::milliseconds pauseAfterPacket(bool broadcast, bool canFd)
{
    return broadcast ? 20ms : canFd ? 5ms : 15ms;
}

} // namespace

bool TransportSender::isNeededFor(const TaskData& task)
{
    return task.transport == 0 && task.dataLen > maxDataLength(task.protocol);
}

SendResult TransportSender::sendJ1939Transport(const std::stop_token& stop, const TaskData& task)
{
    Ovix_CANFD_Transmit_Data message = recordOf(task);
    message.id |= ovix::TransportBit;
    message.sendType = ovix::SendNormal;
    const j1939::Transfer transfer(message, text::parseHexBytes(task.strData));
    if (!transfer.fits())
        return SendFailed;

    // The stop that ends this send ends the transfer that holds the lock as well.
    const std::scoped_lock lock(m_transferMutex);
    if (stop.stop_requested())
        return SendEnded;

    ToolFeeds& feeds = m_channel.toolFeeds();
    feeds.dbcTransmit.clear();
    Transmitter transmitter(m_channel);
    if (!transmitter.send(transfer.announcement()))
        return SendFailed;

    const bool broadcast = transfer.identifier().isBroadcast();
    if (broadcast) {
        sleepFor(stop, kPauseAfterBroadcastAnnounce);
    } else if (!waitTransportControl(stop, transfer.identifier(), j1939::ClearToSend) && !stop.stop_requested()) {
        qCDebug(transportLog, "J1939 P2P: No CTS received.");
        return SendFailed;
    }

    // One CTS releases all packets.
    for (int number = 1; number <= transfer.packetCount(); ++number) {
        if (stop.stop_requested() || !feeds.dbcTransmitOpen)
            return SendEnded;
        if (!transmitter.send(transfer.packet(number)))
            return SendFailed;
        sleepFor(stop, pauseAfterPacket(broadcast, task.protocol != ovix::ProtocolCan));
    }

    if (!broadcast && waitTransportControl(stop, transfer.identifier(), j1939::EndOfMessageAck))
        qCDebug(transportLog, "J1939 P2P: Complete!");
    return SendEnded;
}

bool TransportSender::waitTransportControl(const std::stop_token& stop, const j1939::Identifier& message,
                                           j1939::Control control)
{
    const auto isAnswer = [&](const Ovix_CANFD_Data& frame) {
        return j1939::Identifier::fromWord(frame.idWord).answers(message) && frame.data[0] == control;
    };
    return m_channel.toolFeeds().dbcTransmit.waitAndTakeFirst(stop, kAnswerTimeout, isAnswer).has_value();
}

#include "drivers/common/configpacket.h"

#include <algorithm>

namespace ovix::config {

namespace {

constexpr std::uint8_t kRequestStart[] = {'O', 'v', 'i', 'x', 'O'};
constexpr std::uint8_t kReplyStart[] = {'O', 'v', 'i', 'x', 'I'};
constexpr std::size_t kCommandByte = 5;
constexpr std::size_t kLengthField = 6;
constexpr std::size_t kEmptyPacketSize = kPayloadStart + 1;

} // namespace

Bytes request(const Command& command, ByteView payload)
{
    Bytes packet(command.requestSize);
    std::ranges::copy(kRequestStart, packet.begin());
    packet[kCommandByte] = command.code;
    writeBig<std::uint16_t>(packet, kLengthField, packet.size());
    std::ranges::copy(payload, packet.begin() + kPayloadStart);
    packet.back() = xorOf(packet);
    return packet;
}

Bytes restartRequest()
{
    return request(kRestart, Bytes{'R', 'S', 'T'});
}

Reply readReply(ByteView datagram, const Command& command)
{
    if (datagram.size() < kEmptyPacketSize || !std::ranges::equal(datagram.first(sizeof kReplyStart), kReplyStart))
        return {};
    const bool awaited = datagram[kCommandByte] == command.code;
    const std::size_t length = readBig<std::uint16_t>(datagram, kLengthField);
    if (length > datagram.size() || length < kEmptyPacketSize + (awaited ? command.replyPayloadSize : 0))
        return {};

    const ByteView packet = datagram.first(length - 1);
    if (xorOf(packet) != datagram[length - 1])
        return {Reply::Corrupt, packet};
    return awaited ? Reply{Reply::Valid, packet} : Reply{};
}

} // namespace ovix::config

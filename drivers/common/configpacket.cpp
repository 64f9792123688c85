#include "drivers/common/configpacket.h"

#include <algorithm>

namespace ovix::config {

namespace {

constexpr std::uint8_t RequestStart[] = {'O', 'v', 'i', 'x', 'O'};
constexpr std::uint8_t ReplyStart[] = {'O', 'v', 'i', 'x', 'I'};
constexpr std::size_t CommandByte = 5;
constexpr std::size_t LengthField = 6;
constexpr std::size_t EmptyPacketSize = PayloadStart + 1;

} // namespace

Bytes request(const Command& command, ByteView payload)
{
    Bytes packet(command.requestSize);
    std::ranges::copy(RequestStart, packet.begin());
    packet[CommandByte] = command.code;
    writeBig<std::uint16_t>(packet, LengthField, packet.size());
    std::ranges::copy(payload, packet.begin() + PayloadStart);
    packet.back() = xorOf(packet);
    return packet;
}

Bytes restartRequest()
{
    return request(Restart, Bytes{'R', 'S', 'T'});
}

Reply readReply(ByteView datagram, const Command& command)
{
    if (datagram.size() < EmptyPacketSize || !std::ranges::equal(datagram.first(sizeof ReplyStart), ReplyStart))
        return {};
    const bool awaited = datagram[CommandByte] == command.code;
    const std::size_t length = readBig<std::uint16_t>(datagram, LengthField);
    if (length > datagram.size() || length < EmptyPacketSize + (awaited ? command.replyPayloadSize : 0))
        return {};

    const ByteView packet = datagram.first(length - 1);
    if (xorOf(packet) != datagram[length - 1])
        return {Reply::Corrupt, packet};
    return awaited ? Reply{Reply::Valid, packet} : Reply{};
}

} // namespace ovix::config

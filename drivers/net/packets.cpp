#include "drivers/net/packets.h"

namespace dorvex {

namespace {

constexpr std::uint8_t kMark = 0x55;
constexpr std::int8_t kMaxLayout = 3;
constexpr std::size_t kLengthField = 4;
constexpr std::size_t kHeadSize = 6;
constexpr std::size_t kMaxPacketSize = 3000;

// Byte 13 of an entry.
constexpr std::uint8_t kStatusMark = 0x80;
constexpr std::uint8_t kExtendedMark = 0x40;
constexpr std::uint8_t kRemoteMark = 0x20;
constexpr std::uint8_t kFdMark = 0x10;
constexpr std::uint8_t kSendTypeMask = 0x0F;
constexpr std::uint8_t kWireSelfToSelf = 2;

void encodeEntry(ByteRoom entry, std::uint8_t channel, Layout layout, const Ovix_CANFD_Transmit_Data& frame)
{
    const bool fd = layout == FdLayout;
    writeBig(entry, 8, frame.id);
    entry[12] = fd && (frame.flags & KindMask) == KindFdBrs;
    entry[13] = (frame.id & ExtendedBit ? kExtendedMark : 0) | (frame.id & RemoteBit ? kRemoteMark : 0) |
                (fd ? kFdMark : 0) |
                (frame.sendType == SendSelfToSelf ? kWireSelfToSelf : frame.sendType & kSendTypeMask);
    entry[14] = channel;
    entry[15] = frame.length;
    writeField(entry, kEntryHeadSize, frame.data, frame.length);
}

ReceivedEntry decodeEntry(ByteView bytes)
{
    const std::uint8_t marks = bytes[13];
    ReceivedEntry entry = readEntry(bytes, marks & kStatusMark, bytes[15]);
    entry.id = readBig<std::uint32_t>(bytes, 8) | (marks & kExtendedMark ? ExtendedBit : 0) |
               (marks & kRemoteMark ? RemoteBit : 0);
    entry.flags = marks & kFdMark ? FdFlag | (bytes[12] & BitRateSwitchFlag) : 0;
    entry.channel = bytes[14];
    return entry;
}

} // namespace

Bytes framePacket(std::uint8_t channel, Layout layout, TransmitFrames frames)
{
    const std::size_t size = entrySize(layout);
    Bytes packet(kHeadSize + frames.size() * size + 1);
    packet[0] = kMark;
    packet[1] = layout;
    writeBig<std::uint16_t>(packet, kLengthField, frames.size() * size);
    for (std::size_t i = 0; i < frames.size(); ++i)
        encodeEntry(ByteRoom(packet).subspan(kHeadSize + i * size, size), channel, layout, frames[i]);
    packet.back() = xorOf(packet);
    return packet;
}

void PacketReader::read(ByteView received)
{
    m_buffer.insert(m_buffer.end(), received.begin(), received.end());
    m_entries.clear();
    const std::size_t kept = readPackets(m_buffer).size();
    m_buffer.erase(m_buffer.begin(), m_buffer.end() - kept);
    m_sink(m_entries);
}

ByteView PacketReader::readPackets(ByteView bytes)
{
    while (!bytes.empty() && bytes[0] == kMark) {
        if (bytes.size() < kHeadSize)
            return bytes;
        const std::uint8_t layout = bytes[1];
        const std::size_t length = readBig<std::uint16_t>(bytes, kLengthField);
        const std::size_t packetSize = kHeadSize + length + 1;
        if (static_cast<std::int8_t>(layout) > kMaxLayout || packetSize > kMaxPacketSize)
            break;
        if (bytes.size() < packetSize)
            return bytes;
        if (xorOf(bytes.first(packetSize - 1)) != bytes[packetSize - 1])
            break;

        if (layout == ClassicLayout || layout == FdLayout) {
            const std::size_t size = entrySize(Layout{layout});
            for (ByteView rest = bytes.subspan(kHeadSize, length); rest.size() >= size; rest = rest.subspan(size))
                m_entries.push_back(decodeEntry(rest.first(size)));
        }
        bytes = bytes.subspan(packetSize);
    }
    return {};
}

} // namespace dorvex

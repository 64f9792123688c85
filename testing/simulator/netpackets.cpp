#include "testing/simulator/netpackets.h"

#include "testing/simulator/wire.h"

namespace sim {

using namespace wire;

namespace {

constexpr std::uint8_t kDataMark = 0x55;
constexpr std::size_t kDataHeadSize = 6;
constexpr std::size_t kMinRequestSize = 16;

Transmission decodeEntry(ByteView entry)
{
    const std::uint32_t word = readNumber(entry, 8, 4);
    const std::uint8_t marks = entry[13];
    Frame frame{.id = word & (kRemoteBit - 1),
                .extended = (marks & 0x40) != 0,
                .remote = (marks & 0x20) != 0,
                .isFd = (marks & 0x10) != 0,
                .bitRateSwitch = entry[12] == 1};
    readData(frame, entry, entry[15]);
    return {frame, entry[14], (marks & 0x0F) == 2, word, marks};
}

} // namespace

Bytes dataPacket(int channel, std::span<const Frame> frames)
{
    const bool fd = !frames.empty() && frames.front().isFd;
    const std::size_t size = entrySize(fd);
    Bytes packet{kDataMark, fd};
    packet.resize(kDataHeadSize + frames.size() * size + 1);
    writeNumber(packet, 4, 2, frames.size() * size);
    std::span<std::uint8_t> entry = std::span(packet).subspan(kDataHeadSize);
    for (const Frame& frame : frames) {
        writeNumber(entry, 0, 8, frame.timestamp);
        writeNumber(entry, 8, 4, frame.id);
        entry[12] = frame.bitRateSwitch;
        entry[13] = frame.isStatus << 7 | frame.extended << 6 | frame.remote << 5 | frame.isFd << 4;
        entry[14] = channel;
        entry[15] = frame.length;
        writeBytes(entry, kEntryHeadSize, size - kEntryHeadSize, frame.data);
        entry = entry.subspan(size);
    }
    packet.back() = checkByte(packet);
    return packet;
}

std::optional<std::vector<Transmission>> takeDataPacket(Bytes& received)
{
    if (received.size() < kDataHeadSize)
        return std::nullopt;
    const std::size_t end = kDataHeadSize + readNumber(received, 4, 2);
    if (received[0] == kDataMark && received.size() <= end)
        return std::nullopt;
    if (received[0] != kDataMark || checkByte(ByteView(received).first(end)) != received[end]) {
        received.clear();
        return std::nullopt;
    }

    std::vector<Transmission> frames;
    const std::size_t size = entrySize(received[1] == 1);
    for (std::size_t at = kDataHeadSize; at + size <= end; at += size)
        frames.push_back(decodeEntry(ByteView(received).subspan(at, size)));
    received.erase(received.begin(), received.begin() + end + 1);
    return frames;
}

Bytes configReply(std::uint8_t code, const Bytes& payload)
{
    Bytes packet{'O', 'v', 'i', 'x', 'I', code};
    packet.resize(8 + payload.size() + 1);
    writeNumber(packet, 6, 2, packet.size());
    writeBytes(packet, 8, payload.size(), payload);
    packet.back() = checkByte(packet);
    return packet;
}

bool isConfigRequest(ByteView datagram)
{
    return datagram.size() >= kMinRequestSize && std::ranges::equal(datagram.first(5), std::string_view("OvixO")) &&
           readNumber(datagram, 6, 2) == datagram.size() && checkByte(datagram) == 0;
}

} // namespace sim

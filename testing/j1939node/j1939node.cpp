#include "testing/j1939node/j1939node.h"

#include <algorithm>

namespace sim {

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kEveryone = 0xFF;
constexpr std::uint8_t kPacketFormat = 0xEB;
constexpr std::uint8_t kControlFormat = 0xEC;
constexpr std::uint8_t kRequestToSend = 16;
constexpr std::uint8_t kClearToSend = 17;
constexpr std::uint8_t kEndOfMessage = 19;
constexpr std::uint8_t kAnnounce = 32;
constexpr std::size_t kBytesPerPacket = 7;
constexpr std::size_t kKeptMessages = 100;

constexpr std::uint32_t kEngineControllerId = 0x0CF00400;
constexpr std::uint32_t kEngineTemperatureId = 0x18FEEE00;
constexpr std::uint32_t kActiveFaultsPgn = 0xFECA;

std::uint8_t byteOf(std::size_t value, int index)
{
    return static_cast<std::uint8_t>(value >> 8 * index);
}

std::uint32_t transportId(std::uint8_t format, std::uint8_t destination, std::uint8_t source)
{
    return 0x18000000 | format << 16 | destination << 8 | source;
}

std::uint16_t addressesOf(const Frame& frame)
{
    return static_cast<std::uint16_t>(frame.id);
}

} // namespace

std::vector<Frame> J1939Node::broadcastFrames(const Message& message)
{
    const std::size_t size = message.data.size();
    const std::size_t packets = (size + kBytesPerPacket - 1) / kBytesPerPacket;
    std::vector frames{Frame::classic(transportId(kControlFormat, kEveryone, message.source),
                                      {kAnnounce, byteOf(size, 0), byteOf(size, 1), byteOf(packets, 0), 0xFF,
                                       byteOf(message.pgn, 0), byteOf(message.pgn, 1), byteOf(message.pgn, 2)})};
    for (std::size_t offset = 0; offset < size; offset += kBytesPerPacket) {
        Bytes packet(1 + kBytesPerPacket, 0xFF);
        packet[0] = byteOf(frames.size(), 0);
        std::copy_n(message.data.begin() + offset, std::min(kBytesPerPacket, size - offset), packet.begin() + 1);
        frames.push_back(Frame::classic(transportId(kPacketFormat, kEveryone, message.source), packet));
    }
    return frames;
}

std::vector<J1939Node::Message> J1939Node::received() const
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

void J1939Node::onFrame(const Frame& frame)
{
    const std::uint8_t destination = byteOf(frame.id, 1);
    if (!frame.extended || frame.length < 8 || (destination != m_address && destination != kEveryone))
        return;
    const std::uint8_t format = byteOf(frame.id, 2);
    const std::uint8_t opening = destination == kEveryone ? kAnnounce : kRequestToSend;
    if (format == kPacketFormat) {
        onPacket(frame);
    } else if (format == kControlFormat && frame.data[0] == opening) {
        m_transfers[addressesOf(frame)] = {frame};
        answer(frame, {kClearToSend, frame.data[3], 1, 0xFF, 0xFF});
    }
}

void J1939Node::onPacket(const Frame& frame)
{
    const auto position = m_transfers.find(addressesOf(frame));
    if (position == m_transfers.end() || frame.data[0] != position->second.packets + 1)
        return;
    Transfer& transfer = position->second;
    transfer.data.insert(transfer.data.end(), frame.data.begin() + 1, frame.data.begin() + frame.length);
    const auto& announced = transfer.announcement.data;
    if (++transfer.packets < announced[3])
        return;

    transfer.data.resize(announced[1] | announced[2] << 8);
    const std::uint32_t pgn = announced[5] | announced[6] << 8 | announced[7] << 16;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_received.size() == kKeptMessages)
            m_received.erase(m_received.begin());
        m_received.push_back({pgn, byteOf(frame.id, 0), transfer.data});
    }
    answer(transfer.announcement, {kEndOfMessage, announced[1], announced[2], announced[3], 0xFF});
    m_transfers.erase(position);
}

// An answer ends with the parameter group of its request. A broadcast gets none.
void J1939Node::answer(const Frame& request, const Bytes& head)
{
    if (request.data[0] != kRequestToSend)
        return;
    Frame frame = request;
    frame.id = transportId(kControlFormat, byteOf(request.id, 0), m_address);
    frame.timestamp = 0;
    std::ranges::copy(head, frame.data.begin());
    send(frame);
}

void J1939Engine::onStart()
{
    every(100ms, [this, tick = 0u]() mutable {
        const unsigned eighthsOfRpm = 8 * (800 + 5 * (tick++ % 300));
        send(Frame::classic(kEngineControllerId | address(),
                            {0xF0, 0x7D, 0x96, byteOf(eighthsOfRpm, 0), byteOf(eighthsOfRpm, 1), 0xFF, 0xFF, 0xFF}));
    });
    every(1s, [this] {
        send(Frame::classic(kEngineTemperatureId | address(), {0x7D, 0x50, 0x20, 0x2E, 0xFF, 0xFF, 0xFF, 0xFF}));

        // The amber lamp and three faults: oil pressure low, coolant hot, battery low.
        const Bytes faults{0x04, 0xFF, 0x64, 0x00, 0x01, 0x02, 0x6E, 0x00, 0x00, 0x01, 0xA8, 0x00, 0x12, 0x05};
        auto delay = 0ms;
        for (const Frame& frame : broadcastFrames({kActiveFaultsPgn, address(), faults}))
            after(delay += 50ms, [this, frame] { send(frame); });
    });
}

} // namespace sim

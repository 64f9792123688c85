// The network adapters' CAN data packet: 0x55, layout, two zeros, length, entries, check byte.
#pragma once

#include "drivers/common/entry.h"

#include <functional>

namespace dorvex {

using namespace ovix;

/// The most that one receive brings.
inline constexpr std::size_t kReceiveSize = 2600;

constexpr std::size_t framesPerPacket(Layout layout)
{
    return layout == FdLayout ? 16 : 53;
}

Bytes framePacket(std::uint8_t channel, Layout layout, TransmitFrames frames);

/// Takes the entries of one receive, each with its channel. It may change the list.
using EntrySink = std::function<void(std::vector<ReceivedEntry>&)>;

/// Joins what one peer sends into packets. Anything wrong drops all that is buffered.
class PacketReader
{
public:
    explicit PacketReader(EntrySink sink) : m_sink(std::move(sink)) {}

    void read(ByteView received);

private:
    /// Returns the beginning of a packet that is still incomplete.
    ByteView readPackets(ByteView bytes);

    EntrySink m_sink;
    Bytes m_buffer; // an incomplete packet and one receive at most
    std::vector<ReceivedEntry> m_entries;
};

} // namespace dorvex

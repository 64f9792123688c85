// The network adapter's packets, for the simulator and for tests that send their own.
#pragma once

#include "testing/simulator/adapter.h"

namespace sim {

/// One data packet in the layout of its first frame.
Bytes dataPacket(int channel, std::span<const Frame> frames);
/// Removes the first data packet, once it is whole. Bytes that are no packet are all removed.
std::optional<std::vector<Transmission>> takeDataPacket(Bytes& received);

/// A reply of the configuration protocol. The payload starts at byte 8.
Bytes configReply(std::uint8_t code, const Bytes& payload);
bool isConfigRequest(ByteView datagram);

} // namespace sim

// The cable between the stand-in libusb and a simulated USB adapter, in one process or in two.
//
// An adapter listens on the local socket of its port. The host makes one connection for each wire and names the wire
// in its first packet. A packet is two length bytes and its content.
#pragma once

#include "testing/sockets/socket.h"

namespace sim::cable {

inline constexpr int kPortCount = 8;

enum Wire : std::uint8_t {
    Presence, // the adapter greets with its vendor and product identifiers; the connection ends when it is unplugged
    Commands, // pipes 0x01 and 0x81
    Transmit, // pipes 0x02 and 0x82
    Receive,  // pipe 0x83; the adapter greets with one packet, or hangs up when another host has claimed it
};

std::string portName(int port);
void appendPacket(Bytes& stream, ByteView packet);
bool sendPacket(const Socket& socket, ByteView packet);

class PacketReader
{
public:
    /// The next packet that has already arrived. It lasts until the next call.
    std::optional<ByteView> take();
    /// Waits for more bytes. False when the connection has ended.
    bool fill(const Socket& socket);
    /// Waits for the next packet.
    std::optional<ByteView> next(const Socket& socket);

private:
    Bytes m_buffer = Bytes(1 << 17);
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace sim::cable

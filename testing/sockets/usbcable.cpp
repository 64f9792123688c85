#include "testing/sockets/usbcable.h"

#include <cstring>

namespace sim::cable {

namespace {
constexpr std::size_t kLengthSize = 2;
}

std::string portName(int port)
{
    return "simulated-usb-port-" + std::to_string(port);
}

void appendPacket(Bytes& stream, ByteView packet)
{
    stream.push_back(packet.size() >> 8);
    stream.push_back(packet.size() & 0xFF);
    stream.insert(stream.end(), packet.begin(), packet.end());
}

bool sendPacket(const Socket& socket, ByteView packet)
{
    Bytes stream;
    appendPacket(stream, packet);
    return socket.send(stream);
}

std::optional<ByteView> PacketReader::take()
{
    const ByteView waiting = ByteView(m_buffer).subspan(m_begin, m_end - m_begin);
    if (waiting.size() < kLengthSize)
        return std::nullopt;
    const std::size_t length = waiting[0] << 8 | waiting[1];
    if (waiting.size() < kLengthSize + length)
        return std::nullopt;
    m_begin += kLengthSize + length;
    return waiting.subspan(kLengthSize, length);
}

bool PacketReader::fill(const Socket& socket)
{
    m_end -= m_begin;
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end);
    m_begin = 0;
    const std::size_t received = socket.receive(std::span(m_buffer).subspan(m_end));
    m_end += received;
    return received > 0;
}

std::optional<ByteView> PacketReader::next(const Socket& socket)
{
    std::optional<ByteView> packet = take();
    while (!packet && fill(socket))
        packet = take();
    return packet;
}

} // namespace sim::cable

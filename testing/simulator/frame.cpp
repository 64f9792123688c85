#include "testing/simulator/frame.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace sim {

namespace {

constexpr std::uint32_t kMaxStandardId = 0x7FF;

Frame dataFrame(std::uint32_t id, const Bytes& data, std::size_t capacity)
{
    if (data.size() > capacity)
        throw std::length_error("too many bytes for this kind of frame");
    Frame frame{.id = id, .extended = id > kMaxStandardId, .length = static_cast<std::uint8_t>(data.size())};
    std::ranges::copy(data, frame.data.begin());
    return frame;
}

} // namespace

Frame Frame::classic(std::uint32_t id, const Bytes& data)
{
    return dataFrame(id, data, 8);
}

Frame Frame::fd(std::uint32_t id, const Bytes& data)
{
    Frame frame = dataFrame(id, data, 64);
    frame.isFd = true;
    return frame;
}

Frame Frame::fdBrs(std::uint32_t id, const Bytes& data)
{
    Frame frame = fd(id, data);
    frame.bitRateSwitch = true;
    return frame;
}

Frame Frame::remoteRequest(std::uint32_t id, std::uint8_t length)
{
    Frame frame = classic(id, Bytes(length));
    frame.remote = true;
    return frame;
}

Frame Frame::status(const std::array<std::uint8_t, 8>& bytes)
{
    Frame frame = classic(0, {bytes.begin(), bytes.end()});
    frame.isStatus = true;
    return frame;
}

Frame Frame::asExtended() const
{
    Frame frame = *this;
    frame.extended = true;
    return frame;
}

Frame Frame::stampedAt(std::uint64_t microseconds) const
{
    Frame frame = *this;
    frame.timestamp = microseconds;
    return frame;
}

std::ostream& operator<<(std::ostream& stream, const Frame& frame)
{
    stream << std::hex << frame.id << (frame.extended ? " extended" : "") << (frame.remote ? " remote" : "")
           << (frame.isFd ? " FD" : "") << (frame.bitRateSwitch ? " BRS" : "") << (frame.isStatus ? " status" : "")
           << " [";
    for (const int byte : frame.bytes())
        stream << ' ' << byte;
    return stream << " ] at " << std::dec << frame.timestamp;
}

} // namespace sim

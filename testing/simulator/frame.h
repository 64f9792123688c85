#pragma once

#include "testing/sockets/socket.h"

#include <array>
#include <chrono>
#include <iosfwd>

namespace sim {

using Clock = std::chrono::steady_clock;

/// A frame on the bus, or a status entry of an adapter's CAN controller.
struct Frame {
    std::uint32_t id = 0; // 11 or 29 bits, without marks
    bool extended = false;
    bool remote = false;
    bool isFd = false;
    bool bitRateSwitch = false;
    bool isStatus = false;
    std::uint8_t length = 0;
    std::array<std::uint8_t, 64> data{};
    std::uint64_t timestamp = 0; // microseconds; the adapter stamps a frame that has none

    // An identifier above 0x7FF makes an extended frame.
    static Frame classic(std::uint32_t id, const Bytes& data = {});
    static Frame fd(std::uint32_t id, const Bytes& data = {});
    static Frame fdBrs(std::uint32_t id, const Bytes& data = {});
    static Frame remoteRequest(std::uint32_t id, std::uint8_t length = 0);
    static Frame status(const std::array<std::uint8_t, 8>& bytes);

    Frame asExtended() const;
    Frame stampedAt(std::uint64_t microseconds) const;
    Bytes bytes() const { return {data.begin(), data.begin() + length}; }

    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Frame& frame);

} // namespace sim

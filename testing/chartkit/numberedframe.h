#pragma once

// The traffic that measures the road to Grelda. Without Grelda's classes, so that the analyser's side can use it.

#include <array>
#include <chrono>
#include <cstdint>

namespace chartkit {

inline constexpr std::uint32_t kMessageId = 0x123;

/// Its two signals: the moment of sending, for a number tile, and the frame's number, for a plot tile. A curve
/// carries its values as float, which holds every number below 2^24 exactly.
inline constexpr char kDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Node
BO_ %1 Clock: 8 Node
 SG_ SentAt : 0|32@1+ (1,0) [0|4294967295] "us" Node
 SG_ Number : 32|32@1+ (1,0) [0|4294967295] "" Node
)";

/// The low 32 bits of a clock that all processes share; differences are taken modulo 2^32.
inline std::uint32_t microsecondsNow()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::microseconds(1));
}

/// Frame `number` of the traffic, sent now: both signals little-endian.
inline std::array<std::uint8_t, 8> numberedPayload(std::uint32_t number)
{
    const std::uint32_t sentAt = microsecondsNow();
    std::array<std::uint8_t, 8> bytes{};
    for (int byte = 0; byte < 4; ++byte) {
        bytes[byte] = static_cast<std::uint8_t>(sentAt >> (8 * byte));
        bytes[4 + byte] = static_cast<std::uint8_t>(number >> (8 * byte));
    }
    return bytes;
}

} // namespace chartkit

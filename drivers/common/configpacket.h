// The packet of the network adapters' configuration protocol: "Ovix", direction, command, length, payload, check byte.
#pragma once

#include "drivers/common/bytes.h"

namespace ovix::config {

inline constexpr std::uint16_t Port = 8800;
inline constexpr std::size_t PayloadStart = 8;

struct Command {
    std::uint8_t code;
    std::size_t requestSize;
    std::size_t replyPayloadSize; // the fixed part
};

inline constexpr Command Search{0x01, 16, 30};
inline constexpr Command ReadProperty{0x03, 16, 65};
inline constexpr Command WriteProperty{0x04, 80, 1};
inline constexpr Command ReadCan{0x05, 16, 13};
inline constexpr Command WriteCan{0x06, 32, 2};
inline constexpr Command ReadFilters{0x07, 16, 3};
inline constexpr Command WriteFilters{0x08, 800, 1};
inline constexpr Command ReadIp{0x09, 16, 139};
inline constexpr Command WriteIp{0x0A, 256, 1};
inline constexpr Command ReadWifi{0x0B, 16, 246};
inline constexpr Command WriteWifi{0x0C, 256, 1};
inline constexpr Command RestoreDefaults{0x0D, 16, 0};
inline constexpr Command Restart{0xA0, 16, 0};

Bytes request(const Command& command, ByteView payload = {});
Bytes restartRequest();

struct Reply {
    enum Verdict { Unrelated, Corrupt, Valid };

    Verdict verdict = Unrelated;
    ByteView packet; // from the magic to the end of the payload
};

/// Judges a datagram as the reply to a command.
Reply readReply(ByteView datagram, const Command& command);

} // namespace ovix::config

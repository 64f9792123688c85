// The packet of the network adapters' configuration protocol: "Ovix", direction, command, length, payload, check byte.
#pragma once

#include "drivers/common/bytes.h"

namespace ovix::config {

inline constexpr std::uint16_t kPort = 8800;
inline constexpr std::size_t kPayloadStart = 8;

struct Command {
    std::uint8_t code;
    std::size_t requestSize;
    std::size_t replyPayloadSize; // the fixed part
};

inline constexpr Command kSearch{0x01, 16, 30};
inline constexpr Command kReadProperty{0x03, 16, 65};
inline constexpr Command kWriteProperty{0x04, 80, 1};
inline constexpr Command kReadCan{0x05, 16, 13};
inline constexpr Command kWriteCan{0x06, 32, 2};
inline constexpr Command kReadFilters{0x07, 16, 3};
inline constexpr Command kWriteFilters{0x08, 800, 1};
inline constexpr Command kReadIp{0x09, 16, 139};
inline constexpr Command kWriteIp{0x0A, 256, 1};
inline constexpr Command kReadWifi{0x0B, 16, 246};
inline constexpr Command kWriteWifi{0x0C, 256, 1};
inline constexpr Command kRestoreDefaults{0x0D, 16, 0};
inline constexpr Command kRestart{0xA0, 16, 0};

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

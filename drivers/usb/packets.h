// The USB adapter's command and frame packets.
#pragma once

#include "drivers/common/entry.h"

#include <optional>

namespace fellick {

using namespace ovix;

inline constexpr std::size_t kMaxPacketSize = 512;
inline constexpr std::size_t kReplySize = 51;
inline constexpr std::size_t kVerdictByte = 2;
inline constexpr std::uint8_t kAccepted = 0x30;
inline constexpr std::uint8_t kRefused = 0xB0;

Bytes deviceInfoCommand();
void readDeviceInfo(ByteView reply, Ovix_DeviceInfo& info);

/// The channel's settings, then one command for each standard and each extended filter.
std::vector<Bytes> configurationCommands(std::uint8_t channel, const Ovix_CANFD_InitConfig& config);
Bytes startCommand(std::uint8_t channel);
Bytes stopCommand(std::uint8_t channel);
/// Nothing for a code that the adapter does not have.
std::optional<Bytes> valueCommand(const std::uint8_t* code, const std::uint8_t* data);

constexpr std::size_t framesPerPacket(Layout layout)
{
    return layout == FdLayout ? 6 : 20;
}

Bytes framePacket(std::uint8_t channel, Layout layout, TransmitFrames frames);
bool acknowledges(ByteView acknowledgement, std::size_t frameCount);
/// Appends the packet's entries, each with its channel. A packet whose length contradicts its count has none.
void readFramePacket(ByteView packet, std::vector<ReceivedEntry>& entries);

} // namespace fellick

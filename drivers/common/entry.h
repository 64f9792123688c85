// What the frame entries of the USB and the network packets have in common.
#pragma once

#include "drivers/common/bytes.h"
#include "drivers/include/ovix.h"

#include <algorithm>

namespace ovix {

using ReceivedEntry = Ovix_CANFD_Receive_Data;
using TransmitFrames = std::span<const Ovix_CANFD_Transmit_Data>;

enum Layout : std::uint8_t { ClassicLayout = 0, FdLayout = 1 };

inline constexpr std::size_t kEntryHeadSize = 16;
inline constexpr std::uint8_t kStatusSize = 8;

constexpr std::size_t dataSize(Layout layout)
{
    return layout == FdLayout ? FdDataSize : ClassicDataSize;
}

constexpr std::size_t entrySize(Layout layout)
{
    return kEntryHeadSize + dataSize(layout);
}

/// The first frame decides for all.
inline Layout layoutOf(TransmitFrames frames)
{
    return !frames.empty() && (frames.front().flags & KindMask) != KindClassic ? FdLayout : ClassicLayout;
}

inline bool fitLayout(TransmitFrames frames, Layout layout)
{
    return std::ranges::all_of(frames, [&](const auto& frame) { return frame.length <= dataSize(layout); });
}

/// Reads the time stamp and the data; the length is cut to what the entry holds.
inline ReceivedEntry readEntry(ByteView entry, bool isStatus, std::uint8_t length)
{
    ReceivedEntry result{};
    result.timestamp = readBig<std::uint64_t>(entry, 0);
    result.error = isStatus;
    result.length = isStatus ? kStatusSize : std::min<std::size_t>(length, entry.size() - kEntryHeadSize);
    readField(result.data, entry, kEntryHeadSize, result.length);
    return result;
}

} // namespace ovix

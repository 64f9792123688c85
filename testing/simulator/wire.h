// What the simulated adapters' packet formats have in common.
#pragma once

#include "testing/simulator/frame.h"

#include <algorithm>

namespace sim::wire {

inline constexpr std::size_t kEntryHeadSize = 16;
inline constexpr std::uint32_t kRemoteBit = 1u << 29;
inline constexpr std::uint32_t kExtendedBit = 1u << 30;

constexpr std::size_t entrySize(bool fdLayout)
{
    return kEntryHeadSize + (fdLayout ? 64 : 8);
}

inline std::uint32_t readNumber(ByteView bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(at, size))
        value = value << 8 | byte;
    return value;
}

inline void writeNumber(std::span<std::uint8_t> bytes, std::size_t at, std::size_t size, std::uint64_t value)
{
    for (std::size_t i = size; i-- > 0; value >>= 8)
        bytes[at + i] = value & 0xFF;
}

template <typename Range>
void writeBytes(std::span<std::uint8_t> bytes, std::size_t at, std::size_t capacity, const Range& source)
{
    std::copy_n(std::begin(source), std::min(std::size(source), capacity), bytes.begin() + at);
}

inline std::uint8_t checkByte(ByteView bytes)
{
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum ^= byte;
    return sum;
}

inline void readData(Frame& frame, ByteView entry, std::uint8_t length)
{
    frame.length = std::min<std::size_t>(length, entry.size() - kEntryHeadSize);
    std::copy_n(entry.begin() + kEntryHeadSize, frame.length, frame.data.begin());
}

/// The leading frames that fit one packet: all of one layout.
inline std::span<const Frame> nextPacket(std::span<const Frame> frames, std::size_t maxClassic, std::size_t maxFd)
{
    const bool fd = frames.front().isFd;
    frames = frames.first(std::min(frames.size(), fd ? maxFd : maxClassic));
    return {frames.begin(), std::ranges::find(frames, !fd, &Frame::isFd)};
}

} // namespace sim::wire

// The adapters' numbers are big-endian.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace ovix {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteRoom = std::span<std::uint8_t>;

template <typename Number>
Number readBig(ByteView bytes, std::size_t at)
{
    Number value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        value = static_cast<Number>(value << 8 | bytes[at + i]);
    return value;
}

template <typename Number>
void writeBig(ByteRoom bytes, std::size_t at, Number value)
{
    for (std::size_t i = sizeof(Number); i-- > 0; value >>= 8)
        bytes[at + i] = static_cast<std::uint8_t>(value);
}

/// Copies `size` bytes from position `at` to the start of a record's field.
template <typename Field>
void readField(Field& field, ByteView bytes, std::size_t at, std::size_t size = sizeof(Field))
{
    std::memcpy(&field, bytes.subspan(at, size).data(), size);
}

inline void writeField(ByteRoom bytes, std::size_t at, const void* field, std::size_t size)
{
    std::memcpy(bytes.subspan(at, size).data(), field, size);
}

/// The check byte of both network protocols.
inline std::uint8_t xorOf(ByteView bytes)
{
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum ^= byte;
    return sum;
}

} // namespace ovix

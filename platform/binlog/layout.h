#pragma once

#include "platform/binlog/records.h"

#include <algorithm>
#include <concepts>
#include <span>

/// The order and widths of the fields on disk. Each layout() serves an Encoder and a Decoder alike.
namespace binlog {

struct ContainerHeader {
    static constexpr std::uint32_t kType = 10;
    static constexpr std::uint32_t kSize = 32; ///< With the base header.
    static constexpr std::uint16_t kStored = 0;
    static constexpr std::uint16_t kZlib = 2;

    std::uint16_t method = kStored;
    std::uint32_t uncompressedSize = 0;
};

/// The fixed part of an AppText behind its header.
struct TextPrefix {
    std::uint32_t source = 0;
    std::uint32_t length = 0;
};

/// Bytes that are written as 0 and ignored when read.
struct Gap {
    std::size_t size;
};

/// The format pads by the remainder, not up to the next multiple of 4.
constexpr std::uint32_t paddingAfter(std::uint32_t objectSize)
{
    return objectSize % 4;
}

/// Puts little-endian fields into zeroed memory that is large enough.
class Encoder
{
public:
    explicit Encoder(std::uint8_t* out) : m_out(out) {}

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (put(fields), ...);
    }

private:
    void put(std::unsigned_integral auto value)
    {
        for (std::size_t i = 0; i < sizeof value; ++i)
            *m_out++ = static_cast<std::uint8_t>(std::uint64_t{value} >> 8 * i);
    }
    template <std::size_t N>
    void put(const std::array<std::uint8_t, N>& bytes)
    {
        m_out = std::copy(bytes.begin(), bytes.end(), m_out);
    }
    void put(std::string_view text) { m_out = std::copy(text.begin(), text.end(), m_out); }
    void put(Gap gap) { m_out += gap.size; }

    std::uint8_t* m_out;
};

/// Takes little-endian fields from memory. Those behind its end become 0.
class Decoder
{
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (get(fields), ...);
    }

private:
    std::span<const std::uint8_t> take(std::size_t size)
    {
        const auto taken = m_rest.first(std::min(size, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }
    template <std::unsigned_integral T>
    void get(T& value)
    {
        std::uint64_t sum = 0;
        const auto bytes = take(sizeof value);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            sum |= std::uint64_t{bytes[i]} << 8 * i;
        value = static_cast<T>(sum);
    }
    template <std::size_t N>
    void get(std::array<std::uint8_t, N>& value)
    {
        value = {};
        std::ranges::copy(take(N), value.begin());
    }
    void get(Gap gap) { take(gap.size); }

    std::span<const std::uint8_t> m_rest;
};

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

void layout(auto& io, Is<ObjectHeaderBase> auto& base)
{
    io(base.signature, base.headerSize, base.headerVersion, base.objectSize, base.objectType);
}

void layout(auto& io, Is<ObjectHeader> auto& header)
{
    io(header.flags, header.clientIndex, header.objectVersion, header.timeStamp);
}

void layout(auto& io, Is<ContainerHeader> auto& container)
{
    io(container.method, Gap{6}, container.uncompressedSize, Gap{4});
}

void layout(auto& io, Is<CanMessage> auto& message)
{
    io(message.channel, message.flags, message.dlc, message.id, message.data);
}

void layout(auto& io, Is<CanMessage2> auto& message)
{
    io(message.channel, message.flags, message.dlc, message.id, message.data, message.frameLength, message.bitCount,
       Gap{3});
}

void layout(auto& io, Is<CanFdMessage> auto& message)
{
    io(message.channel, message.flags, message.dlc, message.id, message.frameLength, message.arbitrationBitCount,
       message.fdFlags, message.validDataBytes, Gap{5}, message.data);
}

void layout(auto& io, Is<CanFdMessage64> auto& message)
{
    io(message.channel, message.dlc, message.validDataBytes, Gap{1}, message.id, Gap{4}, message.flags, Gap{18},
       message.direction, Gap{5}, message.data);
}

void layout(auto& io, Is<TextPrefix> auto& prefix)
{
    io(prefix.source, Gap{4}, prefix.length, Gap{4});
}

void layout(auto& io, Is<SystemTime> auto& time)
{
    io(time.year, time.month, time.dayOfWeek, time.day, time.hour, time.minute, time.second, time.milliseconds);
}

void layout(auto& io, Is<FileStatistics> auto& file)
{
    io(file.signature, file.headerSize, file.application.id, file.application.major, file.application.minor,
       file.application.build, file.libraryVersion, file.fileSize, file.uncompressedSize, file.objectCount, Gap{4});
    layout(io, file.startTime);
    layout(io, file.endTime);
}

} // namespace binlog

#pragma once

#include "drivers/include/ovix.h"

#include <QMetaType>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

/// Settings and send panels number the frame kinds 0, 1 and 2.
constexpr ovix::FrameKind kindOfProtocolIndex(int index)
{
    return index == 0 ? ovix::KindClassic : index == 1 ? ovix::KindFd : ovix::KindFdBrs;
}

constexpr int protocolIndexOf(ovix::FrameKind kind)
{
    return kind == ovix::KindClassic ? 0 : kind == ovix::KindFd ? 1 : 2;
}

/// The host's wall-clock time at which a frame was handled.
struct ReceiveTime {
    /// `seconds` of a replayed frame whose device time stamp holds signed milliseconds since 1970.
    static constexpr std::int64_t kStampIsTime = 1001;
    /// `seconds` of a replayed frame that has no time.
    static constexpr std::int64_t kNoTime = 1002;

    std::int64_t seconds = 0;
    std::uint16_t milliseconds = 0;

    static ReceiveTime now();
    static constexpr ReceiveTime fromEpochMilliseconds(std::int64_t value)
    {
        // Replayed frames are dated before 1970.
        const std::int64_t milliseconds = (value % 1000 + 1000) % 1000;
        return {(value - milliseconds) / 1000, static_cast<std::uint16_t>(milliseconds)};
    }
    constexpr std::int64_t epochMilliseconds() const { return seconds * 1000 + milliseconds; }

    /// The local time of day, such as "09:05:03.007".
    QString clockText() const;

    bool operator==(const ReceiveTime&) const = default;
};

/// One frame as it is received, sent, replayed, shown and recorded. Data bytes beyond `length` are zero.
struct Ovix_CANFD_Data {
    static constexpr std::size_t kMaxLength = ovix::FdDataSize;

    std::uint32_t idWord = 0;
    std::uint8_t length = 0;
    std::uint8_t errorMarker = 0;
    std::uint8_t channel = 0;
    std::uint8_t flags = 0;
    std::array<std::uint8_t, kMaxLength> data{};
    std::uint64_t timeStamp = 0; ///< The adapter's clock, in microseconds.
    std::uint32_t index = 0;     ///< Running number among the frames that the channel received.
    ReceiveTime receiveTime;

    /// Copies everything but the channel, which the drivers leave unset.
    static Ovix_CANFD_Data fromReceived(const Ovix_CANFD_Receive_Data& record);
    /// Copies identifier word, channel, flags and data.
    static Ovix_CANFD_Data fromTransmitted(const Ovix_CANFD_Transmit_Data& record);

    std::uint32_t id() const { return idWord & ovix::IdMask; }
    bool isRemote() const { return idWord & ovix::RemoteBit; }
    bool isExtended() const { return idWord & ovix::ExtendedBit; }
    /// An error frame carries the controller's status (controllerstatus.h) and neither identifier nor flags.
    bool isError() const { return errorMarker != 0; }
    bool isSent() const { return flags & ovix::SentFlag; }
    ovix::FrameKind kind() const { return static_cast<ovix::FrameKind>(flags & ovix::KindMask); }

    std::span<const std::uint8_t> bytes() const { return {data.data(), std::min<std::size_t>(length, kMaxLength)}; }

    /// Sets data and length, keeping at most 64 bytes.
    void setBytes(std::span<const std::uint8_t> source)
    {
        length = static_cast<std::uint8_t>(std::min(source.size(), kMaxLength));
        std::fill(std::copy_n(source.begin(), length, data.begin()), data.end(), 0);
    }

    bool operator==(const Ovix_CANFD_Data&) const = default;
};

Q_DECLARE_METATYPE(Ovix_CANFD_Data)

using FrameSpan = std::span<const Ovix_CANFD_Data>;

/// The nominal number of bits that a frame takes on the bus.
constexpr std::uint32_t busBits(std::uint32_t idWord, std::uint32_t length)
{
    constexpr std::uint32_t kStandardOverhead = 57;
    constexpr std::uint32_t kExtendedOverhead = 75;
    return 8 * length + (idWord & ovix::ExtendedBit ? kExtendedOverhead : kStandardOverhead);
}

/// The stamp in microseconds, for a time axis. A frame replayed with a time gives that time, past midnight too.
std::uint64_t microsecondsOf(const Ovix_CANFD_Data& frame);

/// The milliseconds from one frame to the next of its identifier, each read on the clock that the frame carries.
/// Negative when that clock went back; 0 between a live frame and one that carries the time of its log.
double millisecondsBetween(const Ovix_CANFD_Data& earlier, const Ovix_CANFD_Data& later);

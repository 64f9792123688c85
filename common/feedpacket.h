#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>

// The chart feed, the TCP stream on which Tarvel hands received frames to Grelda.
// A packet is a header, one record and a check byte. Numbers are big-endian, except the time stamp.
namespace feed {

constexpr uint16_t kDefaultPort = 8880;
// Tells Grelda the port; it lies in the program directory.
constexpr char kPortFileName[] = "RT_Port.ini";
constexpr char kPortKey[] = "Port";

constexpr uint8_t kSyncByte = 0x55;
constexpr uint8_t kKindCan = 0;
constexpr uint8_t kKindCanFd = 1;

constexpr size_t kKindOffset = 1;
constexpr size_t kRecordSizeOffset = 4;
constexpr size_t kHeaderSize = 6;

// Offsets within the record.
constexpr size_t kTimeStampOffset = 0;
constexpr size_t kIdWordOffset = 8;
constexpr size_t kBitRateSwitchOffset = 12;
constexpr size_t kFlagsOffset = 13;
constexpr size_t kChannelOffset = 14;
constexpr size_t kLengthOffset = 15;
constexpr size_t kDataOffset = 16;

constexpr size_t kCanRecordSize = kDataOffset + 8;
constexpr size_t kCanFdRecordSize = kDataOffset + 64;
constexpr size_t kMaxPacketSize = kHeaderSize + kCanFdRecordSize + 1;

constexpr uint8_t kExtendedFlag = 0x40;
constexpr uint8_t kRemoteFlag = 0x20;
constexpr uint8_t kCanFdFlag = 0x10;

struct Record {
    uint64_t timeStamp = 0; // microseconds
    uint32_t idWord = 0;    // the identifier, bit 29 remote, bit 30 extended
    bool canFd = false;
    bool bitRateSwitch = false;
    uint8_t channel = 0;
    uint8_t length = 0;
    std::span<const uint8_t> data;
};

inline uint8_t checksumXor(std::span<const uint8_t> bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), uint8_t{0}, std::bit_xor<uint8_t>());
}

// Writes the record's packet and returns its size.
inline size_t encode(const Record& record, std::array<uint8_t, kMaxPacketSize>& packet)
{
    const size_t recordSize = record.canFd ? kCanFdRecordSize : kCanRecordSize;
    packet.fill(0);
    packet[0] = kSyncByte;
    packet[kKindOffset] = record.canFd ? kKindCanFd : kKindCan;
    packet[kRecordSizeOffset + 1] = static_cast<uint8_t>(recordSize);

    uint8_t* const fields = packet.data() + kHeaderSize;
    for (size_t i = 0; i < 8; ++i)
        fields[kTimeStampOffset + i] = static_cast<uint8_t>(record.timeStamp >> (8 * i));
    for (size_t i = 0; i < 4; ++i)
        fields[kIdWordOffset + i] = static_cast<uint8_t>(record.idWord >> (24 - 8 * i));
    fields[kBitRateSwitchOffset] = record.canFd && record.bitRateSwitch;
    // The top byte of the identifier word holds the extended and remote bits in the places of their flags.
    fields[kFlagsOffset] = (fields[kIdWordOffset] & (kExtendedFlag | kRemoteFlag)) | (record.canFd ? kCanFdFlag : 0);
    fields[kChannelOffset] = record.channel;
    fields[kLengthOffset] = record.length;
    const size_t dataSize = std::min({size_t{record.length}, record.data.size(), recordSize - kDataOffset});
    std::copy_n(record.data.begin(), dataSize, fields + kDataOffset);

    fields[recordSize] = checksumXor({packet.data(), kHeaderSize + recordSize});
    return kHeaderSize + recordSize + 1;
}

} // namespace feed

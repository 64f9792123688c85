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

constexpr uint16_t defaultPort = 8880;
// Tells Grelda the port; it lies in the program directory.
constexpr char portFileName[] = "RT_Port.ini";
constexpr char portKey[] = "Port";

constexpr uint8_t syncByte = 0x55;
constexpr uint8_t kindCan = 0;
constexpr uint8_t kindCanFd = 1;

constexpr size_t kindOffset = 1;
constexpr size_t recordSizeOffset = 4;
constexpr size_t headerSize = 6;

// Offsets within the record.
constexpr size_t timeStampOffset = 0;
constexpr size_t idWordOffset = 8;
constexpr size_t bitRateSwitchOffset = 12;
constexpr size_t flagsOffset = 13;
constexpr size_t channelOffset = 14;
constexpr size_t lengthOffset = 15;
constexpr size_t dataOffset = 16;

constexpr size_t canRecordSize = dataOffset + 8;
constexpr size_t canFdRecordSize = dataOffset + 64;
constexpr size_t maxPacketSize = headerSize + canFdRecordSize + 1;

constexpr uint8_t extendedFlag = 0x40;
constexpr uint8_t remoteFlag = 0x20;
constexpr uint8_t canFdFlag = 0x10;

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
inline size_t encode(const Record& record, std::array<uint8_t, maxPacketSize>& packet)
{
    const size_t recordSize = record.canFd ? canFdRecordSize : canRecordSize;
    packet.fill(0);
    packet[0] = syncByte;
    packet[kindOffset] = record.canFd ? kindCanFd : kindCan;
    packet[recordSizeOffset + 1] = static_cast<uint8_t>(recordSize);

    uint8_t* const fields = packet.data() + headerSize;
    for (size_t i = 0; i < 8; ++i)
        fields[timeStampOffset + i] = static_cast<uint8_t>(record.timeStamp >> (8 * i));
    for (size_t i = 0; i < 4; ++i)
        fields[idWordOffset + i] = static_cast<uint8_t>(record.idWord >> (24 - 8 * i));
    fields[bitRateSwitchOffset] = record.canFd && record.bitRateSwitch;
    // The top byte of the identifier word holds the extended and remote bits in the places of their flags.
    fields[flagsOffset] = (fields[idWordOffset] & (extendedFlag | remoteFlag)) | (record.canFd ? canFdFlag : 0);
    fields[channelOffset] = record.channel;
    fields[lengthOffset] = record.length;
    const size_t dataSize = std::min({size_t{record.length}, record.data.size(), recordSize - dataOffset});
    std::copy_n(record.data.begin(), dataSize, fields + dataOffset);

    fields[recordSize] = checksumXor({packet.data(), headerSize + recordSize});
    return headerSize + recordSize + 1;
}

} // namespace feed

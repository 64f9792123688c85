#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The records of a BLF file. `Size` is a record's size on disk; the layout in memory is of no account.
namespace binlog {

constexpr std::uint32_t kObjectSignature = 0x4A424F4C; // "LOBJ"
constexpr std::uint32_t kTimeInNanoseconds = 2;
/// Marks an extended identifier in the `id` of a message.
constexpr std::uint32_t kExtendedId = 0x80000000;

struct ObjectHeaderBase {
    static constexpr std::uint16_t kSize = 16;

    std::uint32_t signature = kObjectSignature;
    std::uint16_t headerSize = 0;
    std::uint16_t headerVersion = 1;
    std::uint32_t objectSize = 0;
    std::uint32_t objectType = 0;
};

/// What follows the base header in every object but a container. The library fills in the base header by itself.
struct ObjectHeader {
    static constexpr std::uint16_t kSize = 32;

    std::uint32_t flags = kTimeInNanoseconds;
    std::uint16_t clientIndex = 0;
    std::uint16_t objectVersion = 0;
    std::uint64_t timeStamp = 0;
};

struct CanMessage {
    static constexpr std::uint32_t kType = 1;
    static constexpr std::uint32_t kSize = 48;
    static constexpr std::uint8_t kTransmitted = 0x01;
    static constexpr std::uint8_t kRemote = 0x80;

    ObjectHeader header;
    std::uint16_t channel = 0;
    std::uint8_t flags = 0;
    std::uint8_t dlc = 0;
    std::uint32_t id = 0;
    std::array<std::uint8_t, 8> data{};
};

/// The CAN message of other writers; this library reads it but does not write it.
struct CanMessage2 {
    static constexpr std::uint32_t kType = 86;
    static constexpr std::uint32_t kSize = 56;

    ObjectHeader header;
    std::uint16_t channel = 0;
    std::uint8_t flags = 0; ///< As in a CanMessage.
    std::uint8_t dlc = 0;
    std::uint32_t id = 0;
    std::array<std::uint8_t, 8> data{};
    std::uint32_t frameLength = 0; ///< Nanoseconds on the bus.
    std::uint8_t bitCount = 0;
};

/// The CAN FD message of other writers, which may also carry a classic frame; read but not written.
struct CanFdMessage {
    static constexpr std::uint32_t kType = 100;
    static constexpr std::uint32_t kSize = 116;
    static constexpr std::uint8_t kFdFrame = 0x01;
    static constexpr std::uint8_t kBitRateSwitch = 0x02;
    static constexpr std::uint8_t kErrorStateIndicator = 0x04;

    ObjectHeader header;
    std::uint16_t channel = 0;
    std::uint8_t flags = 0; ///< As in a CanMessage.
    std::uint8_t dlc = 0;
    std::uint32_t id = 0;
    std::uint32_t frameLength = 0;
    std::uint8_t arbitrationBitCount = 0;
    std::uint8_t fdFlags = 0;
    std::uint8_t validDataBytes = 0;
    std::array<std::uint8_t, 64> data{};
};

/// Its trigger times, channel and flags are always 0.
struct AppTrigger {
    static constexpr std::uint32_t kType = 5;
    static constexpr std::uint32_t kSize = 56;

    ObjectHeader header;
};

struct AppText {
    static constexpr std::uint32_t kType = 65;
    static constexpr std::uint32_t kSize = 48; ///< Without the text.

    ObjectHeader header;
    std::uint32_t source = 0;
    std::string_view text;
};

/// Its transmit count, bit timings, time offsets, bit count and CRC are always 0.
struct CanFdMessage64 {
    static constexpr std::uint32_t kType = 101;
    static constexpr std::uint32_t kSize = 136;
    static constexpr std::uint32_t kRemote = 0x0010; ///< Of a classic frame.
    static constexpr std::uint32_t kFdFrame = 0x1000;
    static constexpr std::uint32_t kBitRateSwitch = 0x2000;

    ObjectHeader header;
    std::uint8_t channel = 0;
    std::uint8_t dlc = 0;
    std::uint8_t validDataBytes = 0;
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::uint8_t direction = 0; ///< 1 transmitted.
    std::array<std::uint8_t, 64> data{};
};

/// A local date and time.
struct SystemTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;     ///< 1 to 12.
    std::uint16_t dayOfWeek = 0; ///< 0 is Sunday.
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;

    bool operator==(const SystemTime&) const = default;
};

struct Application {
    std::uint8_t id = 0;
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t build = 0;
};

/// The file header. Sizes, count and end time are final only in a file that was closed.
struct FileStatistics {
    static constexpr std::uint32_t kSignature = 0x47474F4C; // "LOGG"
    static constexpr std::uint32_t kSize = 144;

    std::uint32_t signature = kSignature;
    std::uint32_t headerSize = kSize;
    Application application;
    std::array<std::uint8_t, 4> libraryVersion{1, 0, 0, 0};
    std::uint64_t fileSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t objectCount = 0;
    SystemTime startTime;
    SystemTime endTime;
};

} // namespace binlog

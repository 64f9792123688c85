#pragma once

#include "drivers/include/ovix.h"

#include <array>
#include <cstdint>

/// One received frame on its way from the chart feed to the tiles. Copied by value.
struct CANFD_Frame {
    static constexpr uint32_t kIdMask = 0x1FFFFFFF;
    static constexpr uint8_t kMaxLength = 64;

    /// The identifier, with ovix::ExtendedBit for an extended frame, as DbcDatabase::findMessage() takes it.
    uint32_t id = 0;
    uint8_t length = 0;
    uint8_t channel = 0;
    uint8_t flags = 0;
    uint64_t timeStamp = 0; ///< microseconds
    std::array<uint8_t, kMaxLength> data{};

    uint32_t messageId() const { return id & kIdMask; }
    bool isExtended() const { return id & ovix::ExtendedBit; }
    /// Flag bit 6 without bit 7 marks a frame that the analyser sent itself.
    bool isOwnTransmission() const { return flags >> 6 == 1; }
};

#pragma once

#include "testing/simulator/frame.h"

namespace sim {

/// One frame of the offline send list.
struct OfflineFrame {
    Frame frame;
    int channel = 0;
    std::uint32_t interval = 0; // 0.1 ms
    int times = 0;

    bool operator==(const OfflineFrame&) const = default;
};

struct OfflineChannel {
    std::uint8_t protocol = 0; // 0 CAN, 1 CAN FD
    std::uint8_t fdStandard = 0;
    std::uint8_t bitRateSwitch = 0;
    std::uint32_t arbitrationTiming = 0x00070A02;
    std::uint32_t dataTiming = 0x00010930;

    bool operator==(const OfflineChannel&) const = default;
};

/// What a USB adapter keeps for its offline mode, through commands 0x20 to 0x26. The list is stored, not sent.
struct OfflineStore {
    std::vector<OfflineChannel> channels;
    std::vector<OfflineFrame> frames;
    bool offlineMode = false;
    std::uint8_t sendType = 0;
    bool relayMode = false;

    static bool serves(std::uint8_t code);
    static Bytes refusal(std::uint8_t code, std::uint8_t reason);
    Bytes answer(Bytes request);

    bool operator==(const OfflineStore&) const = default;
};

} // namespace sim

#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

// All timing quantities are register field values: one less than the counts they stand for.

struct TimingParam {
    double bitRateKbps = 0;
    std::uint32_t clockMHz = 0;
    std::uint8_t tolerancePercent = 1;
    std::uint8_t sjw = 0;
};

/// The limits and the register layout of one bus phase of the LPC546xx controller.
struct BusPhase {
    int maxTseg1;
    int maxTseg2;
    int maxPrescaler;
    int sjwCount;
    int tseg2Shift;
    int sjwShift;
};

inline constexpr BusPhase kArbitrationPhase{255, 127, 511, 128, 0, 25};
inline constexpr BusPhase kDataPhase{15, 15, 31, 16, 4, 0};

struct TimingResult {
    std::uint32_t word;
    int tseg1;
    int tseg2;
    int prescaler;
    double samplePoint; ///< percent
    double bitRate;     ///< bit/s
    double error;       ///< relative, positive when the rate is too high
    bool preferred;     ///< the exact rate at the sample point recommended for it
};

using TimingResults = std::vector<TimingResult>;

/// Tries every setting of the phase and delivers those within the tolerance in batches: the preferred ones as they
/// are found, then all others. Both groups are in the order of TSEG1, TSEG2, prescaler.
void searchTimings(const BusPhase& phase, const TimingParam& param, const std::stop_token& stop,
                   const std::function<void(TimingResults)>& deliver);

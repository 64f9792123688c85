// Numbered traffic that examples/vehicle.dbc decodes: a gap shows in a log, and the number shows on the screen.
#pragma once

#include "testing/simulator/frame.h"

#include <QString>

namespace testkit {

/// The message "Distance", with that many kilometres as "Odometer". The number is at most 21 million.
sim::Frame odometerFrame(std::uint64_t number);
/// The number in the data of such a frame.
std::uint64_t odometerNumber(const void* data);

struct LogTally {
    std::uint64_t frames = 0;
    std::uint64_t odometerFrames = 0;
    /// How many of these came before the first that broke the sequence 0, 1, 2…
    std::uint64_t inSequence = 0;
};

LogTally tallyRecording(const QString& file);

} // namespace testkit

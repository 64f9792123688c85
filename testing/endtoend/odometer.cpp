#include "testing/endtoend/odometer.h"

#include "tarvelon/logs/logreader.h"

#include <QtEndian>

namespace testkit {
namespace {

constexpr std::uint32_t kDistanceId = 0x18FF1017;
constexpr std::uint64_t kStepsPerKilometre = 200;

} // namespace

sim::Frame odometerFrame(std::uint64_t number)
{
    sim::Frame frame = sim::Frame::classic(kDistanceId, sim::Bytes(8));
    qToLittleEndian(static_cast<quint32>(number * kStepsPerKilometre), frame.data.data());
    return frame;
}

std::uint64_t odometerNumber(const void* data)
{
    return qFromLittleEndian<quint32>(data) / kStepsPerKilometre;
}

LogTally tallyRecording(const QString& file)
{
    LogTally tally;
    const auto reader = LogReader::create(file);
    if (reader->open() != OpenStatus::Opened)
        return tally;
    for (LogEntry entry; reader->next(entry) == ReadStatus::Frame; ++tally.frames) {
        if (entry.frame.id() != kDistanceId)
            continue;
        if (tally.inSequence == tally.odometerFrames && odometerNumber(entry.frame.data.data()) == tally.inSequence)
            ++tally.inSequence;
        ++tally.odometerFrames;
    }
    return tally;
}

} // namespace testkit

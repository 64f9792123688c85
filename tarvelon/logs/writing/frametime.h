#pragma once

#include "tarvelon/logs/logwriter.h"

#include <QDateTime>

/// When a frame was received, or the time that it was replayed with, in milliseconds since 1970. Nothing for a frame
/// replayed from device stamps.
std::optional<std::int64_t> wallClockOf(const Ovix_CANFD_Data& frame);

/// The start that an ASC or BLF log states when this frame is its first; nothing for a frame that tells no time.
std::optional<QDateTime> logStartOf(const Ovix_CANFD_Data& first);

/// The running time of an ASC or BLF log, which never decreases.
class ElapsedClock
{
public:
    explicit ElapsedClock(LogDialect dialect) : m_dialect(dialect) {}

    /// The milliseconds from the first frame to this one.
    std::uint64_t advance(const Ovix_CANFD_Data& frame);

private:
    /// A display buffer can hold live and replayed frames, whose times cannot be compared.
    enum class Origin { None, Live, ReplayedTime, ReplayedStamp };

    LogDialect m_dialect;
    Origin m_origin = Origin::None;
    std::int64_t m_reference = 0;
    std::uint64_t m_elapsed = 0;
};

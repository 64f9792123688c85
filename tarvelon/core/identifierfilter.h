#pragma once

#include "tarvelon/core/frame.h"

#include <QVector>

/// Both bounds belong to the range.
struct IdentifierRange {
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    bool operator==(const IdentifierRange&) const = default;
};

/// The software filter that every channel applies to the frames it receives.
struct IdentifierFilter {
    enum Mode { Off, PassListed, DropListed };

    int mode = Off;
    QVector<IdentifierRange> ranges;

    bool passesIdentifierFilter(std::uint32_t idWord) const
    {
        if (mode == Off)
            return true;
        const std::uint32_t id = idWord & ovix::IdMask;
        const bool listed = std::ranges::any_of(
            ranges, [id](const IdentifierRange& range) { return range.low <= id && id <= range.high; });
        return listed == (mode == PassListed);
    }
};

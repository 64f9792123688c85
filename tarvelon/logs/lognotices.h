#pragma once

#include <QCoreApplication>

#include <cstdint>

/// What the windows that read logs tell the user about them.
class LogNotices
{
    Q_DECLARE_TR_FUNCTIONS(LogNotices)

public:
    /// The lines (BLF: objects) that looked like frames but could not be read.
    static QString unreadableFrames(std::uint64_t lines);
};

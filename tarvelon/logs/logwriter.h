#pragma once

#include "tarvelon/core/controllerstatus.h"
#include "tarvelon/core/frame.h"
#include "tarvelon/logs/logformat.h"

#include <memory>
#include <optional>

class QDateTime;
class QFileDevice;

/// Recordings and saved display buffers differ in details that other programs may have come to rely on.
enum class LogDialect { Recording, SavedBuffer };

/// What a log needs to know of the window whose frames it holds.
struct LogSource {
    /// The window's channel, from 0. The merge window has none: there each frame's own channel counts.
    std::optional<std::uint8_t> channel = 0;
    StatusLayout statusLayout = StatusLayout::Usb;
    /// CSV gives device stamps in place of times of day.
    bool deviceStamps = false;
};

/// Streams frames into an open, empty file that outlives the writer. Every call gives false once a write has failed.
class LogWriter
{
public:
    static std::unique_ptr<LogWriter> create(LogFormat format, QFileDevice& file, LogDialect dialect,
                                             const LogSource& source);
    virtual ~LogWriter() = default;

    /// Writes the header. ASC and BLF name the start in it.
    virtual bool begin(const QDateTime& start) = 0;
    virtual bool write(FrameSpan frames) = 0;
    /// Hands buffered text to the file. BLF waits for a full container.
    virtual bool flush() { return true; }
    /// Completes the log; the file stays open.
    virtual bool finish() = 0;

    /// A recording should go on in another file.
    virtual bool isFull() const { return false; }
    void setDeviceStamps(bool on) { m_source.deviceStamps = on; }

protected:
    LogWriter(LogDialect dialect, const LogSource& source) : m_dialect(dialect), m_source(source) {}

    bool isRecording() const { return m_dialect == LogDialect::Recording; }
    const LogSource& source() const { return m_source; }

private:
    LogDialect m_dialect;
    LogSource m_source;
};

#pragma once

#include "tarvelon/core/feeds.h"
#include "tarvelon/logs/logwriter.h"

#include <QObject>

#include <atomic>
#include <thread>

/// Writes the frames of a feed to a log while they arrive, on a thread of its own: no producer waits for the disk.
/// The feed is open for as long as the recording is on.
class Recorder : public QObject
{
    Q_OBJECT

public:
    explicit Recorder(FrameFeed& feed) : m_feed(feed) {}
    ~Recorder() override;

    /// Starts collecting frames, so that none is missed while the user chooses the file.
    void arm();
    /// Writes the frames collected so far, and all that follow. False, and stopped, when the path names no format.
    [[nodiscard]] bool start(const QString& path, const LogSource& source);
    /// Returns once everything collected is in the finished file. Without a file it is dropped.
    void stop();

    bool isRecording() const { return m_feed.open; }
    /// Follows the window's time display, also within a running recording.
    void setDeviceStamps(bool on) { m_deviceStamps = on; }

Q_SIGNALS:
    /// The file could not be opened or written, and the recording has ended. Emitted by the writing thread.
    void writeFailed();

private:
    bool realTimeSaveThread(const std::stop_token& stop, const QString& path, LogFormat format,
                            const LogSource& source);

    FrameFeed& m_feed;
    std::atomic<bool> m_deviceStamps = false;
    std::jthread m_thread;
};

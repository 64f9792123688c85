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
    /// What the feed holds at most until the file is chosen: 200,000 frames are some 6 s of a full CAN FD bus at its
    /// shortest frames, and about 21 MB.
    static constexpr std::size_t kWaitingLimit = 200 * 1000;

    explicit Recorder(FrameFeed& feed, std::size_t waitingLimit = kWaitingLimit)
        : m_feed(feed), m_waitingLimit(waitingLimit)
    {
    }
    ~Recorder() override;

    /// Starts collecting frames, so that none is missed while the user chooses the file. Beyond the waiting limit the
    /// oldest give way, and the recording begins later.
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
    /// The recording has begun without that many of the first frames, which gave way while the file was chosen.
    /// Emitted by the writing thread once the file is open.
    void framesGaveWay(quint64 count);

private:
    bool realTimeSaveThread(const std::stop_token& stop, const QString& path, LogFormat format, const LogSource& source,
                            std::uint64_t gaveWay);

    FrameFeed& m_feed;
    const std::size_t m_waitingLimit;
    std::atomic<bool> m_deviceStamps = false;
    std::jthread m_thread;
};

#pragma once

#include "tarvelon/core/feeds.h"
#include "tarvelon/logs/logwriter.h"

#include <QObject>

#include <atomic>
#include <mutex>
#include <thread>

/// Writes a window's frames to a log while they arrive, on a thread of its own. No producer ever waits for the disk.
/// record(), isRecording() and setDeviceStamps() are safe from any thread; the rest belongs to the owner's.
class Recorder : public QObject
{
    Q_OBJECT

public:
    explicit Recorder(QObject* parent = nullptr) : QObject(parent) {}
    ~Recorder() override;

    /// Starts collecting frames, so that none is missed while the user chooses the file.
    void arm();
    /// Writes the frames collected so far, and all that follow. False, and stopped, when the path names no format.
    [[nodiscard]] bool start(const QString& path, const LogSource& source);
    /// Returns once everything collected is in the finished file. Without a file it is dropped.
    void stop();

    bool isRecording() const { return m_recording; }
    /// Does nothing while no recording is on.
    void record(FrameSpan frames);
    void record(const Ovix_CANFD_Data& frame) { record(FrameSpan(&frame, 1)); }
    /// Follows the window's time display, also within a running recording.
    void setDeviceStamps(bool on) { m_deviceStamps = on; }

Q_SIGNALS:
    /// The file could not be opened or written, and the recording has ended. Emitted by the writing thread.
    void writeFailed();

private:
    bool realTimeSaveThread(const std::stop_token& stop, const QString& path, LogFormat format,
                            const LogSource& source);
    void setRecording(bool on);

    /// Keeps a producer's test and push together, so that no frame slips in behind a stop.
    std::mutex m_switchMutex;
    std::atomic<bool> m_recording = false;
    std::atomic<bool> m_deviceStamps = false;
    FrameQueue m_queue;
    std::jthread m_thread;
};

#pragma once

#include "platform/os/files.h"
#include "tarvelon/core/feeds.h"
#include "tarvelon/logs/fileclaims.h"
#include "tarvelon/logs/logwriter.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct RecordingFile;

/// Writes the frames of a feed to a log while they arrive, on a thread of its own: no producer waits for the disk.
/// The feed is open for as long as the recording takes frames. A stopped recording's writer completes the file on its
/// own thread, with every frame collected until the stop, and may outlive the recorder (see CompletingFiles).
class Recorder : public QObject
{
    Q_OBJECT

public:
    /// What the feed holds at most until the file is chosen, and while the file waits for an earlier recording to
    /// complete it: 200,000 frames are some 6 s of a full CAN FD bus at its shortest frames, and about 21 MB. The
    /// recordings that wait for one file hold no more together.
    static constexpr std::size_t kWaitingLimit = 200 * 1000;

    explicit Recorder(FrameFeed& feed, std::size_t waitingLimit = kWaitingLimit);
    ~Recorder() override;

    /// Starts collecting frames, so that none is missed while the user chooses the file. Beyond the waiting limit the
    /// oldest give way, and the recording begins later.
    void arm();
    /// Why a recording does not take a file.
    using Refusal = FileRefusal;
    struct Start {
        Refusal refusal = Refusal::None;
        explicit operator bool() const { return refusal == Refusal::None; }
    };
    /// Writes the frames collected so far, and all that follow. Refused, and stopped, when the path names no format, a
    /// file that another recording writes or can come to (see FileClaims), or one that a save holds. The choice costs
    /// a look at the path and its folder, whatever the folder holds.
    [[nodiscard]] Start start(const QString& path, const LogSource& source);
    /// Takes no more frames, and returns at once: the file is completed on the writer's thread, with every frame
    /// collected so far. Without a file they are dropped.
    void stop();

    bool isRecording() const { return m_feed.open; }
    /// For a save that writes beside its file and then puts it in place: from its choice until then no recording takes
    /// the file. None while a recording writes the file, completes it, waits to write it or can come to, or another
    /// save holds it; then `refusal`, if given, tells why.
    static std::shared_ptr<SaveHold> holdForSave(const QString& path, Refusal* refusal = nullptr);
    /// A file that this recorder has stopped is still being completed.
    bool isCompleting() const { return m_completing > 0; }
    /// Follows the window's time display, also within a running recording.
    void setDeviceStamps(bool on);

Q_SIGNALS:
    /// The file could not be opened or written, or another recording or a save holds it, or it was removed or replaced
    /// by another under its name, and the recording has ended.
    /// `file` is named at the program's end until CompletingFiles::answered() tells that the user has been told.
    /// Emitted by the writing thread.
    void writeFailed(const QString& file);
    /// The recording has begun without that many of the first frames, which gave way while the file was chosen and,
    /// if `waited`, while the recording waited for an earlier one to complete the file; `forReader` if that one waited
    /// meanwhile for a program to open its named pipe. Emitted by the writing thread once the file is open.
    void framesGaveWay(quint64 count, bool waited, bool forReader);
    /// A file that this recorder had stopped is complete, or has failed after writeFailed(). Emitted by the writing
    /// thread.
    void completed();

private:
    /// What the writers know of their recorder, which may go before they do.
    struct Link {
        explicit Link(Recorder* owner) : recorder(owner) {}

        std::mutex mutex;
        Recorder* recorder;
    };

    static bool realTimeSaveThread(const std::stop_token& stop, RecordingFile& file, LogFormat format,
                                   const LogSource& source, std::uint64_t gaveWay, bool waits);
    static void onWriterEnd(RecordingFile& file, bool written);

    FrameFeed& m_feed;
    const std::size_t m_waitingLimit;
    std::shared_ptr<Link> m_link;
    std::atomic<int> m_completing = 0; ///< Changed under the link's lock.
    std::shared_ptr<RecordingFile> m_file;
};

/// The files of the whole program whose recordings have stopped and which are still being completed. They hold the
/// writers' threads until then; the program's end waits for them.
class CompletingFiles : public QObject
{
    Q_OBJECT

public:
    /// Lives on the thread that first asks for it, which is the one of the first recorder.
    static CompletingFiles& instance();
    ~CompletingFiles() override;

    /// Every file is complete.
    bool isEmpty() const;
    /// Returns once every file is complete.
    void wait();
    /// The same, with this thread's event loop running meanwhile, so that the windows answer.
    void waitAnswering();
    /// The files that could not be written since the last call and whose failure nobody has answered, in the order
    /// they failed.
    QStringList takeFailedFiles();
    /// The user has answered the box that told of this failed file, as writeFailed() named it.
    void answered(const QString& file);
    /// A save into `path` has failed: it is named at the program's end like a recording, until answered() with the
    /// name given here.
    QString onSaveFailed(const QString& path);

Q_SIGNALS:
    /// The last file that was being completed is complete. On the instance's thread.
    void completed();
    /// A file whose recorder had gone, as with its window, could not be written. Emitted by the writing thread.
    void writeFailed(const QString& file);

private:
    friend class Recorder;

    CompletingFiles();
    void add(std::shared_ptr<RecordingFile> file);
    /// From the writer's thread, before anyone is told: a file of its series is incomplete.
    void onWriteFailed(const QString& file);
    /// From the writer's thread, once it has done.
    void onWriterEnd(RecordingFile& file);
    /// Joins the writers that have done.
    void release();
    bool allDone() const; ///< With m_mutex held.

    mutable std::mutex m_mutex;
    std::condition_variable m_writerEnded;
    std::vector<std::shared_ptr<RecordingFile>> m_files;
    QStringList m_failed;
};

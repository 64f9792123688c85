#include "tarvelon/logs/recorder.h"

#include "platform/os/files.h"
#include "tarvelon/logs/runningsaves.h"
#include "tarvelon/logs/writing/fileseries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <limits>
#include <thread>

namespace {

/// Between two of these the writer takes what has come: a tenth of a second of text on a slow drive.
constexpr std::size_t kWriteStep = 4096;

/// The path as given, relative to the working folder if it is relative, with every "." and ".." kept: the system
/// resolves them after the links before them, as it opens the file.
QString absoluteAsGiven(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + '/' + path;
}

} // namespace

/// One recording's file and its writer. The recorder hands it to CompletingFiles when it stops.
struct RecordingFile {
    RecordingFile(FrameFeed& feed, std::shared_ptr<void> link, const QString& path)
        : feed(&feed), link(std::move(link)), path(absoluteAsGiven(path))
    {
    }

    std::mutex handOver;
    std::condition_variable handedOver;
    /// Null once the recorder has stopped and handed over `rest`: from then on the writer leaves the feed alone, so
    /// that the next recording may take it.
    FrameFeed* feed;
    std::deque<Ovix_CANFD_Data> rest;
    std::uint64_t gaveWay = 0; ///< Handed over with the rest: what the feed dropped while the writer waited its turn.

    const std::shared_ptr<void> link; ///< The recorder's Link.
    const QString path;               ///< The first file's, as given.
    /// Its entries in the table of FileClaims, from the choice until the writer has done; set before the writer starts.
    std::unique_ptr<RecordingClaim> claim;

    bool counted = false; ///< Among the recorder's completing files; under the link's lock.
    bool ended = false;   ///< Under the link's lock.
    bool done = false;    ///< Under the lock of CompletingFiles.
    QString failed;       ///< The file of the series that could not be written; the writer's.
    std::atomic<bool> deviceStamps = false;

    std::jthread thread; // last, so that it ends before the rest goes
};

Recorder::Recorder(FrameFeed& feed, std::size_t waitingLimit)
    : m_feed(feed), m_waitingLimit(waitingLimit), m_link(std::make_shared<Link>(this))
{
    // It must belong to the window's thread, whose event loop joins the writers that have done.
    CompletingFiles::instance();
}

Recorder::~Recorder()
{
    stop();
    std::scoped_lock lock(m_link->mutex);
    m_link->recorder = nullptr;
}

void Recorder::arm()
{
    stop();
    // What came after a stop, while no recording took frames, belongs to none.
    m_feed.frames.clear();
    m_feed.frames.setLimit(m_waitingLimit);
    (void)m_feed.frames.takeDropped();
    m_feed.open = true;
}

Recorder::Start Recorder::start(const QString& path, const LogSource& source)
{
    const auto format = logFormatOf(path);
    if (!format) {
        stop();
        return {Refusal::Format};
    }
    if (!isRecording() || m_file)
        arm();
    auto file = std::make_shared<RecordingFile>(m_feed, m_link, path);
    // The system is asked before the table's lock, so that nobody waits for it there.
    const FileLook look(file->path);
    FileClaims::Choice choice = FileClaims::instance().claimRecording(file->path, look, [file = file.get()] {
        std::scoped_lock handOver(file->handOver);
        file->gaveWay += file->rest.size();
        std::deque<Ovix_CANFD_Data>().swap(file->rest);
    });
    if (!choice.claim) {
        stop();
        return {choice.refusal};
    }
    file->claim = std::move(choice.claim);
    // A writer that waits for its file holds only the newest frames meanwhile, as the choice of the file did.
    std::uint64_t gaveWay = 0;
    if (!choice.behind) {
        // The writer drains the feed from now on, and no frame need give way.
        m_feed.frames.setLimit(FrameQueue::kUnlimited);
        gaveWay = m_feed.frames.takeDropped();
    }
    m_file = std::move(file);
    m_file->deviceStamps = source.deviceStamps;
    m_file->thread = std::jthread(
        [file = m_file.get(), format, source, gaveWay, waits = choice.behind](const std::stop_token& stop) {
            onWriterEnd(*file, realTimeSaveThread(stop, *file, *format, source, gaveWay, waits));
        });
    return {};
}

void Recorder::stop()
{
    // No frame comes after this, however many wait: the writer may be far behind, and they pass without a copy.
    std::deque<Ovix_CANFD_Data> rest = m_feed.close();
    const std::shared_ptr<RecordingFile> file = std::exchange(m_file, nullptr);
    if (!file)
        return;
    // Before the hand-over, after which the writer may end at any moment: once counted, its end tells completed().
    {
        std::scoped_lock lock(m_link->mutex);
        file->counted = !file->ended;
        m_completing += file->counted ? 1 : 0;
    }
    // Wakes a writer that waits for frames: it waits for the hand-over instead.
    file->thread.request_stop();
    {
        std::scoped_lock lock(file->handOver);
        file->rest = std::move(rest);
        // Frames give way only while a writer waits for its turn, before it takes the feed over.
        file->gaveWay = m_feed.frames.takeDropped();
        file->feed = nullptr;
    }
    file->handedOver.notify_all();
    file->claim->stopped();
    CompletingFiles::instance().add(file);
}

void Recorder::setDeviceStamps(bool on)
{
    if (m_file)
        m_file->deviceStamps = on;
}

std::shared_ptr<SaveHold> Recorder::holdForSave(const QString& path, Refusal* refusal)
{
    const QString absolute = absoluteAsGiven(path);
    return FileClaims::instance().holdForSave(absolute, FileLook(absolute), refusal);
}

bool Recorder::realTimeSaveThread(const std::stop_token& stop, RecordingFile& file, LogFormat format,
                                  const LogSource& source, std::uint64_t gaveWay, bool waits)
{
    const auto tell = [&file](auto signal) {
        auto& link = *std::static_pointer_cast<Link>(file.link);
        std::scoped_lock lock(link.mutex);
        if (link.recorder)
            signal(*link.recorder);
    };
    FileSeries files(
        file.path, format, source,
        [&file](const FileLook& look, bool opened) { return file.claim->take(look, opened); },
        [&file](bool awaiting) { file.claim->awaitReader(awaiting); });
    const auto fail = [&file, &files] {
        file.failed = files.name();
        return false;
    };
    // A file still being completed by an earlier recording is replaced once that one is done with it.
    const bool forReader = file.claim->waitForTurn();
    {
        // From now on the writer drains the feed. What gave way meanwhile was not recorded either.
        std::scoped_lock lock(file.handOver);
        if (file.feed) {
            file.feed->frames.setLimit(FrameQueue::kUnlimited);
            gaveWay += file.feed->frames.takeDropped();
        } else {
            gaveWay += file.gaveWay;
        }
    }
    if (!files.openNext())
        return fail();
    // Only a recording that has begun is short of its first frames; one without a file is told of that alone.
    if (gaveWay > 0)
        tell([gaveWay, waits, forReader](Recorder& recorder) {
            Q_EMIT recorder.framesGaveWay(gaveWay, waits, waits && forReader);
        });

    // Taken from the feed and not yet written, oldest first.
    std::deque<Ovix_CANFD_Data> taken;
    std::vector<Ovix_CANFD_Data> step;
    for (;;) {
        bool handedOver = false;
        std::deque<Ovix_CANFD_Data> frames;
        {
            std::unique_lock lock(file.handOver);
            if (file.feed && stop.stop_requested())
                file.handedOver.wait(lock, [&file] { return !file.feed; });
            handedOver = !file.feed;
            frames = handedOver
                         ? std::move(file.rest)
                         : (taken.empty() ? file.feed->frames.waitAndTakeQueue(stop) : file.feed->frames.takeQueue());
        }
        if (taken.empty())
            taken.swap(frames);
        else
            taken.insert(taken.end(), frames.begin(), frames.end());
        if (taken.empty() && handedOver)
            return files.finish() || fail();
        if (taken.empty())
            continue;
        // All that is left, once no more can come.
        do {
            const auto end = taken.begin() + static_cast<std::ptrdiff_t>(std::min(kWriteStep, taken.size()));
            step.assign(taken.begin(), end);
            taken.erase(taken.begin(), end);
            if (!files.write(step, file.deviceStamps))
                return fail();
        } while (handedOver && !taken.empty());
    }
}

void Recorder::onWriterEnd(RecordingFile& file, bool written)
{
    const QString failed = written ? QString() : QDir::toNativeSeparators(file.failed);
    if (!written) {
        {
            std::scoped_lock lock(file.handOver);
            if (file.feed)
                (void)file.feed->close();
        }
        // Named at the program's end until its box is answered, which can be at once.
        CompletingFiles::instance().onWriteFailed(failed);
    }
    bool untold = false;
    {
        auto& link = *std::static_pointer_cast<Link>(file.link);
        std::scoped_lock lock(link.mutex);
        file.ended = true;
        if (link.recorder && !written)
            Q_EMIT link.recorder->writeFailed(failed);
        untold = !link.recorder && !written;
        if (link.recorder && file.counted) {
            --link.recorder->m_completing;
            Q_EMIT link.recorder->completed();
        }
    }
    // Before the file counts as done, so that the program's end has told it.
    if (untold)
        Q_EMIT CompletingFiles::instance().writeFailed(failed);
    file.claim->end();
    CompletingFiles::instance().onWriterEnd(file);
}

bool CompletingFiles::allDone() const
{
    return std::ranges::all_of(m_files, [](const auto& file) { return file->done; });
}

CompletingFiles::CompletingFiles()
{
    // The table outlives the writers, which this waits for at the program's end.
    FileClaims::instance();
}

CompletingFiles& CompletingFiles::instance()
{
    static CompletingFiles files;
    return files;
}

CompletingFiles::~CompletingFiles()
{
    std::unique_lock lock(m_mutex);
    m_writerEnded.wait(lock, [this] { return allDone(); });
    const auto files = std::exchange(m_files, {});
    lock.unlock();
}

bool CompletingFiles::isEmpty() const
{
    std::scoped_lock lock(m_mutex);
    return allDone();
}

void CompletingFiles::wait()
{
    {
        std::unique_lock lock(m_mutex);
        m_writerEnded.wait(lock, [this] { return allDone(); });
    }
    release();
}

void CompletingFiles::waitAnswering()
{
    answerUntil([this] { return isEmpty(); });
    release();
}

void CompletingFiles::add(std::shared_ptr<RecordingFile> file)
{
    {
        std::scoped_lock lock(m_mutex);
        m_files.push_back(std::move(file));
    }
    // One that failed before its stop has done already.
    QMetaObject::invokeMethod(this, &CompletingFiles::release, Qt::QueuedConnection);
}

QStringList CompletingFiles::takeFailedFiles()
{
    std::scoped_lock lock(m_mutex);
    return std::exchange(m_failed, {});
}

void CompletingFiles::answered(const QString& file)
{
    std::scoped_lock lock(m_mutex);
    m_failed.removeOne(file);
}

QString CompletingFiles::onSaveFailed(const QString& path)
{
    const QString name = QDir::toNativeSeparators(absoluteAsGiven(path));
    onWriteFailed(name);
    return name;
}

void CompletingFiles::onWriteFailed(const QString& file)
{
    std::scoped_lock lock(m_mutex);
    m_failed.append(file);
}

void CompletingFiles::onWriterEnd(RecordingFile& file)
{
    // All with the lock held: once the last file is done, the instance may go at the program's end.
    std::scoped_lock lock(m_mutex);
    file.done = true;
    m_writerEnded.notify_all();
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(this, &CompletingFiles::release, Qt::QueuedConnection);
}

void CompletingFiles::release()
{
    std::vector<std::shared_ptr<RecordingFile>> done;
    bool empty = false;
    {
        std::scoped_lock lock(m_mutex);
        const auto [first, last] = std::ranges::partition(m_files, [](const auto& file) { return !file->done; });
        done.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        m_files.erase(first, last);
        empty = m_files.empty();
    }
    const bool released = !done.empty();
    done.clear(); // joins their threads, which have done
    if (released && empty)
        Q_EMIT completed();
}

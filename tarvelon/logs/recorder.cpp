#include "tarvelon/logs/recorder.h"

#include "platform/os/files.h"
#include "tarvelon/logs/writing/fileseries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <limits>
#include <thread>

namespace {

/// Between two of these the writer takes what has come: a tenth of a second of text on a slow drive.
constexpr std::size_t kWriteStep = 4096;

/// The writer can still come to create this file: its first file until it has opened it, and in CSV its later files
/// from the next one on. Under the lock of CompletingFiles.
bool isStillToCreate(const RecordingFile& writer, const os::FilePlace& place);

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

    // What the table of CompletingFiles knows of it, under its lock. Two writers never write one file at once.
    std::optional<os::FileIdentity> chosen; ///< The first file as the choice found it, until it is opened.
    std::optional<os::FilePlace> first;     ///< Where the first file lies or would be created, at the choice.
    bool csv = false;                       ///< Goes on in later files.
    std::vector<os::FileIdentity> opened;   ///< Every file of its series that it has opened, from the open file.
    std::vector<os::FilePlace> openedAt;    ///< Where those were when it opened them, links followed.
    bool counted = false;                   ///< Among the recorder's completing files; under the link's lock.
    bool ended = false;                     ///< Under the link's lock.
    bool stopped = false;                   ///< Handed over to CompletingFiles; under its lock.
    bool done = false;                      ///< Under the lock of CompletingFiles.
    QString failed;                         ///< The file of the series that could not be written; the writer's.
    std::atomic<bool> deviceStamps = false;

    /// The earlier writers of a file of its series, which it waits for; under the lock of CompletingFiles.
    std::vector<const RecordingFile*> behind;
    bool waiting = false;         ///< Until its turn comes; under the lock of CompletingFiles.
    bool awaitingReader = false;  ///< Opens a named pipe, and waits for its reader; under the lock of CompletingFiles.
    bool waitedForReader = false; ///< One that it waits for awaited a reader meanwhile; likewise.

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
    // The system is asked before the lock, so that nobody waits for it there.
    const FileLook look(file->path);
    Refusal refusal = Refusal::None;
    const CompletingFiles::Claim claim = CompletingFiles::instance().claim(*file, look, refusal);
    if (claim == CompletingFiles::Claim::Refused) {
        stop();
        return {refusal};
    }
    // A writer that waits for its file holds only the newest frames meanwhile, as the choice of the file did.
    std::uint64_t gaveWay = 0;
    if (claim == CompletingFiles::Claim::Free) {
        // The writer drains the feed from now on, and no frame need give way.
        m_feed.frames.setLimit(FrameQueue::kUnlimited);
        gaveWay = m_feed.frames.takeDropped();
    }
    m_file = std::move(file);
    m_file->deviceStamps = source.deviceStamps;
    m_file->thread = std::jthread([file = m_file.get(), format, source, gaveWay,
                                   waits = claim == CompletingFiles::Claim::Behind](const std::stop_token& stop) {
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
    CompletingFiles::instance().add(file);
}

void Recorder::setDeviceStamps(bool on)
{
    if (m_file)
        m_file->deviceStamps = on;
}

bool Recorder::isRecorded(const QString& path)
{
    const QString absolute = absoluteAsGiven(path);
    return CompletingFiles::instance().isRecorded(absolute, FileLook(absolute));
}

bool Recorder::isInUse(const QString& path)
{
    const QString absolute = absoluteAsGiven(path);
    const FileLook look(absolute);
    CompletingFiles& files = CompletingFiles::instance();
    std::scoped_lock lock(files.m_mutex);
    return files.isInUse(files.current(look, absolute));
}

std::shared_ptr<SaveHold> Recorder::holdForSave(const QString& path, Refusal* refusal)
{
    const QString absolute = absoluteAsGiven(path);
    return CompletingFiles::instance().hold(absolute, FileLook(absolute), refusal);
}

bool Recorder::replaceUnlessRecorded(const QString& path, const std::function<bool()>& rename)
{
    return CompletingFiles::instance().replaceUnlessRecorded(absoluteAsGiven(path), rename);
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
        [&file](const FileLook& look, bool opened) { return CompletingFiles::instance().take(file, look, opened); },
        [&file](bool awaiting) { CompletingFiles::instance().awaitReader(file, awaiting); });
    const auto fail = [&file, &files] {
        file.failed = files.name();
        return false;
    };
    // A file still being completed by an earlier recording is replaced once that one is done with it.
    const bool forReader = CompletingFiles::instance().waitForTurn(file);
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
    CompletingFiles::instance().onWriterEnd(file);
}

bool CompletingFiles::allDone() const
{
    return std::ranges::all_of(m_files, [](const auto& file) { return file->done; });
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
    // Not an event loop of its own: a request to quit, as a repeated terminate signal is, would end it at once.
    while (!isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    release();
}

void CompletingFiles::add(std::shared_ptr<RecordingFile> file)
{
    {
        std::scoped_lock lock(m_mutex);
        file->stopped = true;
        m_files.push_back(std::move(file));
    }
    // One that failed before its stop has done already.
    QMetaObject::invokeMethod(this, &CompletingFiles::release, Qt::QueuedConnection);
}

FileLook::FileLook(const QString& path)
    : identity(os::fileIdentity(path)), place(os::filePlace(path)), csv(logFormatOf(path) == LogFormat::Csv)
{
}

namespace {

bool isStillToCreate(const RecordingFile& writer, const os::FilePlace& place)
{
    if (!writer.first || writer.first->folder != place.folder)
        return false;
    if (writer.opened.empty() && place.name == writer.first->name)
        return true;
    // The first file is number 0.
    const auto number = writer.csv ? laterNumber(place.name, writer.first->name) : std::nullopt;
    return number && *number >= std::max<qint64>(1, static_cast<qint64>(writer.opened.size()));
}

/// The writer has opened the file, or chose it where it was there and has not yet opened it.
bool holdsFile(const RecordingFile& writer, const os::FileIdentity& identity)
{
    return std::ranges::find(writer.opened, identity) != writer.opened.end() ||
           (writer.opened.empty() && writer.chosen == identity);
}

/// The writer writes the looked-at file, or can come to write it in its series.
bool writesFile(const RecordingFile& writer, const FileLook& look)
{
    return (look.identity && holdsFile(writer, *look.identity)) || (look.place && isStillToCreate(writer, *look.place));
}

/// The writer has opened the file of its series at this place, also through a link, whatever lies there now.
bool hasOpenedAt(const RecordingFile& writer, const os::FilePlace& place)
{
    if (std::ranges::find(writer.openedAt, place) != writer.openedAt.end())
        return true;
    if (!writer.first || writer.first->folder != place.folder || writer.opened.empty())
        return false;
    if (place.name == writer.first->name)
        return true;
    const auto number = writer.csv ? laterNumber(place.name, writer.first->name) : std::nullopt;
    return number && *number < static_cast<qint64>(writer.opened.size());
}

/// A CSV recording into the looked-at file would come to the writer's first name as one of its later files.
bool reachesFirstFile(const FileLook& look, const RecordingFile& writer)
{
    return look.csv && look.place && writer.first && look.place->folder == writer.first->folder &&
           laterNumber(writer.first->name, look.place->name);
}

} // namespace

FileLook CompletingFiles::current(const FileLook& look, const QString& path) const
{
    // A look that found no file where a writer has opened one may have come just before the writer created it: only
    // then is the system asked again, here, and the file that it finds is held or the place is free. That lasts no
    // longer than a writer takes to open a file.
    const bool stale =
        !look.identity && look.place && std::ranges::any_of(m_writers, [&look](const RecordingFile* writer) {
            return hasOpenedAt(*writer, *look.place);
        });
    return stale ? FileLook(path) : look;
}

CompletingFiles::Claim CompletingFiles::claim(RecordingFile& file, const FileLook& given, Recorder::Refusal& refusal)
{
    std::scoped_lock lock(m_mutex);
    const FileLook look = current(given, file.path);
    if (isHeldBySave(look)) {
        refusal = Recorder::Refusal::Saved;
        return Claim::Refused;
    }
    std::vector<RecordingFile*> earlier;
    for (RecordingFile* writer : m_writers) {
        const Claim standing = standingBeside(*writer, look);
        if (standing == Claim::Refused) {
            refusal = Recorder::Refusal::Recorded;
            return Claim::Refused;
        }
        if (standing == Claim::Behind)
            earlier.push_back(writer);
    }
    // The recordings that wait for this very file hold the waiting limit together, and each would be replaced by the
    // next: the earlier ones' frames give way to this one's.
    for (RecordingFile* writer : earlier) {
        const bool sameFile =
            (look.identity && writer->chosen == look.identity) || (look.place && writer->first == look.place);
        if (!writer->waiting || !sameFile)
            continue;
        std::scoped_lock handOver(writer->handOver);
        writer->gaveWay += writer->rest.size();
        std::deque<Ovix_CANFD_Data>().swap(writer->rest);
    }
    file.chosen = look.identity;
    file.first = look.place;
    file.csv = look.csv;
    file.behind.assign(earlier.begin(), earlier.end());
    file.waitedForReader =
        std::ranges::any_of(earlier, [](const RecordingFile* writer) { return writer->awaitingReader; });
    file.waiting = !earlier.empty();
    m_writers.push_back(&file);
    return file.waiting ? Claim::Behind : Claim::Free;
}

CompletingFiles::Claim CompletingFiles::standingBeside(const RecordingFile& writer, const FileLook& look)
{
    // The writer can come to write the file that the path leads to.
    const bool writesIt = writesFile(writer, look);
    if (!writesIt && !reachesFirstFile(look, writer))
        return Claim::Free;
    // Nobody agreed to replace a file that a stopped recording is yet to create.
    return !writer.stopped || (writesIt && !look.identity) ? Claim::Refused : Claim::Behind;
}

bool CompletingFiles::isHeldBySave(const FileLook& look) const
{
    return std::ranges::any_of(m_holds, [&look](const SaveHold* hold) {
        return (look.identity && hold->m_look.identity == look.identity) ||
               (look.place && hold->m_look.place == look.place);
    });
}

bool CompletingFiles::isRecorded(const QString& path, const FileLook& given) const
{
    std::scoped_lock lock(m_mutex);
    const FileLook look = current(given, path);
    return std::ranges::any_of(
        m_writers, [&](const RecordingFile* writer) { return standingBeside(*writer, look) == Claim::Refused; });
}

bool CompletingFiles::isInUse(const FileLook& look) const
{
    return isHeldBySave(look) ||
           std::ranges::any_of(m_writers, [&](const RecordingFile* writer) { return writesFile(*writer, look); });
}

std::shared_ptr<SaveHold> CompletingFiles::hold(const QString& path, const FileLook& given, Recorder::Refusal* refusal)
{
    std::scoped_lock lock(m_mutex);
    const FileLook look = current(given, path);
    if (isInUse(look)) {
        const bool recorded =
            std::ranges::any_of(m_writers, [&](const RecordingFile* writer) { return writesFile(*writer, look); });
        if (refusal)
            *refusal = recorded ? Recorder::Refusal::Recorded : Recorder::Refusal::Saved;
        return nullptr;
    }
    std::shared_ptr<SaveHold> hold(new SaveHold(path, look));
    m_holds.push_back(hold.get());
    return hold;
}

void CompletingFiles::letGo(const SaveHold& hold)
{
    std::scoped_lock lock(m_mutex);
    std::erase(m_holds, &hold);
}

SaveHold::~SaveHold()
{
    CompletingFiles::instance().letGo(*this);
}

bool CompletingFiles::replaceUnlessRecorded(const QString& path, const std::function<bool()>& rename)
{
    // Under the lock, so that no writer takes the file between the look and the rename: the saved file has reached
    // the drive before, and the rename is quick.
    std::scoped_lock lock(m_mutex);
    const auto identity = os::fileIdentity(path);
    if (identity &&
        std::ranges::any_of(m_writers, [&](const RecordingFile* writer) { return holdsFile(*writer, *identity); }))
        return false;
    return rename();
}

bool CompletingFiles::take(RecordingFile& file, const FileLook& look, bool opened)
{
    std::scoped_lock lock(m_mutex);
    for (const RecordingFile* writer : m_writers) {
        if (look.identity && std::ranges::find(writer->opened, *look.identity) != writer->opened.end())
            return false;
        // Those that wait behind it come to the file after it.
        const bool waitsForIt = std::ranges::find(writer->behind, &file) != writer->behind.end();
        if (writer != &file && !waitsForIt && look.place && isStillToCreate(*writer, *look.place))
            return false;
    }
    if (isHeldBySave(look))
        return false;
    if (opened && look.identity)
        file.opened.push_back(*look.identity);
    if (opened && look.place)
        file.openedAt.push_back(*look.place);
    return true;
}

bool CompletingFiles::waitForTurn(RecordingFile& file)
{
    std::unique_lock lock(m_mutex);
    m_writerEnded.wait(lock, [this, &file] {
        // Only those before it: a later writer may have come where an earlier one was.
        const auto earlier = std::ranges::subrange(m_writers.begin(), std::ranges::find(m_writers, &file));
        return std::ranges::none_of(earlier, [&file](const RecordingFile* writer) {
            return std::ranges::find(file.behind, writer) != file.behind.end();
        });
    });
    file.waiting = false;
    return file.waitedForReader;
}

void CompletingFiles::awaitReader(RecordingFile& file, bool awaiting)
{
    std::scoped_lock lock(m_mutex);
    file.awaitingReader = awaiting;
    for (RecordingFile* writer : m_writers)
        writer->waitedForReader |= awaiting && std::ranges::find(writer->behind, &file) != writer->behind.end();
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
    // All under the lock: once the last file is done, the instance may go at the program's end.
    std::scoped_lock lock(m_mutex);
    file.done = true;
    std::erase(m_writers, &file);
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

#include "tarvelon/logs/recorder.h"

#include "platform/os/files.h"
#include "tarvelon/logs/writing/framefields.h"
#include "tarvelon/logs/writing/frametime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <map>
#include <thread>

namespace {

/// A full file ends behind the batch that fills it.
constexpr std::size_t kBatchSize = 32;
/// The extension with its dot, behind which the later files of a series take their number.
constexpr int kEndingSize = 4;
/// Between two of these the writer takes what has come: a tenth of a second of text on a slow drive.
constexpr std::size_t kWriteStep = 4096;

/// The files of one recording: "name.csv", "name-1.csv", "name-2.csv" and so on.
class FileSeries
{
public:
    FileSeries(const QString& path, LogFormat format, const LogSource& source)
        : m_path(path), m_format(format), m_source(source)
    {
    }

    bool openNext()
    {
        QString name = m_path;
        if (m_count > 0)
            name.insert(name.size() - kEndingSize, QStringLiteral("-%1").arg(m_count));
        ++m_count;

        m_file.setFileName(name);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        m_writer = LogWriter::create(m_format, m_file, LogDialect::Recording, m_source);
        m_opened = QDateTime::currentDateTime();
        m_begun = false;
        // CSV states no start, and shows its header at once.
        return m_format != LogFormat::Csv || begin(m_opened);
    }

    bool write(FrameSpan frames, bool deviceStamps)
    {
        if (!m_begun) {
            // ASC and BLF state when their first frame came, which may be long before the file was chosen or long
            // after it was opened. They hold no error frame.
            const auto first = std::ranges::find_if(frames, [](const auto& frame) { return !isErrorFrame(frame); });
            if (first == frames.end())
                return true;
            if (!begin(logStartOf(*first).value_or(m_opened)))
                return false;
        }
        while (!frames.empty()) {
            const FrameSpan batch = frames.first(std::min(kBatchSize, frames.size()));
            frames = frames.subspan(batch.size());
            m_writer->setDeviceStamps(deviceStamps);
            if (!m_writer->write(batch) || (m_writer->isFull() && !(finish() && openNext())))
                return false;
        }
        return m_writer->flush();
    }

    /// The file being written, or the one that could not be opened.
    QString name() const { return m_file.fileName(); }

    bool finish()
    {
        // Without a frame the file states when it was opened.
        const bool written = (m_begun || begin(m_opened)) && m_writer->finish();
        // A network drive may tell only now that it is full.
        m_file.close();
        return written && m_file.error() == QFileDevice::NoError;
    }

private:
    bool begin(const QDateTime& start)
    {
        m_begun = true;
        return m_writer->begin(start) && m_writer->flush();
    }

    QString m_path;
    LogFormat m_format;
    LogSource m_source;
    int m_count = 0;
    QFile m_file;
    std::unique_ptr<LogWriter> m_writer;
    QDateTime m_opened;
    bool m_begun = false;
};

/// Whether `name` is the name of a later file in a CSV series that begins with `firstName`: "-1", "-2" and so on
/// before the ending. File names alone.
bool isLaterName(const QString& name, const QString& firstName)
{
    const qsizetype stem = firstName.size() - kEndingSize;
    if (logFormatOf(firstName) != LogFormat::Csv || name.size() <= firstName.size() + 1 ||
        !name.startsWith(firstName.left(stem)) || !name.endsWith(firstName.mid(stem)))
        return false;
    const QString number = name.mid(stem, name.size() - firstName.size());
    return number[0] == '-' && number[1] != '0' &&
           std::all_of(number.begin() + 1, number.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// A file as the system finds it now, whatever the name by which it is reached: the file that is there, or where its
/// name leads while nothing is there yet.
class FileTarget
{
public:
    explicit FileTarget(const QString& path) : m_path(path), m_identity(os::fileIdentity(path)) {}

    bool operator==(const FileTarget& other) const
    {
        if (m_identity || other.m_identity)
            return m_identity == other.m_identity;
        // The folders are resolved only for names that agree.
        return fileName() == other.fileName() && place() == other.place();
    }

    /// The name of the file where its name leads: another only through a symbolic link.
    QString fileName() const { return fileNameOf(QFileInfo(m_path).isSymLink() ? place() : m_path); }

private:
    /// Found only when needed: it asks the system about every folder on the way.
    const QString& place() const
    {
        if (!m_place)
            m_place = os::canonicalPlace(m_path);
        return *m_place;
    }

    QString m_path;
    std::optional<os::FileIdentity> m_identity;
    mutable std::optional<QString> m_place;
};

} // namespace

/// The names in folders, each folder read once for all the comparisons of one choice: it can hold very many.
class FolderNames
{
public:
    QStringList starting(const QString& folder, const QString& prefix)
    {
        const auto [entry, added] = m_names.try_emplace(folder);
        if (added)
            entry->second = os::entryNames(folder, {});
        QStringList names;
        std::ranges::copy_if(entry->second, std::back_inserter(names),
                             [&prefix](const QString& name) { return name.startsWith(prefix); });
        return names;
    }

private:
    std::map<QString, QStringList> m_names;
};

namespace {

/// Whether a recording into `first` can come to write the file that `path` leads to: the first file itself or, in CSV,
/// a later one of its series, which lie beside the first file's name.
bool isOfSeries(const QString& path, const QString& first, FolderNames& folders)
{
    const FileTarget target(path);
    if (target == FileTarget(first))
        return true;
    if (logFormatOf(first) != LogFormat::Csv)
        return false;
    const QString folder = first.left(first.lastIndexOf('/') + 1);
    const QString firstName = fileNameOf(first);
    const QString stem = firstName.left(firstName.size() - kEndingSize);
    // Named as a later file, or leading to where one is or would be created.
    if (std::ranges::any_of(QStringList{fileNameOf(path), target.fileName()}, [&](const QString& name) {
            return isLaterName(name, firstName) && FileTarget(folder + name) == target;
        }))
        return true;
    // Or a later file that is there already and leads to it as a hard link or a symbolic link, the latter also to
    // where a file is yet to be created.
    return std::ranges::any_of(folders.starting(folder, stem + '-'), [&](const QString& name) {
        return isLaterName(name, firstName) && FileTarget(folder + name) == target;
    });
}

/// Two recordings into these that could write one file.
bool shareFiles(const QString& first, const QString& other, FolderNames& folders)
{
    return isOfSeries(first, other, folders) || isOfSeries(other, first, folders);
}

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
    const QString path;               ///< The first file's. Two writers never write one file of their series at once.
    bool counted = false;             ///< Among the recorder's completing files; under the link's lock.
    bool ended = false;               ///< Under the link's lock.
    bool stopped = false;             ///< Handed over to CompletingFiles; under its lock.
    bool done = false;                ///< Under the lock of CompletingFiles.
    QString failed;                   ///< The file of the series that could not be written; the writer's.
    std::atomic<bool> deviceStamps = false;

    /// The earlier writers of a file of its series, which it waits for; under the lock of CompletingFiles.
    std::vector<const RecordingFile*> behind;
    bool waiting = false; ///< Until its turn comes; under the lock of CompletingFiles.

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

bool Recorder::start(const QString& path, const LogSource& source)
{
    const auto format = logFormatOf(path);
    if (!format) {
        stop();
        return false;
    }
    if (!isRecording() || m_file)
        arm();
    auto file = std::make_shared<RecordingFile>(m_feed, m_link, path);
    const CompletingFiles::Claim claim = CompletingFiles::instance().claim(*file);
    if (claim == CompletingFiles::Claim::Refused) {
        stop();
        return false;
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
    return true;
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
    return CompletingFiles::instance().isRecorded(absoluteAsGiven(path));
}

bool Recorder::isInUse(const QString& path)
{
    return CompletingFiles::instance().isInUse(absoluteAsGiven(path));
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
    FileSeries files(file.path, format, source);
    const auto fail = [&file, &files] {
        file.failed = files.name();
        return false;
    };
    // A file still being completed by an earlier recording is replaced once that one is done with it.
    CompletingFiles::instance().waitForTurn(file);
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
        tell([gaveWay, waits](Recorder& recorder) { Q_EMIT recorder.framesGaveWay(gaveWay, waits); });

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

CompletingFiles::Claim CompletingFiles::claim(RecordingFile& file)
{
    std::scoped_lock lock(m_mutex);
    FolderNames folders;
    std::vector<RecordingFile*> earlier;
    for (RecordingFile* writer : m_writers) {
        const Claim standing = standingBeside(*writer, file.path, folders);
        if (standing == Claim::Refused)
            return Claim::Refused;
        if (standing == Claim::Behind)
            earlier.push_back(writer);
    }
    // The recordings that wait for this very file hold the waiting limit together, and each would be replaced by the
    // next: the earlier ones' frames give way to this one's.
    const FileTarget target(file.path);
    for (RecordingFile* writer : earlier) {
        if (!writer->waiting || FileTarget(writer->path) != target)
            continue;
        std::scoped_lock handOver(writer->handOver);
        writer->gaveWay += writer->rest.size();
        std::deque<Ovix_CANFD_Data>().swap(writer->rest);
    }
    file.behind.assign(earlier.begin(), earlier.end());
    file.waiting = !earlier.empty();
    m_writers.push_back(&file);
    return file.waiting ? Claim::Behind : Claim::Free;
}

CompletingFiles::Claim CompletingFiles::standingBeside(const RecordingFile& writer, const QString& path,
                                                       FolderNames& folders)
{
    // The writer can come to write the file that `path` leads to.
    const bool writesIt = isOfSeries(path, writer.path, folders);
    if (!writesIt && !isOfSeries(writer.path, path, folders))
        return Claim::Free;
    // Nobody agreed to replace a file that a stopped recording is yet to create.
    return !writer.stopped || (writesIt && !os::fileIdentity(path)) ? Claim::Refused : Claim::Behind;
}

bool CompletingFiles::isRecorded(const QString& path) const
{
    std::scoped_lock lock(m_mutex);
    FolderNames folders;
    return std::ranges::any_of(m_writers, [&](const RecordingFile* writer) {
        return standingBeside(*writer, path, folders) == Claim::Refused;
    });
}

bool CompletingFiles::isInUse(const QString& path) const
{
    std::scoped_lock lock(m_mutex);
    FolderNames folders;
    return std::ranges::any_of(m_writers,
                               [&](const RecordingFile* writer) { return shareFiles(writer->path, path, folders); });
}

void CompletingFiles::waitForTurn(RecordingFile& file)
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

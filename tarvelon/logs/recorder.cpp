#include "tarvelon/logs/recorder.h"

#include "tarvelon/logs/writing/framefields.h"
#include "tarvelon/logs/writing/frametime.h"

#include <QDateTime>
#include <QFile>

namespace {

/// A full file ends behind the batch that fills it.
constexpr std::size_t kBatchSize = 32;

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
        constexpr int kEndingSize = 4;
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

} // namespace

Recorder::~Recorder()
{
    stop();
}

void Recorder::arm()
{
    stop();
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
    if (!isRecording() || m_thread.joinable())
        arm();
    m_deviceStamps = source.deviceStamps;
    // The writer drains the feed from now on, and no frame need give way.
    m_feed.frames.setLimit(FrameQueue::kUnlimited);
    const std::uint64_t gaveWay = m_feed.frames.takeDropped();
    m_thread = std::jthread([this, path, format, source, gaveWay](const std::stop_token& stop) {
        if (realTimeSaveThread(stop, path, *format, source, gaveWay))
            return;
        m_feed.open = false;
        m_feed.frames.clear();
        Q_EMIT writeFailed();
    });
    return true;
}

void Recorder::stop()
{
    m_feed.open = false;
    m_thread = {};
    m_feed.frames.clear();
}

bool Recorder::realTimeSaveThread(const std::stop_token& stop, const QString& path, LogFormat format,
                                  const LogSource& source, std::uint64_t gaveWay)
{
    FileSeries files(path, format, source);
    if (!files.openNext())
        return false;
    // Only a recording that has begun is short of its first frames; one without a file is told of that alone.
    if (gaveWay > 0)
        Q_EMIT framesGaveWay(gaveWay);
    for (;;) {
        const std::vector<Ovix_CANFD_Data> frames = m_feed.frames.waitAndTakeAll(stop);
        if (frames.empty())
            return files.finish();
        if (!files.write(frames, m_deviceStamps))
            return false;
    }
}

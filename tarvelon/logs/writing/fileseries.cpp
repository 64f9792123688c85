#include "tarvelon/logs/writing/fileseries.h"

#include "platform/os/files.h"
#include "tarvelon/logs/writing/framefields.h"
#include "tarvelon/logs/writing/frametime.h"

#include <algorithm>
#include <limits>

namespace {

/// A full file ends behind the batch that fills it.
constexpr std::size_t kBatchSize = 32;
/// The extension with its dot, behind which the later files of a series take their number.
constexpr int kEndingSize = 4;

} // namespace

std::optional<qint64> laterNumber(const QString& name, const QString& firstName)
{
    const qsizetype stem = firstName.size() - kEndingSize;
    if (logFormatOf(firstName) != LogFormat::Csv || name.size() <= firstName.size() + 1 ||
        !name.startsWith(firstName.left(stem)) || !name.endsWith(firstName.mid(stem)))
        return std::nullopt;
    const QString number = name.mid(stem, name.size() - firstName.size());
    if (number[0] != '-' || number[1] == '0' ||
        !std::all_of(number.begin() + 1, number.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Beyond any file that a series can come to.
    bool ok = false;
    const qint64 n = number.mid(1).toLongLong(&ok);
    return ok ? n : std::numeric_limits<qint64>::max();
}

FileSeries::FileSeries(const QString& path, LogFormat format, const LogSource& source, Take take,
                       AwaitReader awaitReader)
    : m_path(path), m_folder(path), m_format(format), m_source(source), m_take(std::move(take)),
      m_awaitReader(std::move(awaitReader)), m_name(path.mid(path.lastIndexOf('/') + 1))
{
}

QString FileSeries::name() const
{
    return m_folder.pathOf(m_name);
}

bool FileSeries::openNext()
{
    m_name = m_path.mid(m_path.lastIndexOf('/') + 1);
    if (m_count > 0)
        m_name.insert(m_name.size() - kEndingSize, QStringLiteral("-%1").arg(m_count));
    ++m_count;

    // Asked first too, so that a file that it may not have is not even created.
    if (!m_take(FileLook(m_folder, m_name), false))
        return false;
    const bool pipe = m_folder.isNamedPipe(m_name);
    if (pipe)
        m_awaitReader(true);
    os::WritableFile opened(m_folder, m_name);
    if (pipe)
        m_awaitReader(false);
    if (!opened.isOpen())
        return false;
    // Where it was created, now that it is there: a link that led nowhere leads to it.
    const FileLook look(opened.hold(), m_folder.filePlace(m_name));
    if (!look.identity || !m_take(look, true) || !opened.empty())
        return false;
    if (!m_file.open(opened.release(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return false;
    m_writer = LogWriter::create(m_format, m_file, LogDialect::Recording, m_source);
    m_opened = QDateTime::currentDateTime();
    m_begun = false;
    // CSV states no start, and shows its header at once.
    return m_format != LogFormat::Csv || begin(m_opened);
}

bool FileSeries::write(FrameSpan frames, bool deviceStamps)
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
    return m_writer->flush() && isNamed();
}

bool FileSeries::finish()
{
    // Without a frame the file states when it was opened.
    const bool written = (m_begun || begin(m_opened)) && m_writer->finish() && isNamed();
    // A network drive may tell only now that it is full.
    m_file.close();
    return written && m_file.error() == QFileDevice::NoError;
}

bool FileSeries::isNamed() const
{
    return !os::isRemoved(m_file.handle());
}

bool FileSeries::begin(const QDateTime& start)
{
    m_begun = true;
    return m_writer->begin(start) && m_writer->flush();
}

#include "tarvelon/dbcview/receive/logreplay.h"

#include "common/dbcdatabase.h"
#include "common/sleep.h"
#include "tarvelon/dbcview/receive/replaypace.h"
#include "tarvelon/logs/reading/csvreader.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

/// A log without gaps waits for the display when this many frames are due.
constexpr int kMostDueFrames = 10000;
constexpr auto kHoldInterval = 10ms;

} // namespace

LogReplay::LogReplay(const QString& path, QSet<uint32_t> shownIds, bool paused)
    : m_shownIds(std::move(shownIds)), m_paused(paused),
      m_thread([this, path](const std::stop_token& stop) { m_state = replayLog(path, stop); })
{
}

LogReplay::State LogReplay::replayLog(const QString& path, const std::stop_token& stop)
{
    const auto format = logFormatOf(path);
    if (!format)
        return QFileInfo(path).isReadable() ? State::Ended : State::Failed;

    // Not only the recorder's logs: any CSV gives the frames of its frame columns.
    std::unique_ptr<LogReader> reader =
        format == LogFormat::Csv ? std::make_unique<CsvReader>(path, CsvLayout::FrameColumns) : LogReader::create(path);
    if (reader->open() != OpenStatus::Opened)
        return State::Failed;
    play(*reader, ReplayPace(*format), stop);
    return State::Ended;
}

void LogReplay::stop()
{
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

void LogReplay::play(LogReader& reader, ReplayPace pace, const std::stop_token& stop)
{
    std::uint64_t badRows = 0;
    auto deadline = std::chrono::steady_clock::now();
    LogEntry entry;
    while (sleepUntil(stop, deadline)) {
        if (m_paused || m_due.size() >= kMostDueFrames) {
            deadline = std::chrono::steady_clock::now() + kHoldInterval;
            continue;
        }

        const ReadStatus status = reader.next(entry);
        if (status == ReadStatus::End)
            break;
        if (status == ReadStatus::BadRow) {
            ++badRows;
            continue;
        }

        const bool shown = m_shownIds.get().contains(entry.frame.idWord & DbcDatabase::kMessageKeyMask);
        const ReplayPace::Step step = pace.next(entry, shown);
        if (shown) {
            entry.frame.timeStamp = step.milliseconds;
            m_due.push(entry.frame);
        }
        deadline += step.wait;
    }
    m_unreadable = reader.unreadableLines() + badRows;
}

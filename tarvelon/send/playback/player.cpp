#include "tarvelon/send/playback/player.h"

#include "common/pacer.h"
#include "tarvelon/logs/logreader.h"

#include <QFileInfo>
#include <QScopeGuard>

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::seconds;

namespace {

/// Keeps the loop over a log that takes no time from flooding the display.
constexpr auto kShortestLoop = 10ms;

} // namespace

struct Player::Position {
    QString file;
    std::optional<LogPosition> lastShown;
    bool reachedByStep = false;
    /// The most lines that a command over this log has told could not be read.
    std::uint64_t unreadableTold = 0;
};

/// One command, on the playback thread.
class Player::Run
{
public:
    Run(Player& player, std::shared_ptr<Position> position, const QString& file, const PlaybackParame& param,
        std::stop_token stop)
        : m_player(player), m_position(std::move(position)), m_file(file), m_param(param), m_stop(std::move(stop)),
          m_reader(TextLogReader::create(file)), m_isCsv(logFormatOf(file) == LogFormat::Csv),
          m_reportedSecond(param.nStartTime)
    {
    }

    SendResult playbackThread()
    {
        if (!m_reader)
            return QFileInfo(m_file).isReadable() ? SendEnded : SendFailed;
        m_reader->readPastEndOfBlock();
        if (m_reader->open() != OpenStatus::Opened)
            return SendFailed;
        if (m_position->file != m_file)
            *m_position = {.file = m_file};
        const auto report = qScopeGuard([this] { reportUnreadable(); });
        if (findFirstTime() == ReadStatus::End && !m_stop.stop_requested())
            return SendNoFrames;

        m_player.m_channel.setPlaybackRunning(true);
        const auto resume = qScopeGuard([this] { m_player.m_channel.setPlaybackRunning(false); });
        return m_param.nCommand == PlaybackParame::Play ? play() : step();
    }

private:
    SendResult play()
    {
        // After single steps an ASC log goes on from there; every other play begins at the second it is given.
        const bool continues = !m_isCsv && m_position->reachedByStep && m_position->lastShown;
        m_position->reachedByStep = false;
        ReadStatus status =
            continues ? m_reader->frameAfter(*m_position->lastShown, m_entry) : readFromSecond(m_param.nStartTime);

        while (true) {
            const auto earliestRestart = Pacer::Clock::now() + kShortestLoop;
            if (const std::optional<SendResult> result = playToEndOfFile(status))
                return *result;
            if (m_param.nTimes == PlaybackParame::Once)
                return reachEnd();
            if (!sleepUntil(m_stop, earliestRestart))
                return SendEnded;

            const int startSecond = g_nPlaybackStart;
            reportSecond(startSecond);
            status = readFromSecond(m_param.nEndTime == 0 ? 0 : startSecond);
            if (status == ReadStatus::End)
                return reachEnd();
        }
    }

    /// Goes on from the frame just read. Gives a result when the run ends before the file does.
    std::optional<SendResult> playToEndOfFile(ReadStatus status)
    {
        Pacer pacer(m_stop);
        GapTimer gaps;
        for (; status == ReadStatus::Frame; status = m_reader->next(m_entry)) {
            // An ASC log plays its end second in full. A CSV log ends with the first frame behind that second's
            // beginning, and loops only at the end of the file.
            if (!m_isCsv && isLaterThanEnd(1s))
                return SendEnded;
            if (!pacer.wait(scaled(gaps.gapBefore(m_entry.time))))
                return SendEnded;
            show();
            if (m_isCsv && m_param.nTimes == PlaybackParame::Once && isLaterThanEnd(0s))
                return reachEnd();
            if (++m_framesPlayed == m_param.nStep)
                return SendEnded;
        }
        return status == ReadStatus::BadRow ? std::optional(SendFileMalformed) : std::nullopt;
    }

    SendResult step()
    {
        const bool forward = m_param.nCommand == PlaybackParame::NextFrame;
        ReadStatus status = ReadStatus::End;
        if (const auto& last = m_position->lastShown)
            status = forward ? m_reader->frameAfter(*last, m_entry) : m_reader->frameBefore(*last, m_entry);
        else if (forward)
            status = readFromSecond(m_param.nStartTime);

        if (status == ReadStatus::BadRow)
            return SendFileMalformed;
        if (status == ReadStatus::End || (forward && isLaterThanEnd(1s))) {
            post(&Player::PlayBackHit, forward ? HitFileEnd : HitFileStart);
        } else if (!m_stop.stop_requested()) {
            show();
            m_position->reachedByStep = true;
        }
        return SendEnded;
    }

    /// Frame when the log has one.
    ReadStatus findFirstTime()
    {
        ReadStatus status = ReadStatus::End;
        bool found = false;
        while (!m_firstTime && !m_stop.stop_requested() && (status = m_reader->next(m_entry)) == ReadStatus::Frame) {
            found = true;
            m_firstTime = m_entry.time;
        }
        return found ? ReadStatus::Frame : status;
    }

    /// Each command reads the log afresh; it tells only where it found more than the commands before it.
    void reportUnreadable()
    {
        const std::uint64_t found = m_reader->unreadableLines();
        if (found <= m_position->unreadableTold)
            return;
        m_position->unreadableTold = found;
        QMetaObject::invokeMethod(
            &m_player, [player = &m_player, lines = qint64(found)] { Q_EMIT player->linesUnreadable(lines); },
            Qt::QueuedConnection);
    }

    ReadStatus readFromSecond(int second)
    {
        if (m_reader->open() != OpenStatus::Opened)
            return ReadStatus::End;
        if (second > 0)
            m_reader->countLinesToTime(second, m_stop);
        return m_reader->next(m_entry);
    }

    /// How far into the log the frame just read lies; nothing for a frame without a time.
    std::optional<microseconds> offset() const
    {
        if (!m_firstTime || !m_entry.time)
            return std::nullopt;
        return timeTextDifference(*m_firstTime, *m_entry.time);
    }

    bool isLaterThanEnd(seconds margin) const
    {
        return m_param.nEndTime != 0 && offset().value_or(0us) > seconds(m_param.nEndTime) + margin;
    }

    Pacer::Clock::duration scaled(microseconds gap) const
    {
        return std::chrono::duration_cast<Pacer::Clock::duration>(gap / (m_param.dSpeed > 0 ? m_param.dSpeed : 1.0));
    }

    void show()
    {
        m_player.m_channel.replay(m_entry.frame);
        if (m_isCsv) {
            ToolFeeds& feeds = m_player.m_channel.toolFeeds();
            feeds.dbcView.offer({&m_entry.frame, 1});
            feeds.chargingFeed.offer({&m_entry.frame, 1});
        }
        m_position->lastShown = m_entry.position;
        if (const auto reached = offset(); reached && *reached / 1s != m_reportedSecond)
            reportSecond(int(*reached / 1s));
    }

    SendResult reachEnd()
    {
        m_position->lastShown.reset();
        post(&Player::PlayBackHit, HitFileEnd);
        return SendEnded;
    }

    void reportSecond(int second)
    {
        m_reportedSecond = second;
        post(&Player::TimeStart, second);
    }

    /// What a run reports after its position was forgotten would only undo the Stop, so it is dropped.
    void post(void (Player::*signal)(int), int value)
    {
        const auto deliver = [player = &m_player, position = m_position, signal, value] {
            if (player->m_position == position)
                (player->*signal)(value);
        };
        QMetaObject::invokeMethod(&m_player, deliver, Qt::QueuedConnection);
    }

    Player& m_player;
    const std::shared_ptr<Position> m_position;
    const QString m_file;
    const PlaybackParame m_param;
    const std::stop_token m_stop;
    const std::unique_ptr<TextLogReader> m_reader;
    const bool m_isCsv;
    int m_reportedSecond;
    qint64 m_framesPlayed = 0;
    std::optional<LogTime> m_firstTime;
    LogEntry m_entry;
};

Player::Player(SendChannel& channel) : m_channel(channel), m_position(std::make_shared<Position>()) {}

Player::~Player() = default;

SendJob Player::command(const QString& file, const PlaybackParame& param)
{
    // Start is offered again once another file is chosen, and must not wait behind a play that may never end.
    pause();
    // A step has no wait to cut short, and must not be lost to the pause that the next command begins with.
    const std::stop_token paused = param.nCommand == PlaybackParame::Play ? m_pause.get_token() : std::stop_token();
    return [this, position = m_position, file, param, paused](const std::stop_token& stopped) {
        std::stop_source either;
        const auto end = [&either] { either.request_stop(); };
        const std::stop_callback onStop(stopped, end);
        const std::stop_callback onPause(paused, end);
        return Run(*this, position, file, param, either.get_token()).playbackThread();
    };
}

void Player::pause()
{
    std::exchange(m_pause, {}).request_stop();
}

void Player::forgetPosition()
{
    m_position = std::make_shared<Position>();
}

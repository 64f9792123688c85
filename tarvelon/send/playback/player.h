#pragma once

#include "tarvelon/core/sendchannel.h"
#include "tarvelon/send/engine/sendscheduler.h"

#include <atomic>
#include <memory>

/// The second that the user last chose with a start-time slider. A loop restarts there, and Stop returns to it.
inline std::atomic<int> g_nPlaybackStart = 0;

/// Replays a CSV or ASC log into a channel's display, without transmitting it, and remembers between commands which
/// frame was shown last. The GUI thread calls it and gets its signals.
class Player : public QObject
{
    Q_OBJECT

public:
    explicit Player(SendChannel& channel);
    ~Player() override;

    /// Ends a running play and gives the job that carries out the command. A player's jobs must run one after the
    /// other.
    SendJob command(const QString& file, const PlaybackParame& param);
    /// Ends a play before the frame that it waits for.
    void pause();
    void forgetPosition();

Q_SIGNALS:
    /// The second, counted from the log's first frame, that the playback has reached.
    void TimeStart(int second);
    /// Carries a PlaybackHit.
    void PlayBackHit(int kind);
    /// At the end of a command that passed over lines which looked like frames but could not be read.
    void linesUnreadable(qint64 lines);

private:
    struct Position;
    class Run;

    SendChannel& m_channel;
    /// Replaced in place of being reset, so that a run that is still ending cannot write into the new one.
    std::shared_ptr<Position> m_position;
    std::stop_source m_pause;
};

enum PlaybackHit { HitFileStart = 1, HitFileEnd = 2 };

#pragma once

#include "tarvelon/core/guarded.h"
#include "tarvelon/core/trigger.h"
#include "tarvelon/send/engine/listsender.h"
#include "tarvelon/send/engine/sendscheduler.h"
#include "tarvelon/send/engine/transportsender.h"
#include "tarvelon/send/playback/player.h"

/// Everything that one channel sends or replays, without widgets. It belongs to the GUI thread; every slot returns at
/// once and leaves the work to a thread that this object owns.
class SendControl : public QObject, public FrameTrigger
{
    Q_OBJECT

public:
    explicit SendControl(SendChannel& channel);
    ~SendControl() override;

    bool isSending() const { return m_scheduler.isSending(); }
    /// Ends every send, fired lists included, and joins its thread. Nothing is sent afterwards.
    void shutDown();

    // For the thread that shows received frames. A fired list goes out on that thread, beside any running send and
    // without beginning or ending one.
    bool isArmed() const override { return m_triggers.get() != nullptr; }
    bool react(const Ovix_CANFD_Data& frame) override;

public Q_SLOTS:
    void onBegainBaseSend(quint32 sendTime, quint32 sendInterval, quint8 IDIncrease, quint8 frameTime,
                          const Ovix_CANFD_Transmit_Data& data);
    void onBegainTaskSend(const std::vector<TaskData>& tasks, int nType);
    void onBegainFileSend(const QString& strFile, const FileSendParam& p);
    /// A list that arrives while another one is sent waits for its end.
    void onDBCSendDATA(const std::vector<TaskData>& vecDatas, int nTaskType);
    void stopSending();

    /// These two go out in the order of their calls, and do not count as a running send.
    void onBeginOBdSend(const Ovix_CANFD_Data& frame);
    void J939Send(quint32 counts, quint8 frames, const Ovix_CANFD_Transmit_Data& data);

    void onPlayBackData(const QString& file, const PlaybackParame& p);
    void onPausePlayBack();
    void onStepPlayBack();
    void onStopPlayBack();
    /// A negative value forgets the playback position.
    void triggerEnd(int data);

    void setTriggerSetting(const TriggerGroups& groups, const TriggerSendLists& sendLists);
    void setTriggerSettingclose();

Q_SIGNALS:
    void begainSend();
    /// Carries a SendResult.
    void endSend(int res);
    void firedListFailed();
    void TimeStart(int second);
    void PlayBackHit(int kind);
    /// After a file send or playback that passed over lines which looked like frames, before its endSend.
    void linesUnreadable(qint64 lines);

private:
    using Request = std::function<void(const std::stop_token&)>;

    /// Replaced as a whole, while other threads may still be working with the previous one.
    struct ArmedTriggers {
        const TriggerSet set;
        std::stop_source withdrawal;
    };

    void replaceTriggers(std::shared_ptr<ArmedTriggers> triggers);
    SendJob listJob(ListSender::Origin origin, const std::vector<TaskData>& tasks, int mode);
    void serveRequests(const std::stop_token& stop);
    /// From the thread of a send.
    void reportUnreadable(std::uint64_t lines);

    SendChannel& m_channel;
    TransportSender m_transport;
    Guarded<std::shared_ptr<ArmedTriggers>> m_triggers;
    Player m_player;
    SendScheduler m_scheduler;
    LockedQueue<Request> m_requests;
    std::jthread m_requestThread;
};

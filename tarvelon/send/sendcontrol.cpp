#include "tarvelon/send/sendcontrol.h"

#include "tarvelon/send/engine/filesender.h"
#include "tarvelon/send/engine/framesenders.h"

SendControl::SendControl(SendChannel& channel)
    : m_channel(channel), m_transport(channel), m_player(channel),
      m_requestThread([this](const std::stop_token& stop) { serveRequests(stop); })
{
    connect(&m_scheduler, &SendScheduler::begainSend, this, &SendControl::begainSend);
    connect(&m_scheduler, &SendScheduler::endSend, this, &SendControl::endSend);
    connect(&m_player, &Player::TimeStart, this, &SendControl::TimeStart);
    connect(&m_player, &Player::PlayBackHit, this, &SendControl::PlayBackHit);
    connect(&m_player, &Player::linesUnreadable, this, &SendControl::linesUnreadable);
}

SendControl::~SendControl()
{
    shutDown();
}

void SendControl::shutDown()
{
    // First, because the playback thread can be inside a fired list.
    setTriggerSettingclose();
    m_scheduler.shutDown();
    m_requestThread = {};
}

bool SendControl::react(const Ovix_CANFD_Data& frame)
{
    const auto triggers = m_triggers.get();
    const auto fired = triggers ? DisposeConditon(triggers->set.groups, frame) : std::nullopt;
    if (fired && fired->send) {
        const SendJob job =
            listJob(ListSender::Origin::Trigger, triggers->set.sendLists.value(fired->group), SequentialSend);
        if (job(triggers->withdrawal.get_token()) == SendFailed)
            Q_EMIT firedListFailed();
    }
    return fired && fired->pause;
}

void SendControl::onBegainBaseSend(quint32 sendTime, quint32 sendInterval, quint8 IDIncrease, quint8 frameTime,
                                   const Ovix_CANFD_Transmit_Data& data)
{
    const BaseSendRequest request{sendTime, sendInterval, IDIncrease, frameTime, data};
    m_scheduler.start(
        [this, request](const std::stop_token& stop) { return baseSendThread(m_channel, stop, request); });
}

void SendControl::onBegainTaskSend(const std::vector<TaskData>& tasks, int nType)
{
    m_scheduler.start(listJob(ListSender::Origin::TaskPanel, tasks, nType));
}

void SendControl::onBegainFileSend(const QString& strFile, const FileSendParam& p)
{
    m_scheduler.start([this, strFile, p](const std::stop_token& stop) {
        std::uint64_t unreadable = 0;
        const SendResult result = fileSendThread(m_channel, stop, strFile, p, unreadable);
        reportUnreadable(unreadable);
        return result;
    });
}

void SendControl::onDBCSendDATA(const std::vector<TaskData>& vecDatas, int nTaskType)
{
    m_scheduler.start(listJob(ListSender::Origin::DbcPanel, vecDatas, nTaskType), SendScheduler::Queue::DbcLists);
}

void SendControl::stopSending()
{
    m_scheduler.stop();
}

void SendControl::onBeginOBdSend(const Ovix_CANFD_Data& frame)
{
    m_requests.push([this, frame](const std::stop_token&) { singleFrameSendThread(m_channel, frame); });
}

void SendControl::J939Send(quint32 counts, quint8 frames, const Ovix_CANFD_Transmit_Data& data)
{
    m_requests.push(
        [=, this](const std::stop_token& stop) { repeatJ1939Frame(m_channel, stop, counts, frames, data); });
}

void SendControl::onPlayBackData(const QString& file, const PlaybackParame& p)
{
    m_scheduler.start(m_player.command(file, p), SendScheduler::Queue::Playback);
}

void SendControl::onPausePlayBack()
{
    m_player.pause();
}

void SendControl::onStepPlayBack()
{
    m_player.pause();
}

void SendControl::onStopPlayBack()
{
    stopSending();
    m_player.forgetPosition();
    Q_EMIT TimeStart(g_nPlaybackStart);
}

// The playback clock is read from the frames themselves, so there is none to reset for the other values.
void SendControl::triggerEnd(int data)
{
    if (data < 0)
        m_player.forgetPosition();
}

void SendControl::setTriggerSetting(const TriggerGroups& groups, const TriggerSendLists& sendLists)
{
    replaceTriggers(groups.isEmpty() ? nullptr : std::make_shared<ArmedTriggers>(ArmedTriggers{{groups, sendLists}}));
}

void SendControl::setTriggerSettingclose()
{
    replaceTriggers(nullptr);
}

void SendControl::replaceTriggers(std::shared_ptr<ArmedTriggers> triggers)
{
    const auto previous = m_triggers.get();
    m_triggers.set(std::move(triggers));
    if (previous)
        previous->withdrawal.request_stop();
}

SendJob SendControl::listJob(ListSender::Origin origin, const std::vector<TaskData>& tasks, int mode)
{
    return [=, this](const std::stop_token& stop) {
        return ListSender(m_channel, m_transport, origin, tasks).taskSendThread(stop, mode);
    };
}

void SendControl::reportUnreadable(std::uint64_t lines)
{
    // Before the end of the send, which is queued behind it.
    if (lines != 0)
        QMetaObject::invokeMethod(
            this, [this, lines] { Q_EMIT linesUnreadable(qint64(lines)); }, Qt::QueuedConnection);
}

void SendControl::serveRequests(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        for (const Request& request : m_requests.waitAndTakeAll(stop))
            request(stop);
    }
}

#include "tarvelon/send/sendtabs.h"

#include "common/hextext.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/logs/lognotices.h"
#include "tarvelon/send/panels/basesendwidget.h"
#include "tarvelon/send/panels/filesendwidget.h"
#include "tarvelon/send/panels/panelparts.h"
#include "tarvelon/send/panels/tasksendwidget.h"
#include "tarvelon/send/playback/dataplaybackdialog.h"

#include <QMessageBox>
#include <QTabWidget>

SendTabs::SendTabs(SendChannel& channel, QTabWidget& tabs)
    : m_control(channel), m_tabs(tabs), m_baseSend(new BaseSendWidget), m_taskSend(new TaskSendWidget),
      m_fileSend(new FileSendWidget), m_playback(new DataPlaybackDialog)
{
    for (QWidget* panel : QList<QWidget*>{m_baseSend, m_taskSend, m_fileSend, m_playback})
        tabs.addTab(panel, {});
    retranslate();
    tabs.installEventFilter(this);

    SendControl* control = &m_control;
    connect(m_baseSend, &BaseSendWidget::BaseSend, control, &SendControl::onBegainBaseSend);
    connect(m_baseSend, &BaseSendWidget::stopBaseSend, control, &SendControl::stopSending);
    connect(m_taskSend, &TaskSendWidget::begainTaskSend, control,
            [this](int nType) { m_control.onBegainTaskSend(m_taskSend->getTasks(), nType); });
    connect(m_taskSend, &TaskSendWidget::stopTaskSend, control, &SendControl::stopSending);
    connect(m_fileSend, &FileSendWidget::fileSend, control, &SendControl::onBegainFileSend);
    connect(m_fileSend, &FileSendWidget::stopFileSend, control, &SendControl::stopSending);
    connect(m_playback, &DataPlaybackDialog::Playback, control, &SendControl::onPlayBackData);
    connect(m_playback, &DataPlaybackDialog::stopPlayBack, control, &SendControl::onStopPlayBack);
    connect(m_playback, &DataPlaybackDialog::pausePlayBack, control, &SendControl::onPausePlayBack);
    connect(m_playback, &DataPlaybackDialog::stepPlayBack, control, &SendControl::onStepPlayBack);
    connect(m_playback, &DataPlaybackDialog::trigger, control, &SendControl::triggerEnd);
    connect(control, &SendControl::PlayBackHit, m_playback, &DataPlaybackDialog::showHit);
    connect(control, &SendControl::TimeStart, m_playback, &DataPlaybackDialog::TimeEnds);
    connect(control, &SendControl::begainSend, this, &SendTabs::onBegainSend);
    connect(control, &SendControl::endSend, this, &SendTabs::onEndSend);
    connect(control, &SendControl::firedListFailed, this, [this] { report(tr("Fail to send")); });
    connect(control, &SendControl::linesUnreadable, this,
            [this](qint64 lines) { report(LogNotices::unreadableFrames(std::uint64_t(lines))); });
}

void SendTabs::setProtocolIndex(int protocol, int driverFamily)
{
    m_baseSend->initProtocolList(protocol, driverFamily);
    m_taskSend->setChannelProtocol(protocol);
    m_fileSend->initProtocolList(protocol);
}

BaseSendParam SendTabs::baseSendParam() const
{
    return m_baseSend->param();
}

void SendTabs::setBaseSendParam(const BaseSendParam& param)
{
    m_baseSend->setParam(param);
}

void SendTabs::setBaseSendData(const QString& data)
{
    m_baseSend->setData(data);
}

void SendTabs::onMoveSend(const Ovix_CANFD_Data& frame)
{
    BaseSendParam param = baseSendParam();
    param.FrameType = frame.isExtended();
    param.FrameFormat = frame.isRemote();
    param.Protocol = quint8(protocolIndexOf(frame.kind()));
    param.ID = frame.id();
    param.Len = frame.length;
    param.Data = text::hexBytes(frame.bytes());
    setBaseSendParam(param);
    m_tabs.setCurrentWidget(m_baseSend);
}

void SendTabs::onMoveList(const Ovix_CANFD_Data& frame)
{
    m_taskSend->addTask({.id = frame.id(),
                         .frameType = frame.isExtended(),
                         .frameFormat = frame.isRemote(),
                         .protocol = quint8(protocolIndexOf(frame.kind())),
                         .dataLen = frame.length,
                         .strData = text::hexBytes(frame.bytes()),
                         .name = IdentifierLabel::find(DataHub::instance().nameMap.get(), frame.id()).name});
    m_tabs.setCurrentWidget(m_taskSend);
}

bool SendTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void SendTabs::retranslate()
{
    const QStringList titles{tr("Base send"), tr("Task send"), tr("File send"), tr("PlayBack")};
    for (int tab = 0; tab < titles.size(); ++tab)
        m_tabs.setTabText(tab, titles[tab]);
}

void SendTabs::onBegainSend()
{
    showSending(true);
}

void SendTabs::onEndSend(int res)
{
    showSending(false);
    if (res == SendFailed)
        report(tr("Fail to send"));
    else if (res == SendFileMalformed)
        report(tr("File format is incorrect"));
    else if (res == SendNoFrames)
        report(tr("No frame was found in the file."));
}

void SendTabs::showSending(bool sending)
{
    const auto switchButtons = [sending](auto* panel) {
        panel->setSendButtonEnabled(!sending);
        panel->setStopButtonEnabled(sending);
    };
    switchButtons(m_baseSend);
    switchButtons(m_taskSend);
    switchButtons(m_fileSend);
    switchButtons(m_playback);
}

// A trigger can fail for every frame that arrives; one box says it all.
void SendTabs::report(const QString& failure)
{
    if (!m_report || !m_report->isVisible() || m_report->text() != failure)
        m_report = PanelParts::announce(&m_tabs, failure);
}

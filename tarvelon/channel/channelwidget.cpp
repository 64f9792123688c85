#include "tarvelon/channel/channelwidget.h"

#include "common/hextext.h"
#include "tarvelon/channel/dialogs/errorframeinfodialog.h"
#include "tarvelon/channel/dialogs/findid.h"
#include "tarvelon/channel/pipeline/receivethreads.h"
#include "tarvelon/channel/saving/logactions.h"
#include "tarvelon/channel/table/frametablepresenter.h"
#include "tarvelon/channel/table/rowmenu.h"
#include "tarvelon/channel/trace/idcatchwidget.h"
#include "tarvelon/channel/trace/idtracewidget.h"
#include "tarvelon/charging/gbt27931widget.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/dbcview/receive/dbcwidget.h"
#include "tarvelon/dbcview/transmit/dbctransmitwidget.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "tarvelon/send/sendtabs.h"
#include "ui_channelwidget.h"
#include "widgets/popups.h"

#include <QKeyEvent>

ChannelWidget::ChannelWidget(quint16 code, QWidget* parent)
    : QWidget(parent), m_windowKind(code & 0xFF), m_ui(std::make_unique<Ui::ChannelWidget>()),
      m_pipeline(code >> 8, this), m_rowMenu(new RowMenu(m_pipeline.display, this))
{
    qRegisterMetaType<Ovix_CANFD_Data>();
    m_ui->setupUi(this);
    m_ui->m_pToolBar->setChannel(m_windowKind);
    m_table = std::make_unique<FrameTablePresenter>(*m_ui->m_pTableWidgetDatas, *m_ui->m_pVerticalScrollBar, m_pipeline,
                                                    isMergeWindow());
    m_logActions = std::make_unique<LogActions>(m_pipeline, *m_ui->m_pToolBar, isMergeWindow());
    m_sendTabs = std::make_unique<SendTabs>(m_sendChannel, *m_ui->m_pTabWidgetSend);
    setUpSplitter();
    connectToolBar();
    connectRowMenu();
    connectSending();
    connect(&m_pipeline, &ChannelPipeline::updateData, &m_pacer, &UpdatePacer::request, Qt::DirectConnection);
    connect(&m_pipeline, &ChannelPipeline::obdResponse, this, &ChannelWidget::SendToOBD, Qt::DirectConnection);
    connect(&m_pacer, &UpdatePacer::due, this, &ChannelWidget::onDisplayChanged);

    if (isMergeWindow()) {
        // What an earlier merge window left came before this one.
        DataHub::instance().mergeFeed.frames.clear();
        DataHub::instance().mergeFeed.open = true;
    }
    m_receiver = std::jthread(isMergeWindow() ? mergedChannelThread : receiveThread, std::ref(m_pipeline));
}

ChannelWidget::~ChannelWidget()
{
    stopAllThreads();
}

void ChannelWidget::setUpSplitter()
{
    // The panels scroll sideways, or their width would keep eight windows from fitting side by side.
    QScrollArea* sendArea = m_ui->m_pSendArea;
    sendArea->setMinimumHeight(m_ui->m_pTabWidgetSend->minimumSizeHint().height() +
                               sendArea->horizontalScrollBar()->sizeHint().height());
    sendArea->setHidden(isMergeWindow());
    m_ui->m_pSplitter->setContentsMargins(2, 0, 2, 0);
    m_ui->m_pSplitter->setSizes({100, 20});
    m_ui->m_pSplitter->setStretchFactor(0, 1);
}

void ChannelWidget::connectToolBar()
{
    using Bar = ChannelToolBar;
    const Bar* bar = m_ui->m_pToolBar;
    connect(bar, &Bar::clearContent, this, &ChannelWidget::onClearContent);
    connect(bar, &Bar::pauseDisplay, this, &ChannelWidget::setDisplayRunning);
    connect(bar, &Bar::scrollDisplay, this, &ChannelWidget::onScrollDisplay);
    connect(bar, &Bar::classiDisplay, this, &ChannelWidget::onClassiDisplay);
    connect(bar, &Bar::sendFrameDisplay, this, &ChannelWidget::setSendFrameDisplay);
    connect(bar, &Bar::timeDisplay, m_table.get(), &FrameTablePresenter::setTimeMode);
    connect(bar, &Bar::dataDisplay, m_table.get(), &FrameTablePresenter::setDataFormat);
    connect(bar, &Bar::IDCatchSet, this, &ChannelWidget::IDCatchset);
    connect(bar, &Bar::DBCSet, this, &ChannelWidget::DBCSet);
    connect(bar, &Bar::errorFrameDisplay, this, &ChannelWidget::onErrorFrameDisplay, Qt::QueuedConnection);
    connect(bar, &Bar::runCharge, this, &ChannelWidget::onRunCharge);
    connect(bar, &Bar::ReturnDisplay, this, &ChannelWidget::onSelectiveDis);
    connect(bar, &Bar::onMergeCurrentChannel, this, &ChannelWidget::onMergeChannel);
}

void ChannelWidget::connectRowMenu()
{
    connect(m_ui->m_pTableWidgetDatas, &QWidget::customContextMenuRequested, this,
            &ChannelWidget::onTableWidgetDatasCustomContextMenuRequested);
    connect(m_rowMenu, &RowMenu::findRequested, this, &ChannelWidget::onFindID);
    connect(m_rowMenu, &RowMenu::copyRequested, m_table.get(), &FrameTablePresenter::onCopy);
    connect(m_rowMenu, &RowMenu::namesChanged, m_table.get(), &FrameTablePresenter::refillInPlace);
}

void ChannelWidget::connectSending()
{
    SendControl* control = &m_sendTabs->control();
    m_pipeline.setTrigger(control);
    connect(m_rowMenu, &RowMenu::moveToSend, m_sendTabs.get(), &SendTabs::onMoveSend);
    connect(m_rowMenu, &RowMenu::moveToList, m_sendTabs.get(), &SendTabs::onMoveList);
    connect(control, &SendControl::begainSend, this, [this] {
        m_pipeline.state.sending = true;
        Q_EMIT begainSend();
    });
    connect(control, &SendControl::endSend, this, [this](int res) {
        m_pipeline.state.sending = false;
        Q_EMIT endSend(res);
    });
}

void ChannelWidget::stopAllThreads(const QVector<ChannelWidget*>& windows)
{
    std::vector<ChannelWidget*> running;
    for (ChannelWidget* window : windows) {
        window->m_toolWindows.deleteAll();
        window->m_sendTabs->control().shutDown(); // Before the receive thread, which can be inside a trigger's list.
        window->m_pipeline.state.sending = false;
        if (window->m_receiver.joinable())
            running.push_back(window);
    }
    // The merge window takes what the others have brought, to the last.
    std::ranges::stable_partition(running, [](const ChannelWidget* window) { return !window->isMergeWindow(); });
    for (ChannelWidget* window : running)
        window->m_receiver.request_stop();
    for (ChannelWidget* window : running)
        window->m_receiver.join();
    for (ChannelWidget* window : running) {
        if (window->isMergeWindow())
            DataHub::instance().mergeFeed.open = false;
        window->stopRealTimeSave();
    }
    // Also a recording begun once the window's threads had stopped, as while the program's end waits for the files.
    for (ChannelWidget* window : windows) {
        if (std::ranges::find(running, window) == running.end())
            window->stopRealTimeSave();
    }
}

std::pair<quint32, quint32> ChannelWidget::frameCounts() const
{
    return {m_pipeline.state.transmittedFrames, m_pipeline.state.receivedFrames};
}

void ChannelWidget::stopRealTimeSave()
{
    m_logActions->stopRealTimeSave();
}

bool ChannelWidget::isCompletingFile() const
{
    return m_logActions->isCompleting();
}

void ChannelWidget::setProtocolIndex(quint32 index)
{
    m_sendTabs->setProtocolIndex(static_cast<int>(index), OvixCANFDInterface::getInstance()->driverFamily());
}

void ChannelWidget::setBaseSendParam(const BaseSendParam& param)
{
    m_sendTabs->setBaseSendParam(param);
}

BaseSendParam ChannelWidget::baseSendParam() const
{
    return m_sendTabs->baseSendParam();
}

void ChannelWidget::setBaseSendData(const QString& data)
{
    m_sendTabs->setBaseSendData(data);
}

void ChannelWidget::stopSending()
{
    m_sendTabs->control().stopSending();
}

void ChannelWidget::onDBCSendDATA(const std::vector<TaskData>& vecDatas, int nTaskType)
{
    m_sendTabs->control().onDBCSendDATA(vecDatas, nTaskType);
}

void ChannelWidget::onBeginOBdSend(const Ovix_CANFD_Data& frame)
{
    m_sendTabs->control().onBeginOBdSend(frame);
}

void ChannelWidget::J939Send(uint32_t counts, uint32_t, uint8_t frames, uint8_t, const Ovix_CANFD_Transmit_Data& data)
{
    m_sendTabs->control().J939Send(counts, frames, data);
}

void ChannelWidget::setTriggerSetting(const TriggerGroups& groups, const TriggerSendLists& sendLists)
{
    m_sendTabs->control().setTriggerSetting(groups, sendLists);
}

void ChannelWidget::setTriggerSettingclose()
{
    m_sendTabs->control().setTriggerSettingclose();
}

void ChannelWidget::onDisplayChanged()
{
    onUpdateData(DisplayBuffer::kTail);
    for (const Ovix_CANFD_Data& frame : m_pipeline.tracedFrames.takeAll()) {
        Q_EMIT SendToIDTrace(frame);
        Q_EMIT SendToIDCatch(frame);
    }
}

void ChannelWidget::onUpdateData(int nVal)
{
    ChannelState& state = m_pipeline.state;
    if (state.displayPaused && nVal == DisplayBuffer::kTail)
        return;
    // A trigger's request becomes a pause here, with the frame that fired it on screen.
    if (state.batchStop && !state.displayPaused.exchange(true))
        m_ui->m_pToolBar->setPauseSwitch(false);
    m_table->refill(nVal);
}

void ChannelWidget::setDisplayRunning(bool running)
{
    m_pacer.flush(); // A pause must not hide the frames that came just before it.
    m_pipeline.state.displayPaused = !running;
    m_pipeline.state.batchStop = !running;
    if (running)
        m_pacer.request(); // Sent and merged frames have gone on filling the buffer.
}

void ChannelWidget::onClearContent()
{
    m_pipeline.clear();
    m_table->refill(DisplayBuffer::kTail);
}

void ChannelWidget::onScrollDisplay()
{
    m_table->setDisplayMode(DisplayMode::Scroll);
}

void ChannelWidget::onClassiDisplay()
{
    m_table->setDisplayMode(DisplayMode::Classified);
}

void ChannelWidget::setSendFrameDisplay(int nType)
{
    m_pipeline.display.setShowsSentFrames(nType == 1);
    onUpdateData(DisplayBuffer::kTail);
}

void ChannelWidget::onMergeChannel(const QList<int>& channels)
{
    m_pipeline.mergedChannels.set(channels);
}

void ChannelWidget::onSelectiveDis()
{
    m_table->applyColumnChoice();
    onUpdateData(DisplayBuffer::kTail);
}

void ChannelWidget::onErrorFrameDisplay()
{
    const StatusLayout layout = statusLayoutOf(OvixCANFDInterface::getInstance()->driverFamily());
    ErrorFrameInfoDialog(m_pipeline.errorFrames.snapshot(), layout).exec();
}

void ChannelWidget::onTableWidgetDatasCustomContextMenuRequested()
{
    if (const auto frame = m_table->selectedFrame(); frame && !m_pipeline.state.isBusy())
        m_rowMenu->popupFor(*frame, QCursor::pos());
}

void ChannelWidget::onFindID()
{
    auto* dialog = new FindID(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FindID::FINDIDSEARCH, this,
            [this, dialog](bool up, const QString& id) { onFINDID(up, id, dialog); });
    connect(this, &ChannelWidget::onFINDCOUNT, dialog, &FindID::onSHOWCOUNT);
    dialog->open();
}

void ChannelWidget::onFINDID(bool up, const QString& id, QWidget* dialog)
{
    const std::optional<quint32> number = text::parseHex(id);
    if (const auto match = !number ? std::nullopt : up ? m_table->findPrevious(*number) : m_table->findNext(*number)) {
        Q_EMIT onFINDCOUNT(match->current, match->total);
        return;
    }
    showInformation(dialog, tr("Hit"), tr("No matching ID was found."), Qt::WindowModal);
}

void ChannelWidget::DBCSet(int nType)
{
    if (nType == 0)
        onRunDBCShow();
    else
        onrunDBCSend();
}

void ChannelWidget::onRunDBCShow()
{
    if (m_toolWindows.raise<DBCWidget>())
        return;
    m_pipeline.toolFeeds.dbcView.frames.clear();
    m_toolWindows.show(new DBCWidget(channelIndex(), m_pipeline.toolFeeds.dbcView));
}

void ChannelWidget::onrunDBCSend()
{
    if (m_pipeline.toolFeeds.dbcTransmitOpen)
        return;
    auto* panel = new DBCTransmitWidget(m_pipeline.toolFeeds.dbcTransmitOpen);
    connect(panel, &DBCTransmitWidget::DBCSend, this, &ChannelWidget::onDBCSendDATA);
    connect(panel, &DBCTransmitWidget::stopDBCSend, this, &ChannelWidget::stopSending);
    connect(panel, &DBCTransmitWidget::Close, this, &ChannelWidget::stopSending);
    connect(this, &ChannelWidget::endSend, panel, &DBCTransmitWidget::slg_stop);
    m_toolWindows.show(panel);
}

void ChannelWidget::onRunCharge()
{
    if (FrameFeed& feed = m_pipeline.toolFeeds.chargingFeed; !feed.open)
        m_toolWindows.show(new GBT27931Widget(isMergeWindow() ? kMergeWindowKind : channelIndex(), feed));
}

void ChannelWidget::IDCatchset(int nType)
{
    if (nType == 0)
        onRunIDCatch();
    else
        onRunIDTrace();
}

void ChannelWidget::onRunIDCatch()
{
    auto* window = new IDCatchWidget;
    connect(window, &IDCatchWidget::slg_ID, this, &ChannelWidget::setRecvID);
    connect(window, &IDCatchWidget::slg_close, this, &ChannelWidget::clearID);
    connect(this, &ChannelWidget::SendToIDCatch, window, &IDCatchWidget::RecvFromChannel);
    ++m_tracingWindows;
    m_toolWindows.show(window);
}

void ChannelWidget::onRunIDTrace()
{
    auto* window = new IDTraceWidget;
    window->setChannel(isMergeWindow() ? kMergeWindowKind : channelIndex());
    connect(window, &IDTraceWidget::slg_ID, this, &ChannelWidget::setRecvID);
    connect(window, &IDTraceWidget::slg_close, this, &ChannelWidget::clearID);
    connect(this, &ChannelWidget::SendToIDTrace, window, &IDTraceWidget::RecvDataFromChannel);
    ++m_tracingWindows;
    m_toolWindows.show(window);
}

void ChannelWidget::clearID()
{
    if (--m_tracingWindows == 0)
        m_pipeline.tracedFrames.reset();
}

void ChannelWidget::setRecvID(int id, int type)
{
    if (type == ForSignalWindows)
        m_pipeline.signalFeed.addIdentifier(static_cast<quint32>(id) & ovix::IdMask);
    else if (type == ForTracing)
        m_pipeline.tracedFrames.addIdentifier(id);
}

void ChannelWidget::TransmissionID(int on)
{
    m_pipeline.state.chartFeedOn = static_cast<quint8>(on) != 0;
}

void ChannelWidget::ClearPreviousCache()
{
    m_pipeline.chartFeed.clear();
}

void ChannelWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_C)
        m_table->onCopy();
    else
        QWidget::keyPressEvent(event);
}

void ChannelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_table->retranslate();
    QWidget::changeEvent(event);
}

#pragma once

#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/channel/pipeline/pipelinesendchannel.h"
#include "tarvelon/channel/toolwindows.h"
#include "tarvelon/channel/trace/tracesignals.h"
#include "tarvelon/channel/updatepacer.h"
#include "tarvelon/channel/windowkind.h"
#include "tarvelon/core/trigger.h"

#include <QWidget>

#include <memory>
#include <thread>

class FrameTablePresenter;
class LogActions;
class RowMenu;
class SendTabs;

namespace Ui {
class ChannelWidget;
}

/// The window of one channel, or the merge window, which shows all channels together. It wires the parts that do the
/// work: the pipeline with its thread, the table's presenter, the tool bar and the tool windows.
class ChannelWidget : public QWidget
{
    Q_OBJECT

public:
    /// The high byte of `code` is the channel number, the low byte the window kind (windowkind.h).
    /// Frames are received from construction on.
    explicit ChannelWidget(quint16 code, QWidget* parent = nullptr);
    ~ChannelWidget() override;

    /// Closes the tool windows and returns when every thread of this window has ended.
    void stopAllThreads() { stopAllThreads({this}); }
    /// The same for many windows at one moment: their receive threads stop together, each with what its driver still
    /// holds, and then their recordings stop, to be completed on their writers' threads. The merge window goes last.
    static void stopAllThreads(const QVector<ChannelWidget*>& windows);

    /// 0 in the merge window.
    quint8 channelIndex() const { return m_pipeline.channel(); }
    bool isMergeWindow() const { return m_windowKind == kMergeWindowKind; }
    /// Transmitted and received frames. From any thread.
    std::pair<quint32, quint32> frameCounts() const;

    /// The frames that wait for the chart program, oldest first.
    std::vector<Ovix_CANFD_Data> takeChartFrames() { return m_pipeline.chartFeed.takeAll(); }
    /// The received frames that wait for the signal windows, oldest first.
    std::vector<Ovix_CANFD_Data> takeSignalFrames() { return m_pipeline.signalFeed.takeAll(); }

    bool isSending() const { return m_pipeline.state.sending; }
    void stopSending();
    bool isRealTimeSaving() const { return m_pipeline.saveFeed.open; }
    /// Returns at once; the log is completed on its writer's thread (CompletingFiles).
    void stopRealTimeSave();
    /// A stopped recording of this window is still completing its file.
    bool isCompletingFile() const;

    void setProtocol(quint8 code) { m_protocolCode = code; }
    void setProtocolIndex(quint32 index);
    void setBaseSendParam(const BaseSendParam& param);
    BaseSendParam baseSendParam() const;
    void setBaseSendData(const QString& data);

    // For the bus-load display.
    void setTiming(quint32 arbitration, quint32 data) { m_timing = {arbitration, data}; }
    std::pair<quint32, quint32> timing() const { return m_timing; }
    void setBusLoadCounting(bool on) { m_pipeline.state.busLoadCounting = on; }
    void resetBusBits() { m_pipeline.state.busBits = 0; }
    quint32 totalBusBits() const { return m_pipeline.state.busBits; }

Q_SIGNALS:
    void begainSend();
    /// Carries a SendResult.
    void endSend(int res);
    void onFINDCOUNT(int current, int total);
    void SendToIDCatch(const Ovix_CANFD_Data& frame);
    void SendToIDTrace(const Ovix_CANFD_Data& frame);
    /// Comes on the thread that shows the frame.
    void SendToOBD(const Ovix_CANFD_Data& frame);

public Q_SLOTS:
    /// Refills the table from that position, or for -1 with the last entries unless the display is paused.
    void onUpdateData(int nVal);
    void onClearContent();
    void onScrollDisplay();
    void onClassiDisplay();
    void onSelectiveDis();
    void setSendFrameDisplay(int nType);
    void onMergeChannel(const QList<int>& channels);
    void onErrorFrameDisplay();
    void IDCatchset(int nType);
    void onRunCharge();
    void onRunIDCatch();
    void onRunIDTrace();
    void onFindID();
    /// 0 opens the DBC receive view, 1 the DBC transmit panel.
    void DBCSet(int nType);
    void onRunDBCShow();
    void onrunDBCSend();

    /// `type` is an IdentifierUse.
    void setRecvID(int id, int type);
    /// Switches the chart feed on or off.
    void TransmissionID(int on);
    void ClearPreviousCache();

    // The requests of the tool windows; see SendControl.
    void onDBCSendDATA(const std::vector<TaskData>& vecDatas, int nTaskType);
    void onBeginOBdSend(const Ovix_CANFD_Data& frame);
    /// `counts` driver calls of `frames` copies each. They go out on this window's channel, without a pause.
    void J939Send(uint32_t counts, uint32_t interval, uint8_t frames, uint8_t idx,
                  const Ovix_CANFD_Transmit_Data& data);
    void setTriggerSetting(const TriggerGroups& groups, const TriggerSendLists& sendLists);
    void setTriggerSettingclose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpSplitter();
    void connectToolBar();
    void connectRowMenu();
    void connectSending();
    void onDisplayChanged();
    void setDisplayRunning(bool running);
    void onTableWidgetDatasCustomContextMenuRequested();
    void onFINDID(bool up, const QString& id, QWidget* dialog);
    void clearID();

    const quint8 m_windowKind;
    std::pair<quint32, quint32> m_timing;
    quint8 m_protocolCode = 0;
    int m_tracingWindows = 0; ///< Open capture and trace windows.

    // Each of these uses only what stands above it.
    std::unique_ptr<Ui::ChannelWidget> m_ui;
    UpdatePacer m_pacer{this};
    ChannelPipeline m_pipeline;
    PipelineSendChannel m_sendChannel{m_pipeline};
    std::unique_ptr<SendTabs> m_sendTabs;
    std::unique_ptr<FrameTablePresenter> m_table;
    std::unique_ptr<LogActions> m_logActions;
    RowMenu* m_rowMenu;
    ToolWindows m_toolWindows{*this};
    std::jthread m_receiver;
};

#pragma once

#include "tarvelon/send/sendcontrol.h"

#include <QPointer>

class BaseSendWidget;
class DataPlaybackDialog;
class FileSendWidget;
class QMessageBox;
class QTabWidget;
class TaskSendWidget;

/// The sending side of a channel window: it fills a tab widget with the four send panels, owns the SendControl that
/// carries out their requests, switches their buttons and reports a failed send.
class SendTabs : public QObject
{
    Q_OBJECT

public:
    SendTabs(SendChannel& channel, QTabWidget& tabs);

    SendControl& control() { return m_control; }

    /// Tells the panels what the channel and its driver can send.
    void setProtocolIndex(int protocol, int driverFamily);
    BaseSendParam baseSendParam() const;
    void setBaseSendParam(const BaseSendParam& param);
    void setBaseSendData(const QString& data);

    /// Put a frame into the basic send panel, or at the end of the task list, and bring that tab to the front.
    void onMoveSend(const Ovix_CANFD_Data& frame);
    void onMoveList(const Ovix_CANFD_Data& frame);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();
    void onBegainSend();
    void onEndSend(int res);
    void showSending(bool sending);
    void report(const QString& failure);

    SendControl m_control;
    QTabWidget& m_tabs;
    BaseSendWidget* m_baseSend;
    TaskSendWidget* m_taskSend;
    FileSendWidget* m_fileSend;
    DataPlaybackDialog* m_playback;
    QPointer<QMessageBox> m_report;
};

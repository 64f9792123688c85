#pragma once

#include "drivers/include/ovix.h"
#include "tarvelon/core/sendparams.h"

#include <QWidget>

#include <memory>

namespace Ui {
class BaseSendWidget;
}

/// The "Base send" tab: one frame, composed by hand and sent a number of times.
class BaseSendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseSendWidget(QWidget* parent = nullptr);
    ~BaseSendWidget() override;

    /// The driver family (0 USB, 1 and 2 network) limits the frames per call.
    void initProtocolList(int protocol, int driverFamily);
    void setSendButtonEnabled(bool enabled);
    void setStopButtonEnabled(bool enabled);

    BaseSendParam param() const;
    void setParam(const BaseSendParam& param);
    void setData(const QString& text);

Q_SIGNALS:
    /// `nIncrease` holds the identifier rule in bit 7 and the data rule below it.
    void BaseSend(quint32 sendTime, quint32 sendInterval, quint8 nIncrease, quint8 frameTime,
                  const Ovix_CANFD_Transmit_Data& data);
    void stopBaseSend();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onPushButtonSendClicked();
    void onPushButtonStopClicked();
    void onPushButtonEditeDataClicked();
    void onComboBoxDataLenCurrentIndexChanged(const QString& strText);
    void onComboBoxSendProtoTextChanged(const QString& strText);
    void FrameTypeChange(int Index);
    void setProtocol(int frameFormat);
    void fillDataLengthList(const QString& protocolText);
    QString dataRuleText(int rule) const;
    void retranslate();

    std::unique_ptr<Ui::BaseSendWidget> m_ui;
    int m_driverFamily = 0;
};

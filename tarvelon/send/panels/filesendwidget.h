#pragma once

#include "tarvelon/core/sendparams.h"

#include <QWidget>

#include <memory>

namespace Ui {
class FileSendWidget;
}

/// The "File send" tab: a frame log with its own timing, or any other file as raw data.
class FileSendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileSendWidget(QWidget* parent = nullptr);
    ~FileSendWidget() override;

    void initProtocolList(int protocol);
    void setSendButtonEnabled(bool enabled);
    void setStopButtonEnabled(bool enabled);

Q_SIGNALS:
    void fileSend(const QString& strFile, const FileSendParam& p);
    void stopFileSend();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onPushButtonOpen();
    void onPushButtonSend();
    void onPushButtonStop();
    void retranslate();

    std::unique_ptr<Ui::FileSendWidget> m_ui;
};

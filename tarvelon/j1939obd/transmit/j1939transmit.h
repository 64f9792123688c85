#pragma once

#include "tarvelon/j1939obd/transmit/j1939senditem.h"
#include "tarvelon/j1939obd/transmit/senddispatcher.h"

#include <QDialog>

#include <memory>

namespace Ui {
class J1939log;
}

/// The J1939 composer: builds one message at a time, keeps a list of messages, and sends them. The answers of a
/// peer reach it through ChannelFeedHub.
class J1939transmit : public QDialog
{
    Q_OBJECT

public:
    explicit J1939transmit(uint8_t channelCount, QWidget* parent = nullptr);
    ~J1939transmit() override;

    void reject() override;
    /// Writes the composer and the list to the file that the next window starts from, as closing does.
    void saveSettings() const;

Q_SIGNALS:
    /// Asks the channel to transmit the frame `count` times. Emitted on the dispatcher's thread.
    void signalSendJ1939(uint32_t count, uint32_t interval, uint8_t framesPerCall, uint8_t channel,
                         Ovix_CANFD_Transmit_Data frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_lineEdit_3_textEdited(const QString& text);

private:
    enum class SendState { Idle, Single, List };

    void initWidgets();
    void Translate();
    void loadSettings();

    // The composer
    quint32 identifier() const;
    bool isPdu2Mode() const;
    void rebuildSegmentTable();
    void onIdLineEditFinished();
    void selectPduMode(uint8_t pf);
    bool checkPduMode(uint32_t identifier);
    void clampDataLength();
    void oncurrentIndexChanged(int index);
    void editDataBytes();

    // The send list
    void addToSendList();
    void loadRowIntoComposer();
    void loadFrameInformation(const QString& text);
    void onDeleteItems();
    void onImport();
    void onexport();

    // Sending
    void onPushtransmit();
    void onPushListtransmit();
    J1939SendItem composedItem() const;
    std::vector<J1939SendItem> collectListItems() const;
    void startSend(SendState state, std::vector<J1939SendItem> items, int passes);
    void endSend();
    void setSending(SendState state);

    std::unique_ptr<Ui::J1939log> m_ui;
    bool m_splittingIdentifier = false;
    SendState m_sendState = SendState::Idle;
    SendDispatcher m_dispatcher;
    std::jthread m_worker; // uses the dispatcher
};

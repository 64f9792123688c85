#pragma once

#include "tarvelon/dbcview/receive/messagerow.h"

#include <QDialog>

#include <thread>

class QTreeWidgetItem;

namespace Ui {
class DBCSendWidget;
}

/// Sends a message of the receive view again, with signal values that the user may change. Closing ends the send.
class DBCSendWidget : public QDialog
{
    Q_OBJECT

public:
    DBCSendWidget(const MessageRow& row, int channel, QWidget* parent);
    ~DBCSendWidget() override;

    void done(int result) override;

Q_SIGNALS:
    void SendCompleted(bool b);

private:
    void buildTree(const MessageRow& row);
    void addSignalRow(const MessageRow& row, int signal);
    void showPayload();

    void openPersistentEditor(QTreeWidgetItem* pItem, int column);
    void focusEditor();
    void onItemSelectionChanged();
    void onItemChanged(QTreeWidgetItem* item, int column);
    void onPushButtonSendClick();
    void onSendCompleted(bool b);

    std::unique_ptr<Ui::DBCSendWidget> m_ui;
    const DbcMessagePtr m_pMessage;
    const int m_nChannel;
    QByteArray m_payload;
    QTreeWidgetItem* m_messageItem = nullptr;
    QTreeWidgetItem* m_hexItem = nullptr;
    QTreeWidgetItem* m_binaryItem = nullptr;
    QTreeWidgetItem* m_pEditItem = nullptr;
    std::jthread m_sendThread;
};

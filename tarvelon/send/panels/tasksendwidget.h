#pragma once

#include "tarvelon/core/sendparams.h"

#include <QWidget>

#include <memory>

class FrameTable;
class QTableWidgetItem;
struct TaskRow;

namespace Ui {
class TaskSendWidget;
}

/// The "Task send" tab: a list of frames that are sent in order, over and over, or each on its own timer.
class TaskSendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TaskSendWidget(QWidget* parent = nullptr);
    ~TaskSendWidget() override;

    /// The rows that are not unchecked.
    std::vector<TaskData> getTasks() const;
    /// Takes the frame itself from the record; count, interval and rules are those of a new row.
    void addTask(const TaskData& task);
    /// Decides the protocols of the rows that are added afterwards.
    void setChannelProtocol(int protocol);
    void setSendButtonEnabled(bool enabled);
    void setStopButtonEnabled(bool enabled);

Q_SIGNALS:
    /// Carries a SendMode.
    void begainTaskSend(int nType);
    void stopTaskSend();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onPushButtonAdd();
    void onPushButtonSave();
    void onPushButtonLoad();
    void onPushButtonSend();
    void onPushButtonStop();
    void onTableWidgetItemChanged(QTableWidgetItem* pItem);
    void offerDataRules(int row, int length);
    void showIdentifierName(int row);

    /// The row's data rule box names the first `ruleBytes` bytes.
    void appendRow(const TaskRow& content, int ruleBytes);
    TaskRow rowAt(int row) const;
    static QStringList sendTypeTexts();
    static QStringList ruleTexts();
    static QStringList dataRuleTexts(int bytes);

    std::unique_ptr<Ui::TaskSendWidget> m_ui;
    FrameTable* m_table = nullptr;
    int m_channelProtocol = 0;
};

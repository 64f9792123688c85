#pragma once

#include <QDialog>

#include <memory>

class MessageTable;

namespace Ui {
class DBCDataWidget;
}

/// The check list in which the user chooses the messages that the receive view shows.
class DBCDataWidget : public QDialog
{
    Q_OBJECT

public:
    DBCDataWidget(const MessageTable& messages, QWidget* parent);
    ~DBCDataWidget() override;

    /// By DbcMessage::frameId().
    QList<uint> getUncheckedIDs() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyHeaderLabels();
    void onCheckStausChange(bool bCheck);
    void onOK() { accept(); }

    std::unique_ptr<Ui::DBCDataWidget> m_ui;
};

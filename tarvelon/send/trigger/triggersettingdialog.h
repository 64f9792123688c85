#pragma once

#include "tarvelon/core/trigger.h"

#include <QDialog>

#include <memory>

class ConditionEditor;
class QCheckBox;
class QTableWidgetItem;
struct TriggerRow;

namespace Ui {
class TriggerSettingDialog;
}

/// Keeps the trigger rows of all channels, and starts and pauses them. They are in force only while it is open.
class TriggerSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TriggerSettingDialog(QWidget* parent = nullptr);
    ~TriggerSettingDialog() override;

    /// Writes the rows to the file that the next dialog starts from, as closing does.
    void storeSettings() const;

public Q_SLOTS:
    /// Escape takes the way of the close button.
    void reject() override { close(); }

Q_SIGNALS:
    /// For triggerSetsByChannel(). A row that is paused or disabled comes as an empty group.
    void sendCondition(const TriggerGroups& sendConditionData, const TriggerSendLists& sendConfig,
                       const QList<QString>& channelPerRow, const QList<int>& originalRowPerCondition,
                       bool hasAnyChecked);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onPushButtonAdd();
    void onPushButtonModification();
    void onPushButtonDelete();
    void onPushbButtonOK();
    void onPushButtonLaod();
    void onPushButtonSave();
    void onSendConfig();
    void CurrentRow(QTableWidgetItem* item);

    void applyConditions(bool start);
    void setEditingEnabled(bool enabled);
    void endEditing();
    /// The row being edited, or the one that Submit would add.
    int editedRow() const;
    void fillChannels();
    void Translate();

    QList<TriggerRow> rows() const;
    void setRows(const QList<TriggerRow>& rows);
    void appendRow(const TriggerRow& row);
    void showTexts(int index, const TriggerRow& row);
    QCheckBox* checkBox(int row) const;

    static constexpr int kNoRow = -1;

    std::unique_ptr<Ui::TriggerSettingDialog> m_ui;
    std::unique_ptr<ConditionEditor> m_editor;
    int m_nCurrentRow = kNoRow;
    TriggerGroups m_Conditions;    ///< one for each table row
    TriggerSendLists m_SendConfig; ///< by table row; the key behind the last row holds the list of a row to come
    bool m_bStarted = false;
};

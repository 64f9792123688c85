#pragma once

#include <QTreeWidget>

class DbcDatabase;

/// The messages of a DBC file with a check box for each of their signals. Checked rows are painted.
class SignalTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit SignalTree(QWidget* parent = nullptr);

    void addMessages(const DbcDatabase& database);
    // Neither of these emits signalToggled().
    void uncheck(QTreeWidgetItem* row);
    /// Checks the signals of these names in every message, and expands those messages.
    void checkAll(const QStringList& names);

    /// The DbcMessage::frameId() of a signal row's message.
    static quint32 messageId(const QTreeWidgetItem* row);
    static QString signalName(const QTreeWidgetItem* row);

Q_SIGNALS:
    /// The user has changed a row's check box.
    void signalToggled(QTreeWidgetItem* row, bool checked);

private:
    void setChecked(QTreeWidgetItem* row, bool checked);
    void onItemChanged(QTreeWidgetItem* row);
};

#pragma once

#include "grelmar/shell/database/threewidget.h"

#include <optional>

class DbcDatabase;

/// Lists the messages of a database by identifier, each with a heading row and its signals.
class SignalTree : public threewidget
{
    Q_OBJECT

public:
    explicit SignalTree(QWidget* parent = nullptr);

    void installSignalTree(const DbcDatabase& database);

    /// The identifier of the first listed message that has the named signal.
    std::optional<quint32> findSignalItem(const QString& signalName) const;
    /// The same, but the current row, which a drag has just left, decides between signals of one name.
    std::optional<quint32> RT_Search(const QString& signalName) const;
    /// Whether the message of that DbcMessage::frameId() is listed with the named signal.
    bool listsSignal(quint32 frameId, const QString& signalName) const;
    /// Shows only the messages whose identifier or signal names contain the text, whatever its case or "0x".
    void RT_SeekSignal(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateSignalTree();
};

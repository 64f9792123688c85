#pragma once

#include "common/dbcdatabase.h"

#include <QTableWidget>

/// The signals of one message of the send list. It checks what the user enters and leaves the payload to its owner.
class SignalTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { Name, RawValue, ActualValue, Description, Unit, Factor, Offset, StartBit, BitLength, Comment };

    explicit SignalTable(QWidget* parent = nullptr);

    /// Gives each signal a row, without a value until showPayload().
    void showMessage(const DbcMessage& message);
    void clearMessage();
    /// Null while the table is empty.
    const DbcMessage* message() const { return m_pCurMessage ? &*m_pCurMessage : nullptr; }

    /// Decodes every signal, also the multiplexed ones that the switch does not select.
    void showPayload(const QByteArray& payload);

Q_SIGNALS:
    /// `bits` is nothing for an entry that the signal cannot take. The owner answers with showPayload().
    void valueEntered(const DBC::Signal& signal, std::optional<uint64_t> bits);

private:
    void addSignalRow(int row);
    void onItemTextChange(int row, int column);
    void onCurrentIndexChange(int row, int64_t raw);
    void enterBits(const DBC::Signal& signal, std::optional<uint64_t> bits);
    const DBC::Signal& signalAt(int row) const { return *m_pCurMessage->signalList()[row]; }

    std::optional<DbcMessage> m_pCurMessage;
};

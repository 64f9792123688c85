#pragma once

#include "tarvelon/dbcview/receive/messagetable.h"

#include <QStringList>

/// A message of the receive view with the values of its signals. Texts are made only when they are asked for.
/// A copy is independent of the view and may go to another thread.
class MessageRow
{
public:
    enum Column {
        Number,
        Id,
        Name,
        Direction,
        Time,
        Pgn,
        Source,
        Destination,
        FrameType,
        FrameFormat,
        Length,
        Data,
        Comment,
        ColumnCount
    };
    enum SignalColumn {
        SignalName = 1,
        Value,
        Unit,
        RawValue,
        StartPosition,
        BitWidth,
        Factor,
        Offset,
        Description,
        Notes,
        SignalColumnCount
    };

    MessageRow(ReceivedMessage received, uint64_t number, bool j1939);

    /// Follows a later occurrence of the same message. A signal that it does not carry keeps its value.
    void refresh(ReceivedMessage received);

    const ReceivedMessage& received() const { return m_received; }
    const DbcMessage& message() const { return *m_received.message; }
    int signalCount() const { return static_cast<int>(m_signals.size()); }

    static QString title(int column);
    QString text(int column) const;

    /// The row of headings that stands above the signals.
    static QString signalTitle(int column);
    QString signalText(int signal, int column) const;
    /// Whether the value differs from the first one that the signal showed.
    bool hasChanged(int signal) const;

private:
    struct SignalState {
        std::optional<SignalValue> value;
        double firstValue = 0;
        bool refreshed = false;
    };

    void decodeSignals();
    QString j1939Text(int column) const;

    ReceivedMessage m_received;
    uint64_t m_number;
    bool m_j1939;
    std::vector<SignalState> m_signals;
};

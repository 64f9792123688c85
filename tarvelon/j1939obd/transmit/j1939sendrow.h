#pragma once

#include "tarvelon/j1939obd/transmit/j1939senditem.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <optional>

/// One row of the send list. It consists of the texts that the user sees, and so do the files that keep it; an
/// imported row may hold any text.
struct J1939SendRow {
    enum Column {
        SerialNumber,
        SendMode,
        Description,
        IdArea,
        Protocol,
        FrameInformation,
        Data,
        Count,
        Interval,
        ColumnCount
    };

    struct Message {
        QString idText;
        int length;
    };

    /// What the frame information says. Nothing when it cannot be read, or when the length needs more packets than
    /// a transfer can count.
    std::optional<Message> message(QRegularExpression::PatternOptions options = {}) const;
    /// Nothing for a row that a list send skips.
    std::optional<J1939SendItem> sendItem(quint8 channel) const;

    Qt::CheckState checkState = Qt::Checked;
    std::array<QString, ColumnCount> texts;
};

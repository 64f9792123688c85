#pragma once

#include "tarvelon/core/j1939.h"

#include <QTableWidget>

/// A J1939 identifier, one segment to a row. A value that breaks its segment's rule is reported, and the last valid
/// one comes back.
class SegmentTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Row { Priority, Reserved, DataPage, PduFormat, PduSpecific, Source, Pgn, RowCount };
    enum Column { NumberColumn, NameColumn, ValueColumn, StatusColumn, ColumnCount };

    explicit SegmentTable(QWidget* parent = nullptr);

    void retranslate();

    /// Starts over with the lowest identifier of that PDU mode.
    void rebuild(bool pdu2);

    j1939::Identifier identifier() const;
    void setIdentifier(const j1939::Identifier& identifier);

    /// "Priority:6|R:0|DP:0|PF:F0|PS(GE):01|SA:01|PGN:F001|"
    QString segmentString() const;
    /// A text of another shape changes nothing.
    void setSegmentString(const QString& text);

Q_SIGNALS:
    void identifierChanged(quint32 identifier);

private:
    void onSegmentItemChanged(QTableWidgetItem* changed);
    void enter(int row, const QString& text);
    void showStatus(int row, bool valid);
    void recompute();
};

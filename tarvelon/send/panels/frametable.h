#pragma once

#include "tarvelon/core/sendparams.h"

#include <QTableWidget>

class QComboBox;
class QLineEdit;
class TaskDataWidget;

/// A send list with one frame a row: the cells that the task list and a trigger's send list have in common. The owner
/// fills the columns that only it has.
class FrameTable : public QTableWidget
{
    Q_OBJECT

public:
    struct Columns {
        int name, id, frameType, frameFormat, protocol, sendTimes, sendInterval, length, data;
    };

    explicit FrameTable(QWidget* parent = nullptr);

    /// Says where the cells lie, and how wide the columns are; the last one stretches. Call it before the first row.
    void setColumns(const Columns& columns, const QList<int>& widths);

    /// The frame of a row that the user adds.
    static TaskData newFrame(int protocol);
    /// Gives the new row, whose protocol box goes up to `highestProtocol`.
    int appendRow(const TaskData& frame, const QString& idText, int highestProtocol);
    TaskData frameAt(int row) const;
    void removeSelectedRow();
    void onPushButtonUP() { onMoveRow(currentRow(), currentRow() - 1); }
    void onPushButtonDown() { onMoveRow(currentRow(), currentRow() + 2); }

    /// Selects the first row whose identifier is out of range and tells the user; true when there is none.
    bool checkIdentifiers();
    void retranslateRows();

    QComboBox* addBox(int row, int column, const QStringList& items, qint64 index);
    void setItemTexts(int row, int column, const QStringList& texts);
    QComboBox* box(int row, int column) const;
    QLineEdit* idEdit(int row) const;
    /// The row that a cell's widget occupies now.
    int rowOf(const QObject* cell, int column) const;

Q_SIGNALS:
    /// The user has chosen another length.
    void lengthChanged(int row, int length);

private:
    void onComboBoxProChanged(int nIndex);
    void onDataLenChanged();
    void getID();
    /// Puts the row in front of the one that is `toRow` now.
    void onMoveRow(int currentRow, int toRow);
    TaskDataWidget* dataCell(int row) const;
    static QStringList frameTypeTexts();
    static QStringList frameFormatTexts();

    Columns m_columns{};
};

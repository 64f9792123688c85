#pragma once

#include "tools/offline/records.h"

#include <QTableWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QMenu;
class TaskDataWidget;

/// The editor of the offline send list, and its only store: one row of widgets a frame.
class SendListTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { Channel, Id, FrameType, FrameFormat, Protocol, Times, Interval, Length, Data, ColumnCount };

    explicit SendListTable(QWidget* parent = nullptr);

    /// The channels that the rows offer. A row on a higher channel keeps it.
    void setChannelCount(int count);

    std::vector<offline::ListRow> rows() const;
    /// Replaces the list by the rows of a file. Their data may exceed their length.
    void setRows(const std::vector<offline::ListRow>& rows);

    /// The frames to write. When a row cannot be written as it stands, it gets selected and there are none.
    std::optional<std::vector<offline::TaskData>> getData();
    /// Replaces the list by the frames of an adapter.
    void setData(const std::vector<offline::TaskData>& tasks);

    void onActionAdd();
    void onActionDelete();
    void onActionClearAll();
    void onPushButtonUp();
    void onPushButtonDown();

Q_SIGNALS:
    /// More bytes were typed than the row's length allows, and have been cut off.
    void dataTooLong();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRow(int row, const offline::ListRow& content);
    void limitDataToLength(int row);
    void offerChannels(QComboBox* selector, int channel) const;
    void onCustomContextMenuRequested();
    void onMoveRow(int from, int to);
    void onComboBoxProChanged(int row);
    void onDataLenChanged(int row);
    void slot_getTextLen(int hexDigits, int row);

    /// Rows move, so a cell's row is looked up when it is needed; -1 when it has been deleted.
    int rowOf(const QWidget* cell, Column column) const;
    QComboBox* selector(int row, Column column) const;
    QLineEdit* line(int row, Column column) const;
    TaskDataWidget* dataCell(int row) const;
    int length(int row) const;

    int m_channelCount = 1;
    QMenu* m_pMenu;
};

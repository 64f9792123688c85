#pragma once

#include "tarvelon/j1939obd/analysis/j1939displayitem.h"

#include <QAbstractTableModel>

#include <deque>
#include <vector>

/// The latest rows of the J1939 analysis, oldest first.
class J1939TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Channel, Direction, Timestamp, Status, Description, IdArea, CanFrame, ColumnCount };
    static constexpr int kMaxRows = 2000;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

public Q_SLOTS:
    /// One removal, if the limit asks for it, and one insertion.
    void appendBatch(const std::vector<J1939DisplayItem>& batch);
    void clear();

Q_SIGNALS:
    void scrollToBottomNeeded();

private:
    std::deque<J1939DisplayItem> m_rows;
};

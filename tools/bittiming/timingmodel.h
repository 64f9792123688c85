#pragma once

#include "tools/bittiming/timingsearch.h"

#include <QAbstractTableModel>

#include <deque>

/// The settings found for one phase. A search can find over a million, so texts are made only when shown.
class TimingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Value, Prescaler, Tseg1, Tseg2, SamplePoint, BitRate, Error, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void append(const TimingResults& results);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// A vector would stall the window each time it moved its rows to grow.
    std::deque<TimingResult> m_results;
};

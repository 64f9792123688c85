#include "tools/bittiming/timingmodel.h"

#include <QColor>

namespace {

const QColor kHighlight(100, 177, 255);

QString cellText(const TimingResult& result, int column)
{
    switch (column) {
    case TimingModel::Value:
        return QString::asprintf("0x%08X", result.word);
    case TimingModel::Prescaler:
        return QString::number(result.prescaler);
    case TimingModel::Tseg1:
        return QString::number(result.tseg1);
    case TimingModel::Tseg2:
        return QString::number(result.tseg2);
    case TimingModel::SamplePoint:
        return QString::asprintf("%.1f%%", result.samplePoint);
    case TimingModel::BitRate:
        return QString::asprintf("%.2f", result.bitRate / 1000);
    default:
        return QString::asprintf("%.1f%%", result.error * 100);
    }
}

} // namespace

void TimingModel::append(const TimingResults& results)
{
    beginInsertRows({}, rowCount(), rowCount() + int(results.size()) - 1);
    m_results.insert(m_results.end(), results.begin(), results.end());
    endInsertRows();
}

void TimingModel::clear()
{
    beginResetModel();
    m_results.clear();
    endResetModel();
}

int TimingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

int TimingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TimingModel::data(const QModelIndex& index, int role) const
{
    const TimingResult& result = m_results[index.row()];
    if (role == Qt::DisplayRole)
        return cellText(result, index.column());
    if (role == Qt::BackgroundRole && result.preferred)
        return kHighlight;
    return {};
}

QVariant TimingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QStringList{tr("Value"), tr("BRP"), tr("TSEG1"), tr("TSEG2"), tr("SMP"), tr("Baud(Kbps)"), tr("Diff")}.value(
        section);
}

#include "tarvelon/j1939obd/analysis/j1939tablemodel.h"

namespace {

struct ColumnInfo {
    const char* title;
    QString J1939DisplayItem::*text;
};

constexpr ColumnInfo columns[J1939TableModel::ColumnCount] = {
    {QT_TRANSLATE_NOOP("J1939TableModel", "No."), nullptr},
    {QT_TRANSLATE_NOOP("J1939TableModel", "Channel"), &J1939DisplayItem::channel},
    {QT_TRANSLATE_NOOP("J1939TableModel", "Direction"), &J1939DisplayItem::direction},
    {QT_TRANSLATE_NOOP("J1939TableModel", "Timestamp"), &J1939DisplayItem::timestamp},
    {QT_TRANSLATE_NOOP("J1939TableModel", "Status"), &J1939DisplayItem::status},
    {QT_TRANSLATE_NOOP("J1939TableModel", "Description"), &J1939DisplayItem::description},
    {QT_TRANSLATE_NOOP("J1939TableModel", "J1939 IDArea"), &J1939DisplayItem::idArea},
    {QT_TRANSLATE_NOOP("J1939TableModel", "CAN Frame"), &J1939DisplayItem::canFrame},
};

} // namespace

int J1939TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int J1939TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant J1939TableModel::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == Number)
        return index.row() + 1;
    return m_rows[index.row()].*columns[index.column()].text;
}

QVariant J1939TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return tr(columns[section].title);
}

void J1939TableModel::appendBatch(const std::vector<J1939DisplayItem>& batch)
{
    if (batch.empty())
        return;
    const int added = int(std::min<std::size_t>(batch.size(), kMaxRows));
    if (const int dropped = rowCount() + added - kMaxRows; dropped > 0) {
        beginRemoveRows({}, 0, dropped - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + dropped);
        endRemoveRows();
    }
    beginInsertRows({}, rowCount(), rowCount() + added - 1);
    m_rows.insert(m_rows.end(), batch.end() - added, batch.end());
    endInsertRows();
    Q_EMIT scrollToBottomNeeded();
}

void J1939TableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

#include "tarvelon/dbcview/receive/messagetreemodel.h"

#include <QColor>

namespace {

constexpr QColor kSignalColor(0, 128, 255);
constexpr QColor kChangedColor(255, 0, 0);
/// The children of a message begin with the headings.
constexpr int kFirstSignalRow = 1;

} // namespace

MessageTreeModel::MessageTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_messageIcon(":/Tarvelon/Resources/msg.png"),
      m_headingIcon(":/Tarvelon/Resources/green.png"), m_signalIcon(":/Tarvelon/Resources/Signal.png")
{
}

void MessageTreeModel::setDisplayType(DisplayType type)
{
    m_nDisplayType = type;
    removeAllRows();
}

void MessageTreeModel::clear()
{
    m_nMessageCount = 0;
    removeAllRows();
}

void MessageTreeModel::removeAllRows()
{
    beginResetModel();
    m_rows.clear();
    m_rowOfId.clear();
    endResetModel();
}

void MessageTreeModel::addMessages(std::vector<ReceivedMessage> messages)
{
    std::erase_if(messages, [](const ReceivedMessage& received) {
        return received.message->size() != static_cast<uint32_t>(received.data.size());
    });
    if (messages.empty())
        return;
    if (m_nDisplayType == ClassifiedDisplay)
        updateMessageRows(messages);
    else
        scrollMessageRows(messages);
}

void MessageTreeModel::updateMessageRows(std::span<ReceivedMessage> messages)
{
    QSet<int> refreshed;
    for (ReceivedMessage& received : messages) {
        const uint32_t id = received.message->frameId();
        if (const int row = m_rowOfId.value(id, -1); row >= 0) {
            m_rows[row].refresh(std::move(received));
            refreshed.insert(row);
            ++m_nMessageCount;
        } else {
            m_rowOfId.insert(id, rowCount());
            addMessageRows({&received, 1});
        }
    }

    for (const int row : std::as_const(refreshed)) {
        const QModelIndex message = index(row, 0);
        Q_EMIT dataChanged(index(row, MessageRow::Time), index(row, MessageRow::Data));
        if (const int signalCount = m_rows[row].signalCount())
            Q_EMIT dataChanged(index(kFirstSignalRow, MessageRow::Value, message),
                               index(signalCount, MessageRow::Description, message));
    }
}

void MessageTreeModel::scrollMessageRows(std::span<ReceivedMessage> messages)
{
    if (messages.size() > kMostScrollRows) {
        m_nMessageCount += messages.size() - kMostScrollRows;
        messages = messages.last(kMostScrollRows);
    }
    if (const int excess = rowCount() + static_cast<int>(messages.size()) - kMostScrollRows; excess > 0) {
        beginRemoveRows({}, 0, excess - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + excess);
        m_firstSerial += excess;
        endRemoveRows();
    }
    addMessageRows(messages);
}

void MessageTreeModel::addMessageRows(std::span<ReceivedMessage> messages)
{
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(messages.size()) - 1);
    for (ReceivedMessage& received : messages)
        m_rows.emplace_back(std::move(received), m_nMessageCount++, m_j1939);
    endInsertRows();
}

QModelIndex MessageTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, parent.isValid() ? m_firstSerial + parent.row() : 0);
}

QModelIndex MessageTreeModel::parent(const QModelIndex& child) const
{
    if (child.internalId() < m_firstSerial)
        return {};
    return createIndex(static_cast<int>(child.internalId() - m_firstSerial), 0, quintptr{0});
}

int MessageTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_rows.size());
    const bool isMessage = parent.internalId() == 0 && parent.column() == 0;
    return isMessage ? kFirstSignalRow + m_rows[parent.row()].signalCount() : 0;
}

int MessageTreeModel::columnCount(const QModelIndex&) const
{
    return MessageRow::ColumnCount;
}

QVariant MessageTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (const QModelIndex message = index.parent(); message.isValid())
        return childData(m_rows[message.row()], index, role);
    return messageData(m_rows[index.row()], index.column(), role);
}

QVariant MessageTreeModel::messageData(const MessageRow& row, int column, int role) const
{
    if (role == Qt::DisplayRole)
        return row.text(column);
    if (role == Qt::DecorationRole && column == MessageRow::Number)
        return m_messageIcon;
    return {};
}

QVariant MessageTreeModel::childData(const MessageRow& row, const QModelIndex& index, int role) const
{
    const int signal = index.row() - kFirstSignalRow;
    const int column = index.column();
    const bool isHeading = signal < 0;
    if (role == Qt::DisplayRole)
        return isHeading ? MessageRow::signalTitle(column) : row.signalText(signal, column);
    if (role == Qt::DecorationRole && column == MessageRow::SignalName)
        return isHeading ? m_headingIcon : m_signalIcon;
    if (role == Qt::ForegroundRole && column >= MessageRow::SignalName && column <= MessageRow::Notes)
        return !isHeading && column == MessageRow::Value && row.hasChanged(signal) ? kChangedColor : kSignalColor;
    return {};
}

QVariant MessageTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= MessageRow::ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return MessageRow::title(section);
    if (role == Qt::TextAlignmentRole && section == MessageRow::Number)
        return int{Qt::AlignCenter};
    return {};
}

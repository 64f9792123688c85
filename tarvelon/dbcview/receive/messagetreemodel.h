#pragma once

#include "tarvelon/dbcview/receive/messagerow.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <deque>

/// The receive view's tree: messages, each with a row of headings and a row for every signal beneath it.
class MessageTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// One row for each identifier, or one for each message.
    enum DisplayType { ClassifiedDisplay = 0, ScrollDisplay = 1 };

    static constexpr int kMostScrollRows = 10000;

    explicit MessageTreeModel(QObject* parent = nullptr);

    /// Empties the tree; the numbering goes on.
    void setDisplayType(DisplayType type);
    DisplayType displayType() const { return m_nDisplayType; }
    /// Whether rows added from now on show PGN and addresses.
    void setJ1939(bool j1939) { m_j1939 = j1939; }
    /// Empties the tree and numbers from 0 again.
    void clear();

    /// Shows a batch, without the messages whose length is not that of the database.
    void addMessages(std::vector<ReceivedMessage> messages);

    uint64_t messageCount() const { return m_nMessageCount; }
    const std::deque<MessageRow>& rows() const { return m_rows; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void updateMessageRows(std::span<ReceivedMessage> messages);
    void scrollMessageRows(std::span<ReceivedMessage> messages);
    void addMessageRows(std::span<ReceivedMessage> messages);
    void removeAllRows();
    QVariant messageData(const MessageRow& row, int column, int role) const;
    QVariant childData(const MessageRow& row, const QModelIndex& index, int role) const;

    std::deque<MessageRow> m_rows;
    /// A child's index names its message by a serial number, which stays the same when older rows go. 0 is no row.
    quintptr m_firstSerial = 1;
    /// Classified display only.
    QHash<uint32_t, int> m_rowOfId;
    DisplayType m_nDisplayType = ClassifiedDisplay;
    uint64_t m_nMessageCount = 0;
    bool m_j1939 = false;
    QIcon m_messageIcon;
    QIcon m_headingIcon;
    QIcon m_signalIcon;
};

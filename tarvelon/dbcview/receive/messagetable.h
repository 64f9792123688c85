#pragma once

#include "common/dbcdatabase.h"
#include "tarvelon/core/frame.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

/// Keeps the message's database alive.
using DbcMessagePtr = std::shared_ptr<const DbcMessage>;

struct DbcMessageEntry {
    bool shown = true;
    DbcMessagePtr message;
};

/// One occurrence of a database message: a frame, or the result of a J1939 transfer.
struct ReceivedMessage {
    DbcMessagePtr message;
    uint32_t time = 0;
    bool remote = false;
    bool extended = false;
    QByteArray data;

    /// Its time is the low half of the frame's stamp.
    static ReceivedMessage fromFrame(DbcMessagePtr message, const Ovix_CANFD_Data& frame);
};

/// The messages of a receive view's database by DbcMessage::frameId(), and which of them the user wants to see.
class MessageTable
{
public:
    MessageTable() = default;
    explicit MessageTable(const DbcDatabasePtr& database);

    bool isEmpty() const { return m_hashMessage.isEmpty(); }
    /// The message of a frame's identifier word (DbcDatabase::findMessage()); null for an unknown or hidden one.
    DbcMessagePtr findShown(uint32_t idWord) const;
    /// By ascending identifier, a standard message before an extended one of the same number.
    QList<DbcMessageEntry> entries() const;
    /// By DbcMessage::frameId().
    QSet<uint32_t> shownIds() const;

    /// By DbcMessage::frameId().
    void showAllExcept(const QList<uint>& hiddenIds);

private:
    QHash<uint32_t, DbcMessageEntry> m_hashMessage;
};

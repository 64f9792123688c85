#include "tarvelon/dbcview/receive/messagetable.h"

#include "common/bytespan.h"

ReceivedMessage ReceivedMessage::fromFrame(DbcMessagePtr message, const Ovix_CANFD_Data& frame)
{
    const auto bytes = frame.bytes();
    return {std::move(message), static_cast<uint32_t>(frame.timeStamp), frame.isRemote(), frame.isExtended(),
            toByteArray(bytes)};
}

MessageTable::MessageTable(const DbcDatabasePtr& database)
{
    for (const auto& [id, message] : database->messages())
        m_hashMessage.insert(id, {.message = DbcMessagePtr(database, &message)});
}

DbcMessagePtr MessageTable::findShown(uint32_t idWord) const
{
    const auto found = m_hashMessage.constFind(idWord & DbcDatabase::kMessageKeyMask);
    return found != m_hashMessage.cend() && found->shown ? found->message : nullptr;
}

QList<DbcMessageEntry> MessageTable::entries() const
{
    QList<DbcMessageEntry> list = m_hashMessage.values();
    std::sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
        return DbcDatabase::ByNumber()(left.message->frameId(), right.message->frameId());
    });
    return list;
}

QSet<uint32_t> MessageTable::shownIds() const
{
    QSet<uint32_t> ids;
    for (const DbcMessageEntry& entry : m_hashMessage) {
        if (entry.shown)
            ids.insert(entry.message->frameId());
    }
    return ids;
}

void MessageTable::showAllExcept(const QList<uint>& hiddenIds)
{
    const QSet<uint> hidden(hiddenIds.begin(), hiddenIds.end());
    for (DbcMessageEntry& entry : m_hashMessage)
        entry.shown = !hidden.contains(entry.message->frameId());
}

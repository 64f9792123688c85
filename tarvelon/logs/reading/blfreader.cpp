#include "tarvelon/logs/reading/blfreader.h"

#include "tarvelon/logs/reading/fields.h"

#include <QFile>

using namespace binlog;

namespace {

void takeClassic(bool remote, std::uint8_t dlc, std::span<const std::uint8_t> data, Ovix_CANFD_Data& frame)
{
    if (remote)
        frame.idWord |= ovix::RemoteBit;
    frame.setBytes(data.first(logfields::fittingLength(frame, dlc)));
}

void takeContent(const CanMessage& message, Ovix_CANFD_Data& frame)
{
    takeClassic(message.flags & CanMessage::kRemote, message.dlc, message.data, frame);
}

void takeContent(const CanMessage2& message, Ovix_CANFD_Data& frame)
{
    takeClassic(message.flags & CanMessage::kRemote, message.dlc, message.data, frame);
}

void takeContent(const CanFdMessage& message, Ovix_CANFD_Data& frame)
{
    if (!(message.fdFlags & CanFdMessage::kFdFrame)) {
        takeClassic(message.flags & CanMessage::kRemote, message.dlc, message.data, frame);
        return;
    }
    frame.flags = message.fdFlags & CanFdMessage::kBitRateSwitch ? ovix::KindFdBrs : ovix::KindFd;
    frame.setBytes({message.data.data(), logfields::fittingLength(frame, message.validDataBytes)});
}

void takeContent(const CanFdMessage64& message, Ovix_CANFD_Data& frame)
{
    // Other writers put classic frames into it too; ours always mark CAN FD.
    if (!(message.flags & CanFdMessage64::kFdFrame)) {
        takeClassic(message.flags & CanFdMessage64::kRemote, message.dlc, message.data, frame);
        return;
    }
    frame.flags = message.flags & CanFdMessage64::kBitRateSwitch ? ovix::KindFdBrs : ovix::KindFd;
    frame.setBytes({message.data.data(), logfields::fittingLength(frame, message.validDataBytes)});
}

template <class Message>
bool readFrame(Handle handle, LogEntry& entry)
{
    Message message;
    if (!BLReadObjectSecure(handle, message))
        return false;
    entry = {.time = LogTime{LogTime::Clock::Elapsed, std::chrono::microseconds(message.header.timeStamp / 1000)}};
    entry.frame.timeStamp = message.header.timeStamp;
    entry.frame.idWord = message.id & kExtendedId ? (message.id & ~kExtendedId) | ovix::ExtendedBit : message.id;
    logfields::markLongIdentifierExtended(entry.frame);
    takeContent(message, entry.frame);
    return true;
}

/// Nothing for an object that is no frame.
std::optional<bool> readAnyFrame(Handle handle, std::uint32_t type, LogEntry& entry)
{
    switch (type) {
    case CanMessage::kType:
        return readFrame<CanMessage>(handle, entry);
    case CanMessage2::kType:
        return readFrame<CanMessage2>(handle, entry);
    case CanFdMessage::kType:
        return readFrame<CanFdMessage>(handle, entry);
    case CanFdMessage64::kType:
        return readFrame<CanFdMessage64>(handle, entry);
    default:
        return std::nullopt;
    }
}

} // namespace

OpenStatus BlfReader::open()
{
    m_objectIndex = 0;
    m_handle.reset(BLCreateFile(QFile::encodeName(m_path).constData(), GENERIC_READ));
    return m_handle ? OpenStatus::Opened : OpenStatus::CannotOpen;
}

ReadStatus BlfReader::next(LogEntry& entry)
{
    for (ObjectHeaderBase base; BLPeekObject(m_handle.get(), base); ++m_objectIndex) {
        const std::optional<bool> read = readAnyFrame(m_handle.get(), base.objectType, entry);
        if (read == true) {
            ++m_objectIndex;
            return ReadStatus::Frame;
        }
        // A frame too short for its type is passed over like any object that is no frame, but counted.
        if (read == false)
            noteUnreadable(m_objectIndex);
        if (!BLSkipObject(m_handle.get()))
            break;
    }
    return ReadStatus::End;
}

#include "tarvelon/logs/reading/blfreader.h"

#include "tarvelon/logs/reading/fields.h"

#include <QFile>

using namespace binlog;

namespace {

void takeContent(const CanMessage& message, Ovix_CANFD_Data& frame)
{
    if (message.flags & CanMessage::kRemote)
        frame.idWord |= ovix::RemoteBit;
    frame.setBytes({message.data.data(), logfields::fittingLength(frame, message.dlc)});
}

void takeContent(const CanFdMessage64& message, Ovix_CANFD_Data& frame)
{
    frame.flags = message.flags & CanFdMessage64::kBitRateSwitch ? ovix::KindFdBrs : ovix::KindFd;
    frame.setBytes({message.data.data(), logfields::fittingLength(frame, message.validDataBytes)});
}

template <class Message>
ReadStatus readFrame(Handle handle, LogEntry& entry)
{
    Message message;
    if (!BLReadObjectSecure(handle, message))
        return ReadStatus::End;
    entry = {.time = LogTime{LogTime::Clock::Elapsed, std::chrono::microseconds(message.header.timeStamp / 1000)}};
    entry.frame.timeStamp = message.header.timeStamp;
    entry.frame.idWord = message.id & kExtendedId ? (message.id & ~kExtendedId) | ovix::ExtendedBit : message.id;
    takeContent(message, entry.frame);
    return ReadStatus::Frame;
}

} // namespace

OpenStatus BlfReader::open()
{
    m_handle.reset(BLCreateFile(QFile::encodeName(m_path).constData(), GENERIC_READ));
    return m_handle ? OpenStatus::Opened : OpenStatus::CannotOpen;
}

ReadStatus BlfReader::next(LogEntry& entry)
{
    for (ObjectHeaderBase base; BLPeekObject(m_handle.get(), base); BLSkipObject(m_handle.get())) {
        if (base.objectType == CanMessage::kType)
            return readFrame<CanMessage>(m_handle.get(), entry);
        if (base.objectType == CanFdMessage64::kType)
            return readFrame<CanFdMessage64>(m_handle.get(), entry);
    }
    return ReadStatus::End;
}

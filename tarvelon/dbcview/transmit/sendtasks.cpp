#include "tarvelon/dbcview/transmit/sendtasks.h"

#include "common/canlimits.h"
#include "common/hextext.h"
#include "tarvelon/core/j1939.h"

namespace {

uint longestPayload(bool canFd, DbcProtocol protocol)
{
    if (protocol == J1939Database)
        return j1939::maxPayloadSize(canFd);
    return canFd ? ovix::FdDataSize : ovix::ClassicDataSize;
}

} // namespace

std::variant<std::vector<TaskData>, SendListFault> tasksOf(const std::vector<SendListRow>& rows, DbcProtocol protocol)
{
    std::vector<TaskData> tasks;
    for (const SendListRow& row : rows) {
        if (!row.checked)
            continue;
        const auto id = text::parseHex(row.id);
        if (!id || *id > ovix::IdMask)
            return SendListFault::Identifier;
        const uint length = row.length.toUInt();
        if (length > longestPayload(row.protocol != ovix::ProtocolCan, protocol))
            return SendListFault::Length;

        tasks.push_back({.id = *id,
                         .frameType = row.extended || *id > kMaxStandardId,
                         .protocol = static_cast<quint8>(row.protocol),
                         .brs = row.protocol == ovix::ProtocolFdBrs,
                         .sendTimes = row.sendTimes.toUInt(),
                         .sendInterval = row.interval.toUInt(),
                         .dataLen = static_cast<quint16>(length),
                         .strData = row.data,
                         .transport = protocol});
    }
    return tasks;
}

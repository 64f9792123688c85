#include "tarvelon/send/engine/records.h"

#include "common/hextext.h"

Ovix_CANFD_Transmit_Data recordOf(const TaskData& task)
{
    Ovix_CANFD_Transmit_Data record{.id = identifierWord(task.id, task.frameType, task.frameFormat),
                                    .length = quint8(std::min<int>(task.dataLen, maxDataLength(task.protocol))),
                                    .flags = quint8(kindOfProtocolIndex(task.protocol)),
                                    .sendType = task.sendType};
    std::ranges::copy(text::parseHexBytes(task.strData).left(record.length), record.data);
    return record;
}

Ovix_CANFD_Transmit_Data recordOf(const Ovix_CANFD_Data& frame)
{
    Ovix_CANFD_Transmit_Data record{.id = frame.idWord, .length = quint8(frame.bytes().size()), .flags = frame.flags};
    std::ranges::copy(frame.bytes(), record.data);
    return record;
}

void applyDataRule(Ovix_CANFD_Transmit_Data& record, int rule)
{
    if (rule > 0 && rule <= std::min<int>(record.length, ovix::FdDataSize))
        ++record.data[rule - 1];
}

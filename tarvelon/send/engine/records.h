// Building the records that go to the adapter. In all of them the data bytes beyond the length are zero.
#pragma once

#include "common/canlimits.h"
#include "drivers/include/ovix.h"
#include "tarvelon/core/frame.h"
#include "tarvelon/core/sendparams.h"

constexpr quint32 maxIdentifier(bool extended)
{
    return extended ? ovix::IdMask : kMaxStandardId;
}

constexpr int maxDataLength(int protocol)
{
    return protocol == ovix::ProtocolCan ? ovix::ClassicDataSize : ovix::FdDataSize;
}

constexpr quint32 identifierWord(quint32 id, bool extended, bool remote)
{
    return id | (extended ? ovix::ExtendedBit : 0) | (remote ? ovix::RemoteBit : 0);
}

/// The word with the next identifier, which is 0 after `last`.
constexpr quint32 nextIdentifier(quint32 word, quint32 last)
{
    return (word & ovix::IdMask) < last ? word + 1 : word & ~ovix::IdMask;
}

/// Takes as much of the task's data and length as one frame holds.
Ovix_CANFD_Transmit_Data recordOf(const TaskData& task);
Ovix_CANFD_Transmit_Data recordOf(const Ovix_CANFD_Data& frame);

/// Rule k raises data byte k - 1, if the frame has it.
void applyDataRule(Ovix_CANFD_Transmit_Data& record, int rule);

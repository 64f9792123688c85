#pragma once

#include "tarvelon/core/frame.h"
#include "testing/charging/chargingsession.h"

inline Ovix_CANFD_Data received(const sim::Frame& frame)
{
    Ovix_CANFD_Data record;
    record.idWord = frame.id | (frame.extended ? ovix::ExtendedBit : 0) | (frame.remote ? ovix::RemoteBit : 0);
    record.setBytes(frame.bytes());
    return record;
}

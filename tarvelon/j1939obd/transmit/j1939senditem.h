#pragma once

#include "drivers/include/ovix.h"

#include <QByteArray>

/// One message to send, as one frame or, when it is too long for that, with the transport protocol.
struct J1939SendItem {
    quint32 identifier = 0;
    QByteArray data; ///< cut to `length`, or filled up with zeros
    quint32 length = 0;
    ovix::FrameKind kind = ovix::KindClassic;
    quint32 count = 1;    ///< how often a one-frame message is transmitted
    quint32 interval = 0; ///< milliseconds
    bool extended = true;
    bool remote = false;
    quint8 channel = 0;
};

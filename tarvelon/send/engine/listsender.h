#pragma once

#include "tarvelon/core/sendchannel.h"
#include "tarvelon/core/sendparams.h"

#include <stop_token>

class Pacer;
class Transmitter;
class TransportSender;

/// One run through a send list, in one of the SendMode values. Any other mode sends nothing.
class ListSender
{
public:
    enum class Origin {
        TaskPanel, ///< Identifier and data rules apply; long payloads use the transport only in a timed send.
        DbcPanel,  ///< Long payloads use the transport; the rules apply, and the merge window is fed, only when timed.
        Trigger,   ///< Like the task panel's, and only while the triggers are started.
    };

    ListSender(SendChannel& channel, TransportSender& transport, Origin origin, const std::vector<TaskData>& tasks);

    SendResult taskSendThread(const std::stop_token& stop, int mode);

private:
    /// A task with its working frame, in which the rules carry over from pass to pass.
    struct Item {
        TaskData task;
        Ovix_CANFD_Transmit_Data record;
    };

    SendResult sendInOrder(const std::stop_token& stop, bool cyclic);
    SendResult sendTimed(const std::stop_token& stop);
    SendResult timedTaskThread(const std::stop_token& stop, Item& item);
    SendResult sendLongPayload(const std::stop_token& stop, const TaskData& task, Pacer& pacer);
    bool mayGoOn(const std::stop_token& stop) const;

    SendChannel& m_channel;
    TransportSender& m_transport;
    Origin m_origin;
    std::vector<Item> m_items;
};

#pragma once

#include "tarvelon/charging/protocol/transportreassembly.h"
#include "tarvelon/core/feeds.h"

#include <functional>
#include <thread>

namespace charging {

/// Keeps a feed open for as long as it lives, and turns its frames into messages on a thread of its own.
class Reader
{
public:
    /// Called on the reader's thread with the messages of one batch of frames, oldest first.
    using Receiver = std::function<void(std::vector<RawMessage>)>;

    Reader(FrameFeed& feed, Receiver receiver);
    ~Reader();

private:
    void readerThread(const std::stop_token& stop);

    FrameFeed& m_feed;
    const Receiver m_receiver;
    TransportReassembly m_reassembly;
    std::jthread m_thread;
};

} // namespace charging

#include "tarvelon/charging/protocol/reader.h"

namespace charging {

Reader::Reader(FrameFeed& feed, Receiver receiver) : m_feed(feed), m_receiver(std::move(receiver))
{
    m_feed.frames.clear(); // What an earlier reader left is stale.
    m_feed.open = true;
    m_thread = std::jthread([this](const std::stop_token& stop) { readerThread(stop); });
}

Reader::~Reader()
{
    m_feed.open = false;
}

void Reader::readerThread(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        std::vector<RawMessage> messages;
        for (const Ovix_CANFD_Data& frame : m_feed.frames.waitAndTakeAll(stop)) {
            if (auto message = m_reassembly.take(frame))
                messages.push_back(std::move(*message));
        }
        if (!messages.empty())
            m_receiver(std::move(messages));
    }
}

} // namespace charging

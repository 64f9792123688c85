#pragma once

#include "drivers/common/configsocket.h"
#include "drivers/include/ronsel.h"

#include <mutex>
#include <thread>

namespace ronsel {

using namespace ovix;

/// The PC's side of the configuration protocol: one socket, shared by the search and by one exchange at a time.
class Client
{
public:
    int open(const Address& localAddress, std::uint16_t localPort);
    void close();

    bool startSearch();
    void endSearch();
    std::size_t takeFound(std::span<DeviceInfo> room);
    /// Ends the search and forgets its answers, those that still wait in the socket too.
    void discardSearch(std::int64_t maxDatagrams);

    bool send(const Address& adapter, ByteView request);
    /// The reply, from its magic to the end of its payload.
    std::optional<Bytes> exchange(const Address& adapter, const config::Command& command, ByteView payload,
                                  config::Patience patience);

private:
    bool sendRequest(const Address& adapter, ByteView request);
    bool isSearching() const { return config::Clock::now() < m_searchEnd; }
    void stopSearch();
    void pauseSearch();
    void resumeSearch();
    void collect(const config::Datagram& datagram);
    void drain(std::int64_t maxDatagrams);

    std::mutex m_foundMutex;
    std::vector<DeviceInfo> m_found;

    // The search thread has the socket to itself; an operation holds the mutex and pauses that thread.
    std::mutex m_operationMutex;
    config::Socket m_socket;
    config::Clock::time_point m_searchEnd;
    std::jthread m_searchThread;
};

} // namespace ronsel

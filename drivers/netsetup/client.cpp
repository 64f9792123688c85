#include "drivers/netsetup/client.h"

#include <algorithm>

namespace ronsel {

using config::Clock;
using config::Datagram;
using config::Reply;

namespace {

constexpr std::chrono::seconds kSearchDuration{20};
constexpr int kMaxStaleDatagrams = 1024;

Reply judge(const Datagram& datagram, const config::Command& command)
{
    const Reply reply = config::readReply(datagram.bytes, command);
    if (reply.verdict == Reply::Corrupt)
        diagnose("yan zheng error " + std::to_string(xorOf(reply.packet)) + ' ' +
                 std::to_string(datagram.bytes[reply.packet.size()]));
    return reply;
}

} // namespace

int Client::open(const Address& localAddress, std::uint16_t localPort)
{
    const std::lock_guard lock(m_operationMutex);
    stopSearch();
    return m_socket.open(localAddress, localPort);
}

void Client::close()
{
    const std::lock_guard lock(m_operationMutex);
    stopSearch();
    m_socket.close();
}

bool Client::startSearch()
{
    const std::lock_guard lock(m_operationMutex);
    stopSearch();
    sendRequest(Address::broadcast(), config::request(config::kSearch));
    if (!m_socket.isOpen())
        return false;
    m_searchEnd = Clock::now() + kSearchDuration;
    resumeSearch();
    return true;
}

void Client::endSearch()
{
    const std::lock_guard lock(m_operationMutex);
    stopSearch();
}

void Client::stopSearch()
{
    pauseSearch();
    m_searchEnd = {};
}

void Client::pauseSearch()
{
    m_searchThread = {};
}

void Client::resumeSearch()
{
    if (!isSearching())
        return;
    m_searchThread = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested() && isSearching()) {
            if (const std::optional<Datagram> datagram = m_socket.receive(m_searchEnd, stop))
                collect(*datagram);
        }
    });
}

void Client::collect(const Datagram& datagram)
{
    if (!isSearching())
        return;
    const Reply reply = judge(datagram, config::kSearch);
    if (reply.verdict != Reply::Valid)
        return;
    DeviceInfo device;
    readField(device, reply.packet, config::kPayloadStart);

    const std::lock_guard lock(m_foundMutex);
    if (std::ranges::none_of(m_found, [&](const DeviceInfo& known) { return std::ranges::equal(known.ip, device.ip); }))
        m_found.push_back(device);
}

std::size_t Client::takeFound(std::span<DeviceInfo> room)
{
    const std::lock_guard lock(m_foundMutex);
    const std::size_t count = std::min(room.size(), m_found.size());
    std::copy_n(m_found.begin(), count, room.begin());
    m_found.erase(m_found.begin(), m_found.begin() + count);
    return count;
}

void Client::discardSearch(std::int64_t maxDatagrams)
{
    const std::lock_guard lock(m_operationMutex);
    stopSearch();
    drain(maxDatagrams);
    const std::lock_guard foundLock(m_foundMutex);
    m_found.clear();
}

void Client::drain(std::int64_t maxDatagrams)
{
    for (std::optional<Datagram> datagram; maxDatagrams-- > 0 && (datagram = m_socket.receive(Clock::now()));)
        collect(*datagram);
}

bool Client::sendRequest(const Address& adapter, ByteView request)
{
    const bool sent = m_socket.send(request, adapter);
    if (!sent)
        diagnose("send error   -1");
    return sent;
}

bool Client::send(const Address& adapter, ByteView request)
{
    const std::lock_guard lock(m_operationMutex);
    pauseSearch();
    const bool sent = sendRequest(adapter, request);
    resumeSearch();
    return sent;
}

std::optional<Bytes> Client::exchange(const Address& adapter, const config::Command& command, ByteView payload,
                                      config::Patience patience)
{
    const std::lock_guard lock(m_operationMutex);
    pauseSearch();
    drain(kMaxStaleDatagrams); // a reply that came too late for its request must not answer this one

    std::optional<Bytes> result;
    const config::Addressee addressee(adapter);
    if (sendRequest(adapter, config::request(command, payload))) {
        m_socket.await(patience, [&](const Datagram& datagram) {
            const Reply reply = addressee.is(datagram.sender) ? judge(datagram, command) : Reply{};
            if (reply.verdict == Reply::Valid)
                result.emplace(reply.packet.begin(), reply.packet.end());
            else if (reply.verdict == Reply::Unrelated)
                collect(datagram);
            return reply.verdict != Reply::Unrelated;
        });
    }
    resumeSearch();
    return result;
}

} // namespace ronsel

#include "drivers/common/network.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>

namespace ovix {

namespace {

std::uint32_t numberOf(const sockaddr* address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

struct Card {
    Address address;
    std::uint32_t hostBits;
};

std::vector<Card> localCards()
{
    std::vector<Card> cards;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return cards;
    for (const ifaddrs* card = list; card; card = card->ifa_next) {
        if (card->ifa_addr && card->ifa_netmask && card->ifa_addr->sa_family == AF_INET)
            cards.push_back({Address(numberOf(card->ifa_addr)), ~numberOf(card->ifa_netmask)});
    }
    freeifaddrs(list);
    return cards;
}

/// 255.255.255.255, and the broadcast addresses of one card or, for 0.0.0.0, of all.
std::vector<Address> broadcastAddresses(const Address& ofCard)
{
    std::vector<Address> addresses{Address::broadcast()};
    for (const Card& card : localCards()) {
        // A network of one or two addresses has no broadcast address.
        if (card.hostBits > 1 && (ofCard.is_unspecified() || ofCard == card.address))
            addresses.emplace_back(card.address.to_uint() | card.hostBits);
    }
    return addresses;
}

} // namespace

std::string boundedText(const char* text, std::size_t maxLength)
{
    return {text, strnlen(text, maxLength)};
}

std::optional<Address> parseAddress(const std::string& text)
{
    ErrorCode error;
    const Address address = text.empty() ? Address::any() : asio::ip::make_address_v4(text, error);
    return error ? std::nullopt : std::optional(address);
}

bool isBroadcast(const Address& address)
{
    return std::ranges::count(broadcastAddresses(Address::any()), address) > 0;
}

std::vector<Address> sourceAddresses(const Address& bound)
{
    if (!bound.is_unspecified())
        return {bound};
    std::vector<Address> addresses;
    std::ranges::transform(localCards(), std::back_inserter(addresses), &Card::address);
    return addresses;
}

std::vector<asio::ip::udp::socket> broadcastListeners(asio::io_context& io, const asio::ip::udp::endpoint& local)
{
    using asio::ip::udp;
    std::vector<udp::socket> listeners;
    if (local.address().is_unspecified())
        return listeners;
    for (const Address& address : broadcastAddresses(local.address().to_v4())) {
        udp::socket socket(io);
        ErrorCode error;
        if (socket.open(udp::v4(), error) || socket.set_option(udp::socket::reuse_address(true), error) ||
            socket.bind({address, local.port()}, error))
            continue;
        hideFromChildProcesses(socket.native_handle());
        listeners.push_back(std::move(socket));
    }
    return listeners;
}

void hideFromChildProcesses(int socket)
{
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

void diagnose(const std::string& line)
{
    std::puts(line.c_str());
}

} // namespace ovix

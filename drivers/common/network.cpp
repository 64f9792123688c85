#include "drivers/common/network.h"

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
    ifaddrs* cards = nullptr;
    bool found = address == Address::broadcast();
    if (found || getifaddrs(&cards) != 0)
        return found;
    for (const ifaddrs* card = cards; card && !found; card = card->ifa_next) {
        if (!card->ifa_addr || !card->ifa_netmask || card->ifa_addr->sa_family != AF_INET)
            continue;
        const std::uint32_t hostBits = ~numberOf(card->ifa_netmask);
        // A network of one or two addresses has no broadcast address.
        found = hostBits > 1 && address.to_uint() == (numberOf(card->ifa_addr) | hostBits);
    }
    freeifaddrs(cards);
    return found;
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

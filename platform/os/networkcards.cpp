#include "platform/os/networkcards.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace os {

QVector<NetworkCard> networkCards()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};

    QVector<NetworkCard> cards;
    QVector<NetworkCard> loopback;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP))
            continue;
        char address[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, address, sizeof address);
        (entry->ifa_flags & IFF_LOOPBACK ? loopback : cards).append({QString::fromLocal8Bit(entry->ifa_name), address});
    }
    freeifaddrs(interfaces);
    return cards + loopback;
}

} // namespace os

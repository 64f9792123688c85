#pragma once

#include "testing/simulator/adapter.h"
#include "testing/simulator/datalink.h"

namespace sim {

struct NetOptions {
    int channels = 2;
    std::uint8_t edition = 1;
    std::uint8_t interfaceKind = 7; // 5 LAN, 6 Wi-Fi, 7 both
    Identity identity{"Simulated NET CANFD", "SIM-NET-000000000001"};
    std::string address; // empty: the first free one of 127.0.0.2, 127.0.0.3, ...
    Role role = Role::TcpServer;
    std::uint16_t port = 4001;
    std::vector<Endpoint> targets; // the PC, for the roles UDP and TCP client
};

/// What a network adapter stores besides its channels' settings, as the configuration protocol carries it.
struct NetSettings {
    Bytes properties; // 7 bytes; 5 and 6 enable LAN and Wi-Fi
    Bytes lan;        // 139 bytes
    Bytes wifi;       // 246 bytes

    static NetSettings factory(const NetOptions& options);

    Role role() const;
    std::uint16_t port() const;
    std::vector<Endpoint> targets() const;

    bool operator==(const NetSettings&) const = default;
};

Bytes addressBytes(const std::string& ip);
Bytes macAddress(const std::string& ip);

} // namespace sim

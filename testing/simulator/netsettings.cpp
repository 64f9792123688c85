#include "testing/simulator/netsettings.h"

#include "testing/simulator/wire.h"

#include <arpa/inet.h>

namespace sim {

using namespace wire;

namespace {

constexpr std::size_t kLanSize = 139;
constexpr std::size_t kLanPort = 4;
constexpr std::size_t kLanRole = 28;
constexpr std::size_t kLanTargets = 42;
constexpr std::size_t kMaxLanTargets = 16;
constexpr std::size_t kWifiSize = 246;
constexpr std::size_t kTargetSize = 6;

constexpr std::uint8_t kMaxPackages = 20;
constexpr std::uint16_t kTimeoutMilliseconds = 1;

Bytes factoryLan(const NetOptions& options)
{
    Bytes lan(kLanSize);
    writeBytes(lan, 0, 4, addressBytes(options.address));
    writeNumber(lan, kLanPort, 2, options.port);
    writeBytes(lan, 6, 6, macAddress(options.address));
    writeBytes(lan, 12, 4, addressBytes("255.0.0.0"));
    writeBytes(lan, 16, 4, addressBytes("127.0.0.1"));
    lan[kLanRole] = static_cast<std::uint8_t>(options.role);
    lan[32] = kMaxPackages;
    writeNumber(lan, 33, 2, kTimeoutMilliseconds);
    lan[kLanTargets] = std::min(options.targets.size(), kMaxLanTargets);
    for (std::size_t i = 0; i < lan[kLanTargets]; ++i) {
        const std::size_t at = kLanTargets + 1 + i * kTargetSize;
        writeNumber(lan, at, 2, options.targets[i].port);
        writeBytes(lan, at + 2, 4, addressBytes(options.targets[i].ip));
    }
    return lan;
}

Bytes factoryWifi(const NetOptions& options)
{
    Bytes wifi(kWifiSize);
    const auto writeNetwork = [&](std::size_t at, std::string_view name, const char* ip, const char* gateway) {
        writeBytes(wifi, at, 33, name);
        writeBytes(wifi, at + 33, 33, std::string_view("simulated"));
        writeBytes(wifi, at + 66, 4, addressBytes(ip));
        writeBytes(wifi, at + 70, 4, addressBytes(gateway));
        writeBytes(wifi, at + 74, 4, addressBytes("255.255.255.0"));
        writeBytes(wifi, at + 78, 6, macAddress(ip));
    };
    wifi[0] = 2; // access point
    writeNetwork(1, "Simulated adapter", "127.1.0.1", "127.1.0.1");
    writeNetwork(85, "Workshop", "127.2.0.2", "127.2.0.1");
    writeBytes(wifi, 169, 6, Bytes{1, 6, 6, 0, 11, 6}); // DHCP, radio channel and encryption of each
    writeNumber(wifi, 175, 2, options.port);
    wifi[177] = static_cast<std::uint8_t>(Role::TcpServer);
    wifi[178] = kMaxPackages;
    writeNumber(wifi, 179, 2, kTimeoutMilliseconds);
    return wifi;
}

} // namespace

Bytes addressBytes(const std::string& ip)
{
    Bytes bytes(4);
    inet_pton(AF_INET, ip.c_str(), bytes.data());
    return bytes;
}

Bytes macAddress(const std::string& ip)
{
    const Bytes address = addressBytes(ip);
    return {0x02, 0x00, address[0], address[1], address[2], address[3]};
}

NetSettings NetSettings::factory(const NetOptions& options)
{
    const bool hasLan = options.interfaceKind != 6;
    const bool hasWifi = options.interfaceKind >= 6;
    return {{0, 0, 0, 0, 0, hasLan, hasWifi}, factoryLan(options), factoryWifi(options)};
}

Role NetSettings::role() const
{
    return Role{lan.at(kLanRole)};
}

std::uint16_t NetSettings::port() const
{
    return readNumber(lan, kLanPort, 2);
}

std::vector<Endpoint> NetSettings::targets() const
{
    std::vector<Endpoint> targets;
    for (std::size_t i = 0; i < std::min<std::size_t>(lan.at(kLanTargets), kMaxLanTargets); ++i) {
        const std::size_t at = kLanTargets + 1 + i * kTargetSize;
        char ip[INET_ADDRSTRLEN];
        targets.push_back({inet_ntop(AF_INET, &lan[at + 2], ip, sizeof ip), std::uint16_t(readNumber(lan, at, 2))});
    }
    return targets;
}

} // namespace sim

#include "drivers/net/requests.h"

#include "drivers/common/configsocket.h"
#include "drivers/net/links.h"

namespace dorvex {

namespace {

constexpr std::size_t kMaxRestartAddressLength = 24;

Ovix_DeviceInfo readDeviceInfo(ByteView reply)
{
    Ovix_DeviceInfo info{
        .edition = reply[21], .interfaceKind = reply[20], .canFd = reply[19], .channelCount = reply[24]};
    readField(info.hardwareVersion, reply, 25);
    readField(info.firmwareVersion, reply, 28);
    readField(info.deviceName, reply, 33, 20);
    readField(info.serialNumber, reply, 53);
    return info;
}

} // namespace

std::optional<Ovix_DeviceInfo> queryDeviceInfo(const IP_Info& addresses)
{
    const std::optional<Address> adapter = destinationAddress(addresses);
    config::Socket socket;
    if (!adapter || socket.open() != 0 || !socket.send(config::request(config::kReadProperty), *adapter))
        return std::nullopt;

    std::optional<Ovix_DeviceInfo> info;
    const config::Addressee addressee(*adapter);
    socket.await(config::kReadPatience, [&](const config::Datagram& datagram) {
        const config::Reply reply = config::readReply(datagram.bytes, config::kReadProperty);
        if (reply.verdict == config::Reply::Valid && addressee.is(datagram.sender))
            info = readDeviceInfo(reply.packet);
        return info.has_value();
    });
    return info;
}

bool requestRestart(const char* ip)
{
    config::Socket socket;
    if (socket.open() != 0)
        return false;
    const std::optional<Address> adapter = parseAddress(boundedText(ip, kMaxRestartAddressLength));
    const bool sent = adapter && socket.send(config::restartRequest(), *adapter);
    if (!sent)
        diagnose("SEND ERROR");
    return sent;
}

} // namespace dorvex

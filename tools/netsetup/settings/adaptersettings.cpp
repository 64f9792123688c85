#include "tools/netsetup/settings/adaptersettings.h"

#include "tools/netsetup/settings/addresstext.h"

namespace netsetup {

std::optional<iPconfig> makeTarget(const QString& address, quint32 port)
{
    iPconfig target;
    const std::optional<QByteArray> addressBytes = parseAddress(address);
    const std::optional<QByteArray> portBytes = toBigEndian(port, sizeof target.port);
    if (!addressBytes || !portBytes)
        return std::nullopt;
    std::ranges::copy(*addressBytes, target.ip);
    std::ranges::copy(*portBytes, target.port);
    return target;
}

} // namespace netsetup

#include "grelmar/link/portfile.h"

#include "common/feedpacket.h"
#include "platform/os/program.h"

#include <QSettings>

namespace {

QSettings portFile()
{
    return {os::programFile(feed::kPortFileName), QSettings::IniFormat};
}

} // namespace

QString readPortFile()
{
    return portFile().value(feed::kPortKey).toString();
}

void writePortFile(const QString& port)
{
    portFile().setValue(feed::kPortKey, port);
}

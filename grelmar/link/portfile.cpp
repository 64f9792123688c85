#include "grelmar/link/portfile.h"

#include "common/feedpacket.h"
#include "platform/os/program.h"

#include <QSettings>

namespace {

QSettings portFile()
{
    return {os::programFile(feed::portFileName), QSettings::IniFormat};
}

} // namespace

QString readPortFile()
{
    return portFile().value(feed::portKey).toString();
}

void writePortFile(const QString& port)
{
    portFile().setValue(feed::portKey, port);
}

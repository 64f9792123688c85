#pragma once

#include <QString>
#include <QVector>

namespace os {

struct NetworkCard {
    QString name;
    QString address; ///< dotted IPv4
};

/// One entry for each IPv4 address of the interfaces that are up, loopback last.
QVector<NetworkCard> networkCards();

} // namespace os

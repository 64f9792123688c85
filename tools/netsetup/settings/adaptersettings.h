#pragma once

#include "drivers/include/ronsel.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace netsetup {

/// The value of one row: its text, the index of its choice, or "1" and "0" for a check box. An index that the choice
/// does not offer is kept, so that the adapter gets back what it had.
struct Field {
    QString text;
    /// What the adapter sent, where the text alone may not give it back. An edit drops it.
    std::optional<QByteArray> bytesRead = {};

    int number() const { return text.toInt(); }
};

/// By the rows' keys.
using Fields = std::map<QString, Field>;

struct TargetList {
    std::array<iPconfig, ronsel::MaxLanTargets> entries{};
    std::size_t count = 0;

    std::span<const iPconfig> used() const { return {entries.data(), count}; }
    /// Entries beyond the new ones keep their bytes.
    void assign(std::span<const iPconfig> targets)
    {
        count = targets.size();
        std::ranges::copy(targets, entries.begin());
    }
};

struct ChannelSettings {
    Fields fields;
    Standard_Extend filters{};
};

struct NetworkSettings {
    Fields fields;
    TargetList targets;
};

/// Everything that the settings tree shows of an adapter. Texts are as typed; they are checked when they are written.
struct AdapterSettings {
    int interfaceKind = 0;
    Fields device;
    std::vector<ChannelSettings> channels;
    NetworkSettings lan;
    NetworkSettings wifi;

    bool hasWifi() const
    {
        constexpr int kWifiOnly = 6;
        constexpr int kLanAndWifi = 7;
        return interfaceKind == kWifiOnly || interfaceKind == kLanAndWifi;
    }
};

/// Nothing unless the address is four numbers of 0 to 255 and the port has 16 bits.
std::optional<iPconfig> makeTarget(const QString& address, quint32 port);

} // namespace netsetup

#pragma once

#include "tools/netsetup/settings/adaptersettings.h"

// The rows of the settings pages. The tree, the adapter's records and the files are all made from these tables.
namespace netsetup {

enum class Kind {
    Check,
    Choice,
    Protocol,   ///< a choice that stands for two bytes: CAN FD and bit-rate switch
    Rate,       ///< a choice of timing words, whose last entry leaves the word to the next row
    TimingWord, ///< follows its Rate
    Address,
    Mac,
    Port,
    Packages,
    Timeout,
    Name,
    Password,
    // What an adapter only reports:
    FdSupport,
    InterfaceName,
    ChannelCount,
    Version,
    Description,
};

/// Rows that another row's choice enables together.
enum class Group { None, DataRate, AccessPoint, Station };

struct Option {
    const char* text;
    quint32 timingWord = 0;
};

/// Where a value lies in its record.
struct Place {
    std::size_t offset;
    std::size_t size;
};

struct Row {
    const char* key; ///< in the files
    const char* label;
    Kind kind;
    Place place;
    std::span<const Option> options = {};
    Group group = Group::None;
    int firstCode = 0;               ///< the byte that stands for the first option
    bool exportsCode = false;        ///< an exported file holds the byte, not the index
    const char* fileLabel = nullptr; ///< the label on a page built from a file, where it differs

    bool offers(int index) const { return index >= 0 && index < std::ssize(options); }
    /// Of a Rate: whether the index has a timing word of its own.
    bool isPreset(int index) const { return index >= 0 && index < std::ssize(options) - 1; }
};

using Rows = std::span<const Row>;

Rows deviceRows(const AdapterSettings& settings);
Rows channelRows();
Rows lanRows();
Rows wifiRows();

/// A label or an option in the present language.
QString translated(const char* text);

// The rows that others depend on, and their choices.
namespace key {
constexpr char kChannelCount[] = "CAN Num";
constexpr char kCanProtocol[] = "CAN Protocol";
constexpr char kTcpProtocol[] = "TCP Protocol";
constexpr char kWifiMode[] = "WIFI Mode";
} // namespace key
enum ProtocolChoice { ClassicCan, CanFd, CanFdBrs };
enum TcpChoice { UdpChoice, TcpServerChoice, TcpClientChoice };
enum WifiChoice { StationChoice, AccessPointChoice };

} // namespace netsetup

#pragma once

#include "common/signaldecoding.h"
#include "dbc/dbc.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

/// A message of a DbcDatabase with its signals in display order. A copy keeps the records alive and may go to any
/// thread, so a worker is not disturbed by the next load.
class DbcMessage
{
public:
    explicit DbcMessage(std::shared_ptr<const DBC::Message> record);

    const DBC::Message& record() const { return *m_record; }
    /// The identifier without the extended-frame flag.
    uint32_t id() const;
    bool isExtended() const;
    QString name() const;
    QString comment() const;
    /// Payload length in bytes. The file says it: it may be 0, or far more than a frame holds.
    uint32_t size() const { return m_record->size; }

    /// By start bit, then by name.
    const std::vector<const DBC::Signal*>& signalList() const { return m_signals; }
    /// Null when the message has no signal of that name.
    const DBC::Signal* findSignal(const QString& name) const;
    /// Null when the message is not multiplexed.
    const DBC::Signal* multiplexSwitch() const { return m_switch; }

    /// The value of one of the message's signals in a frame that carries `data`, as decodeSignal() gives it. Bytes
    /// beyond the message's size do not count, and a remote frame has none.
    std::optional<SignalValue> decode(const DBC::Signal& signal, std::span<const uint8_t> data,
                                      bool remoteFrame = false) const;

private:
    std::shared_ptr<const DBC::Message> m_record;
    std::vector<const DBC::Signal*> m_signals;
    const DBC::Signal* m_switch = nullptr;
};

class DbcDatabase;
using DbcDatabasePtr = std::shared_ptr<const DbcDatabase>;

/// A DBC file with its messages indexed by identifier. It never changes, so any thread may read it.
/// Units, and the comments and value descriptions of messages and signals, are UTF-8 whatever the file's encoding.
class DbcDatabase
{
public:
    static constexpr uint32_t kIdentifierMask = 0x1FFFFFFF;

    /// Parses on the calling thread (DbcLoader does it on a worker); null when the file cannot be read or parsed.
    static DbcDatabasePtr load(const QString& path);

    explicit DbcDatabase(DBC::Network network = {});

    const DBC::Network& network() const { return *m_network; }
    /// By masked identifier; an extended message hides a standard one with the same number.
    const std::map<uint32_t, DbcMessage>& messages() const { return m_messages; }
    /// Ignores the flag bits above the identifier. Null when there is no such message.
    const DbcMessage* findMessage(uint32_t id) const;
    /// Whether the file defines the attribute "ProtocolType", whatever its value.
    bool isJ1939() const;

private:
    std::shared_ptr<const DBC::Network> m_network;
    std::map<uint32_t, DbcMessage> m_messages;
};

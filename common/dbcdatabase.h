#pragma once

#include "common/signaldecoding.h"
#include "dbc/dbc.h"
#include "drivers/include/ovix.h"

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
    /// The identifier word of the message's frames: id(), with ovix::ExtendedBit for an extended message
    /// (DbcDatabase::frameIdOf()).
    uint32_t frameId() const;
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
/// A standard and an extended message of one number are two messages: a frame is decoded only by one of its kind.
class DbcDatabase
{
public:
    static constexpr uint32_t kIdentifierMask = 0x1FFFFFFF;
    /// The bits of a frame's identifier word that pick its message: the number and the kind.
    static constexpr uint32_t kMessageKeyMask = kIdentifierMask | ovix::ExtendedBit;

    /// Orders identifier words by number, a standard one before an extended one of the same number.
    struct ByNumber {
        bool operator()(uint32_t left, uint32_t right) const;
    };
    using MessageMap = std::map<uint32_t, DbcMessage, ByNumber>;

    /// The identifier word of a frame of the message that a file writes as `fileId` (bit 31 for extended). A number
    /// that no standard frame can carry is extended even without that bit, as only extended frames have it.
    static uint32_t frameIdOf(uint32_t fileId);

    /// Parses on the calling thread (DbcLoader does it on a worker); null when the file cannot be read or parsed.
    static DbcDatabasePtr load(const QString& path);

    explicit DbcDatabase(DBC::Network network = {});

    const DBC::Network& network() const { return *m_network; }
    /// By DbcMessage::frameId(), in the order of ByNumber.
    const MessageMap& messages() const { return m_messages; }
    /// The message of a frame's identifier word: of the frame's number and kind (ovix::ExtendedBit); the other flag
    /// bits do not count. Null when there is no such message.
    const DbcMessage* findMessage(uint32_t idWord) const;
    /// For a stored number that says no kind for certain: the message of that number and the preferred kind, else
    /// the one of the other kind. Flag bits above the number do not count.
    const DbcMessage* findNumber(uint32_t number, bool preferExtended = false) const;
    /// Whether the file defines the attribute "ProtocolType", whatever its value.
    bool isJ1939() const;

private:
    std::shared_ptr<const DBC::Network> m_network;
    MessageMap m_messages;
};

// Sarvik: reads DBC files and converts between frame bytes and signal values.
//
// Texts hold the bytes of the file, in whatever encoding it has. The records carry no locks.
#pragma once

#include <gsl/span>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#define SARVIK_EXPORT __attribute__((visibility("default")))

namespace DBC {

/// Raw value to text. A negative value stands under its 32-bit two's complement.
using ValueDescriptions = std::map<uint32_t, std::string>;

enum class ByteOrder : char { Motorola = '0', Intel = '1' };
enum class ValueType : char { Unsigned = '+', Signed = '-' };

struct BitTiming {
    int32_t baudrate = 0;
    int32_t btr1 = 0;
    int32_t btr2 = 0;
};

struct Node {
    std::string name;
    std::string comment;
};

struct ValueTable {
    std::string name;
    ValueDescriptions valueDescriptions;
};

/// Bit k of byte b has the position 8 * b + k. No member touches a byte outside the span that it is given.
struct SARVIK_EXPORT Signal {
    enum class Multiplexor : char { NoMultiplexor = 0, MultiplexorSwitch = 'M', Multiplexed = 'm' };
    enum class ExtendedValueType : char { Undefined = 0, Integer = '0', Float = '1', Double = '2' };

    /// Empty for a signal known only from a comment or from value descriptions.
    std::string name;
    Multiplexor multiplexor = Multiplexor::NoMultiplexor;
    /// The value of the message's switch for which a multiplexed signal is valid.
    uint32_t multiplexerSwitchValue = 0;
    /// Intel: the position of the least significant bit. Motorola: that of the most significant bit.
    uint32_t startBit = 0;
    uint32_t bitSize = 0;
    ByteOrder byteOrder{};
    ValueType valueType{};
    double factor = 0;
    double offset = 0;
    double minimum = 0;
    double maximum = 0;
    std::string unit;
    std::set<std::string> receivers;
    /// Read only by minimumRawValue() and maximumRawValue(); the parser never sets it.
    ExtendedValueType extendedValueType = ExtendedValueType::Undefined;
    ValueDescriptions valueDescriptions;
    std::string comment;

    Signal();
    Signal(const Signal& other);
    Signal(Signal&& other) noexcept;
    ~Signal();
    Signal& operator=(const Signal& other);
    Signal& operator=(Signal&& other) noexcept;

    double rawToPhysicalValue(double raw) const;
    /// Keeps the fraction: the caller rounds.
    double physicalToRawValue(double physical) const;
    double minimumRawValue() const;
    double maximumRawValue() const;

    /// Whether the signal has 1 to 64 bits and all of them lie in a payload of that many bytes.
    bool fitsIn(size_t payloadSize) const;

    /// The fast form of decode_ex() for a signal within the first 8 bytes. Bytes that `data` lacks count as 0.
    std::pair<int64_t, int64_t> decode(const gsl::span<uint8_t>& data) const;
    /// The value (sign-extended for a signed signal) and the raw bits; (0, 0) when the signal does not fit.
    std::pair<int64_t, int64_t> decode_ex(const gsl::span<uint8_t>& data) const;
    /// Writes the low `bitSize` bits of `raw`, without clipping; nothing when the signal does not fit.
    void encode(gsl::span<uint8_t>& data, int64_t raw) const;
    /// As encode(), but writes no negative value into an unsigned signal.
    void encode_ex(gsl::span<uint8_t>& data, int64_t raw) const;

private:
    std::pair<int64_t, int64_t> decode_intel(const gsl::span<uint8_t>& data) const;
    std::pair<int64_t, int64_t> decode_motorola(const gsl::span<uint8_t>& data) const;
};

struct Message {
    /// As written in the file, with bit 31 set for an extended frame; 0 until the BO_ statement has been read.
    uint32_t id = 0;
    std::string name;
    /// Payload length in bytes.
    uint32_t size = 0;
    std::string transmitter;
    std::map<std::string, Signal> signals;
    std::set<std::string> transmitters;
    std::string comment;
};

struct EnvironmentVariable {
    enum class Type : char { Integer = '0', Float = '1', String = 's', Data = 'd' };
    enum class AccessType : uint16_t { Unrestricted = 0, Read = 1, Write = 2, ReadWrite = 3 };

    std::string name;
    Type type{};
    double minimum = 0;
    double maximum = 0;
    std::string unit;
    double initialValue = 0;
    uint32_t identifier = 0;
    AccessType accessType{};
    std::set<std::string> accessNodes;
    ValueDescriptions valueDescriptions;
    std::string comment;
};

enum class AttributeObjectType : int32_t {
    Network,
    Node,
    Message,
    Signal,
    EnvironmentVariable,
    NodeEnvironmentVariable,
    NodeMessage,
    NodeSignal
};

struct AttributeValueType {
    enum class Type : int32_t { Int, Hex, Float, String, Enum };

    Type type = Type::Int;
    // The integer bounds serve Int and Hex, the others Float.
    union {
        struct {
            int32_t integerMinimum;
            int32_t integerMaximum;
        };
        struct {
            double floatMinimum = 0;
            double floatMaximum = 0;
        };
    };
    std::vector<std::string> enumValues;
};

struct AttributeDefinition {
    std::string name;
    AttributeObjectType objectType{};
    AttributeValueType valueType;
};

/// The type of the definition with the same name says which of the three values is meant.
struct Attribute {
    std::string name;
    AttributeObjectType objectType{};
    union {
        int32_t integerValue;
        double floatValue = 0;
    };
    std::string stringValue;
};

struct Network {
    std::string version;
    std::vector<std::string> newSymbols;
    BitTiming bitTiming;
    std::map<std::string, Node> nodes;
    std::map<std::string, ValueTable> valueTables;
    /// By the identifier as written in the file.
    std::map<uint32_t, Message> messages;
    std::map<std::string, EnvironmentVariable> environmentVariables;
    std::string comment;
    std::map<std::string, AttributeDefinition> attributeDefinitions;
    std::map<std::string, Attribute> attributeDefaults;
};

/// What the user is to be told about a file that could not be read. Both texts are UTF-8.
struct Report {
    enum class Severity { Warning, Error };

    Severity severity = Severity::Warning;
    std::string caption;
    std::string text;
};

enum class ReportLanguage { English, Chinese };

/// Both functions are called on the thread that parses and must return at once: that thread may be the GUI
/// thread, or be awaited by it. Without a handler reports go to standard error; without a language they are English.
SARVIK_EXPORT void setReportHandler(std::function<void(const Report&)> handler,
                                    std::function<ReportLanguage()> language = {});

} // namespace DBC

/// Adds the statements of a DBC file to `network`; true when the whole file was understood. After a failure the
/// network keeps what came before it. Every failure is reported, except that the file cannot be opened.
extern "C" SARVIK_EXPORT bool Brenmar_parse_dbc(const std::string& path, DBC::Network& network);

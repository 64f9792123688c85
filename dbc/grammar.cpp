// The DBC language. Each statement is a function that matches Qi expressions into local variables and touches the
// network only once all of it has matched; this compiles much faster than rules with semantic actions.
#include "dbc/grammar.h"

#include "dbc/real.h"

#include <boost/fusion/include/vector.hpp>
#include <boost/spirit/include/qi_action.hpp>
#include <boost/spirit/include/qi_auxiliary.hpp>
#include <boost/spirit/include/qi_char.hpp>
#include <boost/spirit/include/qi_copy.hpp>
#include <boost/spirit/include/qi_directive.hpp>
#include <boost/spirit/include/qi_int.hpp>
#include <boost/spirit/include/qi_nonterminal.hpp>
#include <boost/spirit/include/qi_operator.hpp>
#include <boost/spirit/include/qi_parse.hpp>
#include <boost/spirit/include/qi_string.hpp>
#include <boost/spirit/include/qi_uint.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DBC {
namespace {

namespace qi = boost::spirit::qi;
using qi::char_;
using qi::int_;
using qi::lit;
using qi::uint_;

using Iterator = const char*;
using Names = std::vector<std::string>;

// Qi's character classes assert on bytes from 0x80, hence the explicit sets here and in the rules.
const auto kSpace = qi::copy(lit(' ') | char_('\t', '\r'));

template <typename Value>
struct Keywords : qi::symbols<char, Value> {
    Keywords(std::initializer_list<std::pair<const char*, Value>> entries)
    {
        for (const auto& [keyword, value] : entries)
            this->add(keyword, value);
    }
};

const Keywords<ByteOrder> kByteOrder = {{"0", ByteOrder::Motorola}, {"1", ByteOrder::Intel}};
const Keywords<ValueType> kValueType = {{"+", ValueType::Unsigned}, {"-", ValueType::Signed}};
const Keywords<EnvironmentVariable::Type> kVariableType = {
    {"0", EnvironmentVariable::Type::Integer},
    {"1", EnvironmentVariable::Type::Float},
    {"s", EnvironmentVariable::Type::String},
    {"d", EnvironmentVariable::Type::Data},
};
const Keywords<EnvironmentVariable::AccessType> kAccessType = {
    {"DUMMY_NODE_VECTOR0", EnvironmentVariable::AccessType::Unrestricted},
    {"DUMMY_NODE_VECTOR1", EnvironmentVariable::AccessType::Read},
    {"DUMMY_NODE_VECTOR2", EnvironmentVariable::AccessType::Write},
    {"DUMMY_NODE_VECTOR3", EnvironmentVariable::AccessType::ReadWrite},
};
const Keywords<AttributeObjectType> kObjectType = {
    {"BU_", AttributeObjectType::Node},
    {"BO_", AttributeObjectType::Message},
    {"SG_", AttributeObjectType::Signal},
    {"EV_", AttributeObjectType::EnvironmentVariable},
    {"BU_EV_REL_", AttributeObjectType::NodeEnvironmentVariable},
    {"BU_BO_REL_", AttributeObjectType::NodeMessage},
    {"BU_SG_REL_", AttributeObjectType::NodeSignal},
};
const Keywords<AttributeValueType::Type> kAttributeType = {
    {"INT", AttributeValueType::Type::Int},     {"HEX", AttributeValueType::Type::Hex},
    {"FLOAT", AttributeValueType::Type::Float}, {"STRING", AttributeValueType::Type::String},
    {"ENUM", AttributeValueType::Type::Enum},
};

/// Drops the fraction and keeps to the range of 32 bits.
int32_t toInteger(double number)
{
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

class Grammar
{
public:
    Grammar(std::string_view file, Encoding encoding, Network& network)
        : m_position(file.data()), m_end(file.data() + file.size()), m_network(network)
    {
        m_blank = char_(" \t");
        m_identifier = char_("a-zA-Z_") >> *char_("a-zA-Z0-9_");
        m_node = lit("Vector_XXX") | m_identifier;

        // The second byte of a GBK character may be that of a backslash.
        m_doubleByte = qi::eps(encoding == Encoding::Gbk) >> char_("\x81-\xFE") >> char_("\x40-\x7F\x80-\xFE");
        m_textPiece = qi::raw[+~char_("\"\\\x81-\xFE") | m_doubleByte] | ('\\' >> char_("\"\\")) | ~char_('"');
        m_text = '"' >> *m_textPiece >> '"';

        // Qi's own real parser rounds wrongly and refuses numbers beyond the largest double.
        m_digits = +char_('0', '9');
        m_decimal =
            ((m_digits >> -('.' >> -m_digits)) | ('.' >> m_digits)) >> -(char_("eE") >> -char_("-+") >> m_digits);
        m_number = qi::raw[-char_("-+") >> (m_decimal | qi::no_case[lit("nan") | "infinity" | "inf"])];
        m_real = m_number[([](const std::string& number, auto& context, bool&) {
            boost::fusion::at_c<0>(context.attributes) = toReal(number);
        })];
    }

    /// Gives the place where no statement matches any more.
    Iterator run()
    {
        do
            matchExactly(*kSpace);
        while (m_position != m_end && statement());
        return m_position;
    }

private:
    bool statement()
    {
        // Keywords need no word boundary after them, so the order matters.
        static constexpr bool (Grammar::*kStatements[])() = {
            &Grammar::version,
            &Grammar::bitTiming,
            &Grammar::newSymbols,
            &Grammar::nodes,
            &Grammar::valueTable,
            &Grammar::message,
            &Grammar::transmitters,
            &Grammar::environmentVariable,
            &Grammar::comment,
            &Grammar::signalDescriptions,
            &Grammar::variableDescriptions,
            &Grammar::attributeDefinition,
            &Grammar::attributeDefault,
            &Grammar::attributeValue,
            &Grammar::strayPairs,
        };
        return std::ranges::any_of(kStatements, [this](auto kind) { return attempt([&] { return (this->*kind)(); }); });
    }

    /// Goes back to where it began when `steps` fails part-way.
    template <typename Steps>
    bool attempt(const Steps& steps)
    {
        const Iterator start = m_position;
        if (steps())
            return true;
        m_position = start;
        return false;
    }

    /// Matches tokens with any whitespace between them. The values are assigned only when all of them match.
    template <typename Expression, typename... Values>
    bool match(const Expression& expression, Values&... values)
    {
        const auto parse = [&](auto& attribute) {
            return attempt([&] {
                return qi::phrase_parse(m_position, m_end, expression, kSpace, qi::skip_flag::dont_postskip, attribute);
            });
        };
        return [&](Values... parsed) {
            bool matched = false;
            if constexpr (sizeof...(Values) == 0) {
                matched = parse(qi::unused);
            } else if constexpr (sizeof...(Values) == 1) {
                matched = parse(parsed...);
            } else {
                boost::fusion::vector<Values&...> all(parsed...);
                matched = parse(all);
            }
            if (matched)
                ((values = std::move(parsed)), ...);
            return matched;
        }(Values{}...);
    }

    /// Matches without skipping whitespace, for the statements that are made of lines.
    template <typename Expression, typename... Value>
    bool matchExactly(const Expression& expression, Value&... value)
    {
        return qi::parse(m_position, m_end, expression, value...);
    }

    bool keyword(const char* text) { return match(lit(text)); }

    bool version() { return keyword("VERSION") && match(m_text, m_network.version); }

    bool bitTiming()
    {
        if (!keyword("BS_") || !keyword(":"))
            return false;
        BitTiming timing;
        match(int_ >> ':' >> int_ >> ',' >> int_, timing.baudrate, timing.btr1, timing.btr2);
        m_network.bitTiming = timing;
        return true;
    }

    bool newSymbols()
    {
        if (!matchExactly("NS_" >> *m_blank >> ':' >> *m_blank >> qi::eol))
            return false;
        m_network.newSymbols.clear();
        for (std::string name; matchExactly(+m_blank >> m_identifier >> *m_blank >> qi::eol, name); name.clear())
            m_network.newSymbols.push_back(name);
        return true;
    }

    bool nodes()
    {
        Names names;
        if (!matchExactly("BU_" >> *m_blank >> ':') || !matchExactly(*(+m_blank >> m_identifier), names) ||
            !matchExactly(*m_blank >> qi::eol))
            return false;
        for (const std::string& name : names)
            m_network.nodes[name].name = name;
        return true;
    }

    bool valueTable()
    {
        ValueTable table;
        if (!keyword("VAL_TABLE_") || !match(m_identifier, table.name))
            return false;
        int32_t value = 0;
        for (std::string text; match(int_ >> m_text, value, text);)
            table.valueDescriptions.emplace(static_cast<uint32_t>(value), text);
        if (!keyword(";"))
            return false;
        m_network.valueTables[table.name] = table;
        return true;
    }

    bool message()
    {
        uint32_t id = 0;
        uint32_t size = 0;
        std::string name;
        std::string transmitter;
        if (!keyword("BO_") || !match(uint_ >> m_identifier >> ':' >> uint_ >> m_node, id, name, size, transmitter))
            return false;
        Message& entry = m_network.messages[id];
        entry.id = id;
        entry.name = name;
        entry.size = size;
        entry.transmitter = transmitter;

        std::set<std::string> listed;
        for (Signal read; attempt([&] { return signal(read); }); read = {}) {
            if (!listed.insert(read.name).second)
                continue;
            Signal& known = entry.signals[read.name];
            read.extendedValueType = known.extendedValueType;
            read.valueDescriptions = std::move(known.valueDescriptions);
            read.comment = std::move(known.comment);
            known = std::move(read);
        }
        return true;
    }

    bool signal(Signal& read)
    {
        if (!keyword("SG_") || !match(m_identifier, read.name))
            return false;
        if (keyword("M"))
            read.multiplexor = Signal::Multiplexor::MultiplexorSwitch;
        else if (match('m' >> uint_, read.multiplexerSwitchValue))
            read.multiplexor = Signal::Multiplexor::Multiplexed;
        return match(':' >> uint_ >> '|' >> uint_ >> '@' >> kByteOrder >> kValueType, read.startBit, read.bitSize,
                     read.byteOrder, read.valueType) &&
               match('(' >> m_real >> ',' >> m_real >> ')', read.factor, read.offset) &&
               range(read.minimum, read.maximum) && match(m_text, read.unit) && nameSet(m_identifier, read.receivers);
    }

    bool range(double& minimum, double& maximum)
    {
        return match('[' >> m_real >> '|' >> m_real >> ']', minimum, maximum);
    }

    bool nameSet(const qi::rule<Iterator, std::string()>& name, std::set<std::string>& set)
    {
        Names names;
        if (!match(name % ',', names))
            return false;
        set = {names.begin(), names.end()};
        return true;
    }

    bool transmitters()
    {
        uint32_t id = 0;
        std::set<std::string> names;
        if (!keyword("BO_TX_BU_") || !match(uint_, id) || !keyword(":") || !nameSet(m_node, names) || !keyword(";"))
            return false;
        m_network.messages[id].transmitters = std::move(names);
        return true;
    }

    bool environmentVariable()
    {
        EnvironmentVariable read;
        if (!keyword("EV_") || !match(m_identifier >> ':' >> kVariableType, read.name, read.type) ||
            !range(read.minimum, read.maximum) ||
            !match(m_text >> m_real >> uint_ >> kAccessType, read.unit, read.initialValue, read.identifier,
                   read.accessType) ||
            !nameSet(m_identifier, read.accessNodes) || !keyword(";"))
            return false;
        EnvironmentVariable& known = m_network.environmentVariables[read.name];
        read.valueDescriptions = std::move(known.valueDescriptions);
        read.comment = std::move(known.comment);
        known = std::move(read);
        return true;
    }

    bool comment()
    {
        if (!keyword("CM_"))
            return false;
        uint32_t id = 0;
        std::string name;
        std::string text;
        if (match(m_text, text)) {
            m_network.comment = text;
        } else if (match("BU_" >> m_identifier >> m_text, name, text)) {
            m_network.nodes[name].comment = text;
        } else if (match("BO_" >> uint_ >> m_text, id, text)) {
            m_network.messages[id].comment = text;
        } else if (match("SG_" >> uint_ >> m_identifier, id, name)) {
            match(m_text, text);
            m_network.messages[id].signals[name].comment = text;
        } else if (match("EV_" >> m_identifier >> m_text, name, text)) {
            m_network.environmentVariables[name].comment = text;
        } else {
            return false;
        }
        keyword(";");
        return true;
    }

    bool signalDescriptions()
    {
        uint32_t id = 0;
        std::string name;
        ValueDescriptions read;
        if (!keyword("VAL_") || !match(uint_, id) || !match(m_identifier, name) || !descriptions(read))
            return false;
        m_network.messages[id].signals[name].valueDescriptions = std::move(read);
        return true;
    }

    bool variableDescriptions()
    {
        std::string name;
        ValueDescriptions read;
        if (!keyword("VAL_") || !match(m_identifier, name) || !descriptions(read))
            return false;
        m_network.environmentVariables[name].valueDescriptions = std::move(read);
        return true;
    }

    bool descriptions(ValueDescriptions& read)
    {
        uint32_t key = 0;
        while (descriptionKey(key)) {
            std::string text;
            match(m_text, text);
            read.emplace(key, std::move(text));
        }
        return matchExactly(*~char_(';') >> ';');
    }

    bool descriptionKey(uint32_t& key)
    {
        int32_t negative = 0;
        if (!match(&lit('-') >> int_, negative))
            return match(uint_, key);
        key = static_cast<uint32_t>(negative);
        return true;
    }

    bool attributeDefinition()
    {
        if (!keyword("BA_DEF_REL_") && !keyword("BA_DEF_"))
            return false;
        AttributeDefinition read;
        match(kObjectType, read.objectType);
        if (!match(m_text, read.name) || !attributeValueType(read.valueType) || !keyword(";"))
            return false;
        m_network.attributeDefinitions.emplace(read.name, read);
        return true;
    }

    bool attributeValueType(AttributeValueType& read)
    {
        if (!match(kAttributeType, read.type))
            return false;
        switch (read.type) {
        case AttributeValueType::Type::Int:
        case AttributeValueType::Type::Hex:
            return match(int_ >> int_, read.integerMinimum, read.integerMaximum);
        case AttributeValueType::Type::Float:
            return match(m_real >> m_real, read.floatMinimum, read.floatMaximum);
        case AttributeValueType::Type::Enum:
            match(m_text % ',', read.enumValues);
            break;
        case AttributeValueType::Type::String:
            break;
        }
        return true;
    }

    bool attributeDefault()
    {
        Attribute read;
        std::string written;
        if ((!keyword("BA_DEF_DEF_REL_") && !keyword("BA_DEF_DEF_")) || !match(m_text, read.name))
            return false;
        const bool isNumber = match(m_number, written);
        if ((!isNumber && !match(m_text, written)) || !keyword(";"))
            return false;

        // A text for a numeric attribute counts as 0; a number for a text attribute is kept as written.
        const double number = isNumber ? toReal(written) : 0;
        switch (m_network.attributeDefinitions[read.name].valueType.type) {
        case AttributeValueType::Type::Int:
        case AttributeValueType::Type::Hex:
            read.integerValue = toInteger(number);
            break;
        case AttributeValueType::Type::Float:
            read.floatValue = number;
            break;
        case AttributeValueType::Type::String:
        case AttributeValueType::Type::Enum:
            read.stringValue = written;
            break;
        }
        m_network.attributeDefaults[read.name] = read;
        return true;
    }

    /// Accepted, but not stored.
    bool attributeValue()
    {
        return match(
            "BA_" >> m_text >>
            ((-(("BU_" >> m_identifier) | ("BO_" >> uint_) | ("SG_" >> uint_ >> m_identifier)) >> (m_number | m_text)) |
             "PTCAN") >>
            -lit(';'));
    }

    /// Accepted, but not stored; without pairs it is the empty statement.
    bool strayPairs() { return match(*(m_text >> int_) >> ';'); }

    Iterator m_position;
    const Iterator m_end;
    Network& m_network;

    // These rules have no skipper: each is one token.
    qi::rule<Iterator> m_blank, m_doubleByte, m_digits, m_decimal;
    qi::rule<Iterator, std::string()> m_identifier, m_node, m_textPiece, m_text, m_number;
    qi::rule<Iterator, double()> m_real;
};

} // namespace

size_t applyStatements(std::string_view file, Encoding encoding, Network& network)
{
    return static_cast<size_t>(Grammar(file, encoding, network).run() - file.data());
}

} // namespace DBC

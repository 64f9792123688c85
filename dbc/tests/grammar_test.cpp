#include "dbc/tests/parsing.h"

#include <cmath>

namespace {

using Grammar = Parsing;
using Names = std::set<std::string>;
using Descriptions = DBC::ValueDescriptions;

TEST_F(Grammar, ReadsTheHeadAndMessages)
{
    ASSERT_TRUE(parse("VERSION \"1\"\r\nNS_ : \r\n\tOLD_\r\nNS_:\n CM_ \n\tBA_\r\rBS_: 500 : 1,-2\nBU_: A\tB \n"
                      "BO_ 2147483939 Msg: 12 Vector_XXX\n"
                      " SG_ Sw M : 7|4@0+ (1,0) [0|15] \"\" A\n"
                      " SG_ Val m12 : 8|16 @ 1 - (.5,-4E1) [-1.|+3e2] \"V\" A , B\n"
                      " SG_ Val : 0|1@1+ (1,0) [0|1] \"\" A\n"
                      "BO_ 1 Other: 0 Vector__XXX ; BO_TX_BU_ 1 : Old; BO_TX_BU_ 1 : A,Vector_XXX;"));
    EXPECT_EQ(network.version, "1");
    EXPECT_EQ(network.newSymbols, (std::vector<std::string>{"CM_", "BA_"}));
    EXPECT_EQ(std::tie(network.bitTiming.baudrate, network.bitTiming.btr1, network.bitTiming.btr2),
              std::tuple(500, 1, -2));
    EXPECT_EQ(network.nodes.size(), 2u);
    EXPECT_EQ(network.nodes.at("B").name, "B");

    const DBC::Message& message = network.messages.at(2147483939);
    EXPECT_EQ(std::tie(message.id, message.name, message.size, message.transmitter),
              std::tuple(2147483939u, "Msg", 12u, ""));
    EXPECT_EQ(network.messages.at(1).transmitter, "Vector__XXX");
    EXPECT_EQ(network.messages.at(1).transmitters, (Names{"", "A"}));

    ASSERT_EQ(message.signals.size(), 2u);
    EXPECT_EQ(message.signals.at("Sw").multiplexor, DBC::Signal::Multiplexor::MultiplexorSwitch);
    const DBC::Signal& value = message.signals.at("Val");
    EXPECT_EQ(std::tie(value.name, value.multiplexor, value.multiplexerSwitchValue, value.startBit, value.bitSize),
              std::tuple("Val", DBC::Signal::Multiplexor::Multiplexed, 12u, 8u, 16u));
    EXPECT_EQ(std::tie(value.byteOrder, value.valueType), std::tuple(DBC::ByteOrder::Intel, DBC::ValueType::Signed));
    EXPECT_EQ(std::tie(value.factor, value.offset, value.minimum, value.maximum, value.unit, value.receivers),
              std::tuple(0.5, -40.0, -1.0, 300.0, "V", Names{"A", "B"}));

    ASSERT_TRUE(parse("BS_:"));
    EXPECT_EQ(network.bitTiming.baudrate, 0);
}

TEST_F(Grammar, MergesStatementsInAnyOrder)
{
    ASSERT_TRUE(parse(R"(CM_ "net" CM_ BU_ A "node"; CM_ BO_ 1 "message"; CM_ SG_ 1 S "signal"; VAL_ 1 S 9 "old";
                         VAL_ 1 S 1 "On"; CM_ SG_ 1 T "old"; CM_ SG_ 1 T; CM_ EV_ E "variable"; VAL_ E 2 "Two";)"));
    const DBC::Message& message = network.messages.at(1);
    const DBC::Signal& signal = message.signals.at("S");
    EXPECT_EQ(std::tie(message.id, message.name, signal.name), std::tuple(0u, "", ""));

    ASSERT_TRUE(parse(R"(BU_: A
                         BO_ 1 M: 8 A SG_ S m1 : 0|1@1+ (1,0) [0|1] "" A,B SG_ Kept : 1|1@1+ (1,0) [0|1] "" A
                         BO_ 1 N: 4 A SG_ S : 2|3@1+ (1,0) [0|1] "" C
                         EV_ E: s [1|2.5] "u" 1.5 7 DUMMY_NODE_VECTOR3 A,B;)"));
    EXPECT_EQ(network.comment, "net");
    EXPECT_EQ(network.nodes.at("A").comment, "node");
    EXPECT_EQ(std::tie(message.name, message.size, message.comment), std::tuple("N", 4u, "message"));
    EXPECT_EQ(std::tie(signal.bitSize, signal.multiplexerSwitchValue, signal.receivers, signal.comment),
              std::tuple(3u, 0u, Names{"C"}, "signal"));
    EXPECT_EQ(signal.valueDescriptions, (Descriptions{{1, "On"}}));
    EXPECT_EQ(message.signals.at("T").comment, "");
    EXPECT_EQ(message.signals.at("Kept").startBit, 1u);

    const DBC::EnvironmentVariable& variable = network.environmentVariables.at("E");
    EXPECT_EQ(std::tie(variable.name, variable.minimum, variable.maximum, variable.unit, variable.initialValue,
                       variable.identifier, variable.accessNodes, variable.comment),
              std::tuple("E", 1.0, 2.5, "u", 1.5, 7u, Names{"A", "B"}, "variable"));
    EXPECT_EQ(std::tuple(char(variable.type), int(variable.accessType)), std::tuple('s', 3));
    EXPECT_EQ(variable.valueDescriptions, (Descriptions{{2, "Two"}}));
}

TEST_F(Grammar, CollectsValueDescriptions)
{
    ASSERT_TRUE(parse(R"(VAL_TABLE_ T 5 "old"; VAL_TABLE_ T -1 "Err" 0 "Off" 0 "again";
                         VAL_ 100 S 0 "Off" -1 "Err" 1 "On" 1 "again" 2 4000000000 "Big" junk 3 "lost";)"));
    EXPECT_EQ(network.valueTables.at("T").name, "T");
    EXPECT_EQ(network.valueTables.at("T").valueDescriptions, (Descriptions{{0, "Off"}, {4294967295, "Err"}}));
    EXPECT_EQ(network.messages.at(100).signals.at("S").valueDescriptions,
              (Descriptions{{0, "Off"}, {1, "On"}, {2, ""}, {4000000000, "Big"}, {4294967295, "Err"}}));
}

TEST_F(Grammar, ReadsAttributes)
{
    ASSERT_TRUE(parse(R"(BA_DEF_ BO_ "Int" INT -1 65535; BA_DEF_ "Int" STRING; BA_DEF_ SG_ "Hex" HEX 0 255;
                         BA_DEF_ "Float" FLOAT 0.5 9; BA_DEF_REL_ BU_SG_REL_ "Enum" ENUM "a", "b";
                         BA_DEF_ BU_ "Text" STRING; BA_DEF_ EV_ "None" ENUM;
                         BA_DEF_DEF_ "Int" 100; BA_DEF_DEF_ "Hex" 1e99; BA_DEF_DEF_ "Float" 1.5;
                         BA_DEF_DEF_REL_ "Enum" "b"; BA_DEF_DEF_ "Text" 12; BA_DEF_DEF_ "New" -3;
                         BA_ "Text" "x"; BA_ "Int" BU_ A 1 BA_ "Int" BO_ 7 2.5; BA_ "Int" SG_ 7 S "x";
                         BA_ "Bus" PTCAN; "a" 1 "b" -2; ;)"));
    using Type = DBC::AttributeValueType::Type;
    const auto& definitions = network.attributeDefinitions;
    const auto& integer = definitions.at("Int");
    EXPECT_EQ(std::tuple(integer.name, int(integer.objectType), integer.valueType.type,
                         integer.valueType.integerMinimum, integer.valueType.integerMaximum),
              std::tuple("Int", 2, Type::Int, -1, 65535));
    EXPECT_EQ(definitions.at("Hex").valueType.type, Type::Hex);
    EXPECT_EQ(int(definitions.at("Float").objectType), 0);
    EXPECT_EQ(definitions.at("Float").valueType.floatMaximum, 9);
    EXPECT_EQ(int(definitions.at("Enum").objectType), 7);
    EXPECT_EQ(definitions.at("Enum").valueType.enumValues, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(definitions.at("New").name, "");

    const auto& defaults = network.attributeDefaults;
    EXPECT_EQ(defaults.at("Int").name, "Int");
    EXPECT_EQ(defaults.at("Int").integerValue, 100);
    EXPECT_EQ(defaults.at("Hex").integerValue, INT32_MAX);
    EXPECT_EQ(defaults.at("Float").floatValue, 1.5);
    EXPECT_EQ(defaults.at("Enum").stringValue, "b");
    EXPECT_EQ(defaults.at("Text").stringValue, "12");
    EXPECT_EQ(defaults.at("New").integerValue, -3);
    EXPECT_TRUE(network.messages.empty());
}

TEST_F(Grammar, UnescapesTexts)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(a\"b\\c\d)", R"(a"b\c\d)"},
        {" two\r\nlines; ", " two\r\nlines; "},
        {"\xB5\xE7\x95\x5C", "\xB5\xE7\x95\x5C"}, // GBK, ending in the byte of a backslash
        {"\x95\x5C\\\"\xB0", "\x95\x5C\"\xB0"},
        {"电\\\"", "电\""}, // In UTF-8 the same pair of bytes is the end of a character and an escape.
    };
    for (const auto& [written, stored] : cases) {
        EXPECT_TRUE(parse("CM_ \"" + written + "\";")) << written;
        EXPECT_EQ(network.comment, stored);
    }
}

TEST_F(Grammar, ReadsRealsExactly)
{
    const std::pair<std::string, double> cases[] = {
        {"0.1", 0.1},
        {"3.0517578125E-005", 3.0517578125e-5},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.79769313486232E+308", HUGE_VAL},
        {"-1.79769313486232E+308", -HUGE_VAL},
        {"1e" + std::string(400, '9'), HUGE_VAL},
        {std::string(400, '9') + "e-5", HUGE_VAL},
        {"1e-999", 0},
        {"0." + std::string(400, '0') + "1", 0},
        {"-Infinity", -HUGE_VAL},
        {"+INF", HUGE_VAL},
    };
    for (const auto& [written, value] : cases) {
        ASSERT_TRUE(parse("BO_ 1 M: 8 A SG_ S : 0|1@1+ (1,0) [NaN|" + written + "] \"\" A")) << written;
        EXPECT_EQ(network.messages[1].signals["S"].maximum, value) << written;
    }
    EXPECT_TRUE(std::isnan(network.messages[1].signals["S"].minimum));
}

TEST_F(Grammar, StatementsThatFailHaveNoEffect)
{
    for (const char* text :
         {"SIG_VALTYPE_ 1 S : 1;", "SG_MUL_VAL_ 1 S M 1-1;", "BA_ \"a\" EV_ E 1;", "BU_: A", "BU_:A\n", "NS_\n:\n",
          "BO_ 4294967296 M: 8 A", "BO_ 1 M-1: 8 A", "BO_ 1 M\xB0: 8 A", "BO_TX_BU_ 1 : A", "CM_ BO_ 1 \"open",
          "VAL_ 1 S 0 \"Off\"", "VERSION \"open", "EV_ E: 2 [0|1] \"\" 0 1 DUMMY_NODE_VECTOR0 A;",
          "BA_DEF_DEF_ \"a\" 1", "EV_ E: 0 [0|1] \"\" 0 1 DUMMY_NODE_VECTOR8000 A;", "BA_DEF_ \"a\" INT 0;", "\xA0"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
    EXPECT_TRUE(network.version.empty() && network.nodes.empty() && network.messages.empty() &&
                network.environmentVariables.empty() && network.attributeDefinitions.empty());

    EXPECT_FALSE(parse("BO_ 1 M: 8 A\n SG_ Good : 0|1@1+ (1,0) [0|1] \"\" A\n SG_ Bad : 1|1@1+ (1,0) [0|1] \"\"\n"));
    EXPECT_EQ(network.messages.at(1).signals.size(), 1u);
}

} // namespace

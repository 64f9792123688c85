#include "common/hextext.h"
#include "tarvelon/j1939obd/obd/answerassembler.h"
#include "tarvelon/j1939obd/obd/answertexts.h"
#include "testing/qtkit/qtkit.h"

#include <numeric>

namespace {

ObdAnswer bytesOf(const QString& hex)
{
    const QByteArray bytes = text::parseHexBytes(hex);
    return {bytes.begin(), bytes.end()};
}

/// "50 °C; -": each value with its unit, and a dash for an entry without one.
QString shown(const PidValues& values)
{
    QStringList texts;
    for (const std::optional<PidValue>& value : values)
        texts << (value ? (value->text + ' ' + value->unit).trimmed() : "-");
    return texts.join("; ");
}

TEST(ObdAssembly, OnlySoundFramesInSequenceMakeAnAnswer)
{
    const QString first = "10 0A 01 02 03 04 05 06";
    const QString rest = "21 07 08 09 0A AA AA AA";
    const QString whole = "01 02 03 04 05 06 07 08 09 0A";
    const std::pair<QStringList, QStringList> cases[] = {
        {{"03 41 0D 32 AA AA AA AA"}, {"41 0D 32"}},
        {{first, rest, first, rest, "22 01 01 01 01 01 01 01"}, {whole, whole}},
        {{"10 14 09 09 09 09 09 09", first, "30 00 00", "", rest}, {whole}},
        {{rest}, {}},
        {{first, "22 07 08 09 0A AA AA AA", rest}, {}},
        {{first, "01 44", rest}, {"44"}},
        {{first, "21 07 08"}, {}},
        {{first, "14 01 09 09 09 09 09 09", rest}, {}},
        {{"10 03 01 02 03 04 05 06", rest, "10 0A 01", rest}, {}},
        {{"00 41 0D 32", "08 41 0D 32 00 00 00 00 00 00 00 00", "04 41 0C 1A"}, {}},
    };
    for (const auto& [frames, expected] : cases) {
        AnswerAssembler assembler;
        QStringList answers;
        for (const QString& frame : frames) {
            if (assembler.add(bytesOf(frame)) == AnswerAssembler::Progress::Complete)
                answers << text::hexBytes(assembler.answer());
        }
        EXPECT_EQ(answers, expected) << frames.join(" | ").toStdString();
    }
}

TEST(ObdAssembly, TheLongestAnswerWrapsItsSequenceNumbers)
{
    ObdAnswer answer(1024);
    std::iota(answer.begin(), answer.end(), 0);
    AnswerAssembler assembler;
    EXPECT_EQ(assembler.add(bytesOf("14 01 00 01 02 03 04 05")), AnswerAssembler::Progress::None);
    auto progress = assembler.add(bytesOf("14 00 00 01 02 03 04 05"));
    for (int sent = 6, sequence = 1; sent < 1024; sent += 7, ++sequence) {
        ObdAnswer frame(8, 0x20 | sequence % 16);
        std::iota(frame.begin() + 1, frame.end(), sent);
        progress = assembler.add(frame);
    }
    EXPECT_EQ(progress, AnswerAssembler::Progress::Complete);
    EXPECT_EQ(assembler.answer(), answer);
}

TEST(ObdDecoding, FieldsAndFormulas)
{
    const std::pair<PidEntry, const char*> cases[] = {
        {{{}, 7, 1}, "1"},
        {{{}, 2, 3}, "5"},
        {{{}, 4, 2}, "2"},
        {{{}, 8, 8}, "26"},
        {{{}, 8, 4}, "10"},
        {{{}, 12, 2}, "3"},
        {{{}, 0, 0}, "0"},
        {{{}, 8, 16}, "6904"},
        {{{}, 8, 12}, "2808"},
        {{{}, 0, 32}, "3021666305"},
        {{{}, 24, 16}, "-"},
        {{{}, 32, 1}, "-"},
        {{{}, -8, 8}, "-"},
        {{{}, 0, 33}, "-"},
        {{{}, 8, 8, "", "text", 5}, "26"},
        {{{}, 8, 8, "1", "text"}, "-"},
        {{{}, 8, 8, "1", "", -40}, "-14"},
        {{{}, 8, 8, "3/4", "int"}, "78"},
        {{{}, 8, 8, "/4", "int", 7}, "7"},
        {{{}, 8, 8, "0.5", "float"}, "0"},
        {{{}, 24, 8, "1/2", "float", 2}, "2.5"},
        {{{}, 24, 8, "1234567", "float"}, "1.23457e+06"},
    };
    for (const auto& [entry, expected] : cases) {
        const PidFile file{std::vector{PidGroup{"0c", {}, {entry}}}};
        EXPECT_EQ(shown(pidValues(file, 0x0C, bytesOf("41 0C B4 1A F8 01"))), expected)
            << entry.startBit << ", " << entry.bitCount << ", " << entry.slope.toStdString();
    }
}

TEST(ObdDecoding, FaultCodesAndVinEndWithTheAnswer)
{
    EXPECT_EQ(faultCodesText(bytesOf("43 02 01 33 C2 AB 07")), "133 c2ab");
    EXPECT_EQ(faultCodesText(bytesOf("43 00")), "");
    EXPECT_EQ(vinText(bytesOf("49 02 01 41 42")), "AB");
    EXPECT_EQ(vinText(bytesOf("49 02 01 41 00 42")), "A");
    EXPECT_EQ(vinText(bytesOf("49 02")), "");
    EXPECT_EQ(vinText(bytesOf("49 02 01" + QString("41").repeated(20))), QString(17, 'A'));
}

TEST(ObdDecoding, TheShippedFileNamesEveryPidAndFollowsTheStandard)
{
    testkit::installProgram("pid.xml");
    const PidFile file = PidFile::read().value();
    EXPECT_TRUE(file.definesVin);
    ASSERT_EQ(file.groups.value().size(), 96u);
    const auto isNamed = [](const auto& item) { return !item.name.in(0).isEmpty() && !item.name.in(1).isEmpty(); };
    for (int pid = 0; const PidGroup& group : *file.groups) {
        EXPECT_EQ(pidNumber(group.pid), pid++);
        EXPECT_TRUE(isNamed(group) && std::ranges::all_of(group.entries, isNamed)) << group.pid.toStdString();
    }

    const std::pair<const char*, QString> cases[] = {
        {"41 01 83 27 65 00", "1; 3; 1; 1; 1; 0; 0; 1; 0; 101; 0"},
        {"41 02 E9 37", "3; 2; 9; 3; 7"}, // U2937
        {"41 05 5A", "50 °C"},
        {"41 06 00", "-100 %; -"},
        {"41 0C 1A F8", "1726 rpm"},
        {"41 0E FF", "63.5 °"},
        {"41 14 FF FF", "1.275 V; 99.2188 %"},
        {"41 23 FF FF", "655350 kPa"},
        {"41 2F 40", "25.098 %"},
        {"41 32 FF FC", "1; 16383 Pa; -1 Pa"},
        {"41 34 80 00 7F 80", "1; -0.5 mA"},
        {"41 3C FF FF", "6513.5 °C"},
        {"41 5D FF FF", "301.992 °"},
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(shown(pidValues(file, bytesOf(hex)[1], bytesOf(hex))), expected) << hex;
}

} // namespace

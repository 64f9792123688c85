#include "dbc/tests/parsing.h"
#include "testing/kit/mutator.h"
#include "testing/kit/sandbox.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace {

using testing::HasSubstr;

std::string examplePath()
{
    return testkit::sourceDirectory() / "examples/vehicle.dbc";
}

TEST_F(Parsing, EmptyAndMissingFilesGiveNoReport)
{
    EXPECT_TRUE(parse(""));
    EXPECT_TRUE(parse(" \t\r\n\v\f"));
    EXPECT_FALSE(Brenmar_parse_dbc("missing.dbc", network));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Parsing, ReportsInBothLanguagesAndKeepsWhatCameBefore)
{
    const std::string nearText = "SIG_VALTYPE_ 1 S : 1;\n" + std::string(28, 'x');
    const std::string file = "VERSION \"1\"\n\n\t\t" + nearText + "beyond";
    EXPECT_FALSE(parse(file));
    EXPECT_EQ(network.version, "1");
    language = DBC::ReportLanguage::Chinese;
    EXPECT_FALSE(parse(file));

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].severity, DBC::Report::Severity::Warning);
    EXPECT_EQ(reports[0].caption, "Analyze fault-tolerant alertss");
    EXPECT_EQ(reports[0].text, "DBC Parse Failed!\n\nLine Number: 3\nColumn Number: 9\nContext / Near Text:\n\"" +
                                   nearText +
                                   "...\"\n\nSuggestion: Please check whether the definition format of this signal "
                                   "(Signal) or message (Message) conforms to the standard.");
    EXPECT_EQ(reports[1].caption, "解析容错告警");
    EXPECT_EQ(reports[1].text, "DBC 解析失败!\n\n错误行号: 3\n错误列号: 9\n错误位置附近文本:\n\"" + nearText +
                                   "...\"\n\n建议：请检查该信号(Signal)或报文(Message)的定义格式是否符合标准。");
}

TEST_F(Parsing, ReportPointsAtTheStop)
{
    const std::string filler(49, 'x');
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {"\xEF\xBB\xBFVERSION", 1, 1, "\xEF\xBB\xBFVERSION"},
        {";\r\n\r\n\r\n; \t;x", 4, 6, "x"},
        {";\n\r\n\r;\r\rx", 5, 1, "x"},
        {"x\xB5\xE7\xFF!", 1, 1, "x电\uFFFD!"},
        // A character that the limit cuts in two is left out.
        {filler + "电", 1, 1, filler},
        {filler + "\xB5\xE7", 1, 1, filler},
    };
    for (const auto& [file, line, column, nearText] : cases) {
        ASSERT_FALSE(parse(file));
        EXPECT_THAT(reports.back().text,
                    HasSubstr("Line Number: " + std::to_string(line) + "\nColumn Number: " + std::to_string(column) +
                              "\nContext / Near Text:\n\"" + nearText + "...\""));
    }
}

TEST_F(Parsing, WhatCannotBeReadIsASystemException)
{
    EXPECT_FALSE(Brenmar_parse_dbc(".", network));
    EXPECT_FALSE(Brenmar_parse_dbc("/dev/zero", network));
    language = DBC::ReportLanguage::Chinese;
    EXPECT_FALSE(Brenmar_parse_dbc("/proc/self/mem", network));

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].severity, DBC::Report::Severity::Error);
    EXPECT_EQ(reports[0].caption, "system exception");
    EXPECT_EQ(reports[2].caption, "系统异常");
}

TEST_F(Parsing, WithoutAHandlerTheReportGoesToStandardError)
{
    DBC::setReportHandler({});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parse("x"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("DBC Parse Failed!"));
}

TEST_F(Parsing, DamagedFilesLoadOrAreReported)
{
    std::ostringstream example;
    example << std::ifstream(examplePath()).rdbuf();
    testkit::Mutator mutator(9);
    std::vector<uint8_t> payload(8);
    gsl::span<uint8_t> span(payload);
    for (int round = 0; round < 300; ++round) {
        network = {};
        reports.clear();
        const bool loaded = parse(mutator.mutate(example.str()));
        ASSERT_EQ(reports.size(), loaded ? 0u : 1u) << round;
        for (const auto& [id, message] : network.messages) {
            for (const auto& [name, signal] : message.signals)
                signal.encode(span, signal.decode(span).first ^ signal.decode_ex(span).second);
        }
    }
}

TEST_F(Parsing, LongInputNeedsNoStack)
{
    EXPECT_TRUE(parse(std::string(20'000, ';') + "CM_ \"" + std::string(200'000, '\\') + '"'));
    EXPECT_FALSE(parse(std::string(200'000, '"')));
}

TEST_F(Parsing, ThreadsParseSideBySide)
{
    std::vector<DBC::Network> networks(4);
    {
        std::vector<std::jthread> threads;
        for (DBC::Network& each : networks)
            threads.emplace_back([&each] { EXPECT_TRUE(Brenmar_parse_dbc(examplePath(), each)); });
    }
    for (const DBC::Network& each : networks)
        EXPECT_EQ(each.messages.at(256).signals.at("EngineSpeed").factor, 0.25);
}

} // namespace

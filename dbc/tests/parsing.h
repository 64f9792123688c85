#pragma once

#include "dbc/dbc.h"

#include <gtest/gtest.h>

#include <fstream>

/// Parses texts through a file and collects the reports.
class Parsing : public testing::Test
{
protected:
    Parsing()
    {
        DBC::setReportHandler([this](const DBC::Report& report) { reports.push_back(report); },
                              [this] { return language; });
    }
    ~Parsing() override { DBC::setReportHandler({}); }

    bool parse(const std::string& text)
    {
        std::ofstream("test.dbc", std::ios::binary) << text;
        return Brenmar_parse_dbc("test.dbc", network);
    }

    DBC::Network network;
    std::vector<DBC::Report> reports;
    DBC::ReportLanguage language = DBC::ReportLanguage::English;
};

#pragma once

#include "tarvelon/logs/logreader.h"

class CsvReader : public TextLogReader
{
public:
    explicit CsvReader(const QString& path);

private:
    bool readHeader(LineFile& file) override;
    Line parse(const TextLine& line, LogEntry& entry) const override;
    /// Gives the entry its time, and its frame the stamp and replay marker.
    void timeTextToStamp(std::string_view text, LogEntry& entry) const;

    std::int64_t m_midnight;
    int m_stampBase = 10;
};

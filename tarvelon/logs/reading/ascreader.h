#pragma once

#include "tarvelon/logs/logreader.h"

class AscReader : public TextLogReader
{
public:
    explicit AscReader(const QString& path) : TextLogReader(path) {}

private:
    bool readHeader(LineFile& file) override;
    Line parse(const TextLine& line, LogEntry& entry) const override;

    /// The time of day of the date line, in milliseconds since 1970.
    std::int64_t m_startTime = 0;
    /// Identifiers, classic DLCs and data bytes are decimal.
    bool m_decimal = false;
};

#pragma once

#include "tarvelon/logs/logreader.h"

/// Which columns a CSV log gives its frames.
enum class CsvLayout {
    /// Every log as the recorder writes it: column 0 tells error rows, column 4 the kind.
    Recorder,
    /// The recorder's own logs, told by their heading, as Recorder; any other CSV by the frame's own columns: time,
    /// identifier, format, type, length and data, with the kind that the length needs.
    FrameColumns,
};

class CsvReader : public TextLogReader
{
public:
    explicit CsvReader(const QString& path, CsvLayout layout = CsvLayout::Recorder);

private:
    bool readHeader(LineFile& file) override;
    Line parse(const TextLine& line, LogEntry& entry) const override;
    Line parseFrameColumns(const TextLine& line, LogEntry& entry) const;
    /// Gives the entry its time, and its frame the stamp and replay marker.
    void timeTextToStamp(std::string_view text, LogEntry& entry) const;

    std::int64_t m_midnight;
    CsvLayout m_layout;
    /// Columns 0 and 4 are read as the recorder writes them.
    bool m_recorderRows = true;
    int m_stampBase = 10;
};

#include "tarvelon/logs/logwriter.h"

#include "tarvelon/logs/writing/ascwriter.h"
#include "tarvelon/logs/writing/blfwriter.h"
#include "tarvelon/logs/writing/csvwriter.h"

std::unique_ptr<LogWriter> LogWriter::create(LogFormat format, QFileDevice& file, LogDialect dialect,
                                             const LogSource& source)
{
    if (format == LogFormat::Csv)
        return std::make_unique<CsvWriter>(file, dialect, source);
    if (format == LogFormat::Asc)
        return std::make_unique<AscWriter>(file, dialect, source);
    return std::make_unique<BlfWriter>(file, dialect, source);
}

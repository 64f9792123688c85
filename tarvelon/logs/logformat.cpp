#include "tarvelon/logs/logformat.h"

std::optional<LogFormat> logFormatOf(const QString& path)
{
    const QString ending = path.right(3).toLower();
    if (ending == QLatin1String("csv"))
        return LogFormat::Csv;
    if (ending == QLatin1String("asc"))
        return LogFormat::Asc;
    if (ending == QLatin1String("blf"))
        return LogFormat::Blf;
    return std::nullopt;
}

#pragma once

#include <QString>

#include <optional>

enum class LogFormat { Csv, Asc, Blf };

/// The format named by the last three characters of the path, in any case; nothing for any other file.
std::optional<LogFormat> logFormatOf(const QString& path);

#pragma once

#include <QString>

#include <optional>
#include <string_view>

enum class LogFormat { Csv, Asc, Blf };

/// The format named by the last three characters of the path, in any case; nothing for any other file.
std::optional<LogFormat> logFormatOf(const QString& path);

/// The last line of an ASC log.
constexpr std::string_view kAscEndOfBlock = "End Triggerblock";
/// The identifier heading of a CSV log whose device stamps are hexadecimal; with any other they are decimal.
constexpr std::string_view kCsvHexStampsHeading = "ID(HEX)";
/// The Direction of an error row in a CSV log.
constexpr unsigned kCsvErrorDirection = 2;

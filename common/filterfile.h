#pragma once

#include <QString>
#include <QVector>

#include <optional>

// One acceptance filter as the editors show it. Reading a file checks no range.
struct FilterRow {
    int frameType = 0;  // 0 standard, 1 extended
    int filterType = 0; // 0 range, 1 single identifier, 2 mask
    QString id1;
    QString id2;

    bool operator==(const FilterRow&) const = default;
};

using FilterRows = QVector<FilterRow>;

// The JSON list of acceptance filters that Tarvel and Hollin keep per channel, export and import.
namespace filterfile {

// The channel's own list, in the program directory.
QString channelPath(int channel);

// Nothing when the text is neither a JSON object nor a JSON array.
std::optional<FilterRows> parse(const QByteArray& text);

// Replaces the file, or leaves it as it was and returns false.
bool save(const QString& path, const FilterRows& rows);

// The value of a hexadecimal identifier text with or without "0x"; 0 when it is no 32-bit number.
quint32 identifier(const QString& text);

} // namespace filterfile

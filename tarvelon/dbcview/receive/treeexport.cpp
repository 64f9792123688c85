#include "tarvelon/dbcview/receive/treeexport.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kChildIndent[] = " ,";

QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const bool plain =
        std::ranges::none_of(bytes, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    return plain ? bytes : '"' + bytes.replace('"', "\"\"") + '"';
}

/// Every field is followed by a comma.
QByteArray fields(int count, const std::function<QString(int)>& textOf)
{
    QByteArray line;
    for (int column = 0; column < count; ++column)
        line += field(textOf(column)) + ',';
    return line;
}

} // namespace

QByteArray treeAsCsv(const std::deque<MessageRow>& rows)
{
    const QByteArray headings = fields(MessageRow::SignalColumnCount, MessageRow::signalTitle);
    QByteArray csv = fields(MessageRow::ColumnCount, MessageRow::title).chopped(1) + kLineEnd;
    for (const MessageRow& row : rows) {
        csv += fields(MessageRow::ColumnCount, [&](int column) { return row.text(column); }) + kLineEnd;
        csv += kChildIndent + headings + kLineEnd;
        for (int signal = 0; signal < row.signalCount(); ++signal) {
            const auto textOf = [&](int column) { return row.signalText(signal, column); };
            csv += kChildIndent + fields(MessageRow::SignalColumnCount, textOf) + kLineEnd;
        }
    }
    return csv;
}

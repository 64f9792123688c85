#include "tarvelon/send/panels/tasklistfile.h"

#include "common/textdecoding.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

enum Field { Check, Name, SendType, Id, Type, Format, Protocol, Times, Interval, IdRule, DataRule, Len, Data, Count };

QByteArray lineOf(QStringList fields)
{
    static const QRegularExpression separators("[,\r\n]");
    return fields.replaceInStrings(separators, " ").join(',').toUtf8() + '\n';
}

/// What does not fit a byte is in no choice box either.
quint8 indexOf(const QString& field)
{
    const uint index = field.toUInt();
    return index <= std::numeric_limits<quint8>::max() ? quint8(index) : 0;
}

TaskRow rowOf(const QStringList& fields)
{
    return {.checkState = Qt::CheckState(std::min<uint>(fields[Check].toUInt(), Qt::Checked)),
            .task = {.sendType = indexOf(fields[SendType]),
                     .frameType = indexOf(fields[Type]),
                     .frameFormat = indexOf(fields[Format]),
                     .protocol = indexOf(fields[Protocol]),
                     .idRule = indexOf(fields[IdRule]),
                     .dataRule = indexOf(fields[DataRule]),
                     .dataLen = fields[Len].toUShort(),
                     .strData = fields[Data],
                     .name = fields[Name]},
            .idText = fields[Id],
            .sendTimesText = fields[Times],
            .intervalText = fields[Interval]};
}

} // namespace

QByteArray TaskListFile::write(const std::vector<TaskRow>& rows)
{
    QByteArray content =
        lineOf({" ", tr("Name"), tr("Send type"), "ID(HEX)", "Type", tr("Format"), tr("Protocol"), tr("Send times"),
                tr("Interval") + "(ms)", tr("ID rule"), tr("Data rule"), tr("Len"), tr("Data") + "(HEX)"});
    const auto number = [](int value) { return QString::number(value); };
    for (const TaskRow& row : rows) {
        const TaskData& task = row.task;
        content += lineOf({number(row.checkState), task.name, number(task.sendType), row.idText, number(task.frameType),
                           number(task.frameFormat), number(task.protocol), row.sendTimesText, row.intervalText,
                           number(task.idRule), number(task.dataRule), number(task.dataLen), task.strData});
    }
    return content;
}

std::optional<std::vector<TaskRow>> TaskListFile::read(const QByteArray& content)
{
    QString text = text::decode(content);
    QTextStream lines(&text, QIODevice::ReadOnly);
    lines.readLine();

    std::vector<TaskRow> rows;
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split(',');
        if (fields.size() != Count)
            return rows.empty() ? std::nullopt : std::optional(rows);
        rows.push_back(rowOf(fields));
    }
    return rows;
}

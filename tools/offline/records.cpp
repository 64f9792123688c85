#include "tools/offline/records.h"

#include "common/canlimits.h"
#include "common/hextext.h"
#include "drivers/include/ovix.h"

#include <algorithm>
#include <limits>

namespace offline {
namespace {

/// An empty cell counts as 0.
template <typename Number>
std::optional<Number> parseDecimal(const QString& text)
{
    bool ok = true;
    const uint value = text.trimmed().isEmpty() ? 0 : text.toUInt(&ok);
    if (!ok || value > std::numeric_limits<Number>::max())
        return std::nullopt;
    return Number(value);
}

} // namespace

bool isDataLength(int length)
{
    return std::ranges::binary_search(kDataLengths, length);
}

ListRow toListRow(const TaskData& task)
{
    return {.channel = task.channel,
            .id = QString::number(task.id, 16),
            .frameType = task.extended,
            .frameFormat = task.remote,
            .protocol = task.protocol,
            .times = QString::number(task.sendTimes),
            .interval = QString::number(task.interval),
            .length = task.length,
            .data = QString::fromLatin1(task.data.toHex())};
}

std::optional<TaskData> toTaskData(const ListRow& row)
{
    const auto id = text::parseHex(row.id);
    const auto times = parseDecimal<quint8>(row.times);
    const auto interval = parseDecimal<quint32>(row.interval);
    const bool allSelected = std::min({row.channel, row.frameType, row.frameFormat, row.protocol}) >= 0;
    if (!id || *id > ovix::IdMask || !times || !interval || !allSelected)
        return std::nullopt;
    return TaskData{.id = *id,
                    .extended = row.frameType == 1,
                    .remote = row.frameFormat == 1,
                    .protocol = quint8(row.protocol),
                    .sendTimes = *times,
                    .interval = *interval,
                    .length = quint8(row.length),
                    .channel = quint8(row.channel),
                    .data = text::parseHexBytes(row.data, text::OddDigits::PadEachGroup)};
}

} // namespace offline

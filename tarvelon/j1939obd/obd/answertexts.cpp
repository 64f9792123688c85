#include "tarvelon/j1939obd/obd/answertexts.h"

#include "common/textdecoding.h"

#include <QStringList>

namespace {

constexpr std::size_t kFirstDataByte = 2; // behind the service byte and the PID, or the number of fault codes
constexpr std::size_t kFirstVinByte = 3;  // behind the service byte, the information type and the number of items
constexpr std::size_t kVinLength = 17;
constexpr int kWidestField = 32;

struct Slope {
    std::uint32_t numerator;
    std::uint32_t denominator;
};

Slope onGetSlope(const QString& text)
{
    if (text.indexOf('/') <= 0)
        return {text.toUInt(), 1};
    return {text.section('/', 0, 0).toUInt(), text.section('/', 1, 1).toUInt()};
}

std::optional<PidValue> entryValue(const PidEntry& entry, const ObdAnswer& answer)
{
    const std::optional<std::uint32_t> raw = onGetValue(answer, entry.startBit, entry.bitCount);
    if (!raw)
        return std::nullopt;
    if (entry.slope.isEmpty())
        return PidValue{QString::number(*raw), entry.unit};

    const Slope slope = onGetSlope(entry.slope);
    if (entry.form.isEmpty() || entry.form == "int") {
        const auto value = static_cast<std::int32_t>(*raw * slope.numerator + entry.constant);
        return PidValue{QString::number(value), entry.unit};
    }
    if (entry.form == "float") {
        const float value = static_cast<float>(slope.numerator) * *raw / slope.denominator + entry.constant;
        return PidValue{QString::number(value), entry.unit};
    }
    return std::nullopt;
}

} // namespace

PidValues pidValues(const PidFile& file, int pid, const ObdAnswer& answer)
{
    PidValues values;
    if (!file.groups)
        return values;
    for (const PidGroup& group : *file.groups) {
        if (pidNumber(group.pid) != pid)
            continue;
        for (const PidEntry& entry : group.entries)
            values.push_back(entryValue(entry, answer));
    }
    return values;
}

std::optional<std::uint32_t> onGetValue(const ObdAnswer& answer, int nStartbit, int len)
{
    if (len == 0)
        return 0;
    if (nStartbit < 0 || len < 0 || len > kWidestField)
        return std::nullopt;

    const int bit = nStartbit % 8;
    const std::size_t first = kFirstDataByte + nStartbit / 8;
    const std::size_t end = first + (len <= 8 ? 1 : (bit + len + 7) / 8);
    if (end > answer.size())
        return std::nullopt;

    std::uint64_t bytes = 0;
    for (std::size_t index = first; index < end; ++index)
        bytes = bytes << 8 | answer[index];
    // Existing files rely on this: a start bit above the width names the field's highest bit, any other its lowest.
    const int shift = bit > len ? bit - len + 1 : bit;
    return bytes >> shift & ((std::uint64_t{1} << len) - 1);
}

QString faultCodesText(const ObdAnswer& answer)
{
    QStringList codes;
    for (std::size_t index = kFirstDataByte; index + 1 < answer.size(); index += 2)
        codes << QString::number(answer[index] << 8 | answer[index + 1], 16);
    return codes.join(' ');
}

QString vinText(const ObdAnswer& answer)
{
    QByteArray vin;
    const std::size_t end = std::min(answer.size(), kFirstVinByte + kVinLength);
    for (std::size_t index = kFirstVinByte; index < end && answer[index] != 0; ++index)
        vin += static_cast<char>(answer[index]);
    return text::decode(vin);
}

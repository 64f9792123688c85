#include "common/signaldecoding.h"

#include <limits>

namespace {

constexpr size_t kClassicPayloadSize = 8;

bool isSigned(const DBC::Signal& signal)
{
    return signal.valueType == DBC::ValueType::Signed;
}

std::optional<SignalValue> read(const DBC::Signal& signal, std::span<const uint8_t> payload)
{
    if (!signal.fitsIn(payload.size()))
        return std::nullopt;

    // The library's decoders take a writable span, but only read it.
    const gsl::span<uint8_t> data(const_cast<uint8_t*>(payload.data()), payload.size());
    const auto [raw, pattern] = payload.size() <= kClassicPayloadSize ? signal.decode(data) : signal.decode_ex(data);
    const auto bits = static_cast<uint64_t>(pattern);
    const double number = isSigned(signal) ? static_cast<double>(raw) : static_cast<double>(bits);
    return SignalValue{bits, raw, signal.rawToPhysicalValue(number)};
}

} // namespace

std::optional<SignalValue> decodeSignal(const DBC::Signal& signal, const DBC::Signal* multiplexSwitch,
                                        std::span<const uint8_t> payload)
{
    if (multiplexSwitch && signal.multiplexor == DBC::Signal::Multiplexor::Multiplexed) {
        const auto selected = read(*multiplexSwitch, payload);
        if (!selected || selected->bits != signal.multiplexerSwitchValue)
            return std::nullopt;
    }
    return read(signal, payload);
}

std::optional<uint32_t> descriptionKey(const DBC::Signal& signal, const SignalValue& value)
{
    const bool negative = isSigned(signal) && value.raw < 0;
    if (negative ? value.raw < std::numeric_limits<int32_t>::min() : value.bits > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return static_cast<uint32_t>(value.raw);
}

QString valueDescription(const DBC::Signal& signal, const SignalValue& value)
{
    const auto key = descriptionKey(signal, value);
    const auto found = key ? signal.valueDescriptions.find(*key) : signal.valueDescriptions.end();
    return found == signal.valueDescriptions.end() ? QString() : QString::fromStdString(found->second);
}

#include "tarvelon/signals/window/signalselection.h"

#include <charconv>
#include <limits>

namespace {

// Takes the noise out of factor × raw, so that 0.29 × 100 is cut to 29 and not to 28.
double roundedToSixDecimals(double value)
{
    char digits[std::numeric_limits<double>::max_exponent10 + 16];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 6).ptr;
    std::from_chars(digits, end, value);
    return value;
}

} // namespace

SignalSelection::SignalSelection(int limit, QString placeholder) : m_limit(limit), m_placeholder(std::move(placeholder))
{
}

bool SignalSelection::isFull() const
{
    return std::ssize(m_slots) == m_limit && std::ranges::find(m_slots, nullptr, &Slot::signal) == m_slots.end();
}

std::optional<int> SignalSelection::slotOf(const QString& name) const
{
    const auto slot = std::ranges::find(m_slots, name, &Slot::name);
    if (slot == m_slots.end() || !slot->signal)
        return std::nullopt;
    return int(slot - m_slots.begin());
}

QStringList SignalSelection::names() const
{
    QStringList result;
    for (const Slot& slot : m_slots)
        result << slot.name;
    return result;
}

int SignalSelection::add(const DbcMessage& message, const DBC::Signal& signal)
{
    auto slot = std::ranges::find(m_slots, nullptr, &Slot::signal);
    if (slot == m_slots.end())
        slot = m_slots.emplace(slot);
    *slot = {QString::fromStdString(signal.name), message, &signal};
    return int(slot - m_slots.begin());
}

std::vector<SignalSample> SignalSelection::startdrawLine1(FrameSpan frames) const
{
    std::vector<SignalSample> samples;
    for (const Ovix_CANFD_Data& frame : frames) {
        if (frame.isSent() || frame.isError())
            continue;
        for (int index = 0; index < std::ssize(m_slots); ++index) {
            const Slot& slot = m_slots[index];
            if (!slot.message || slot.message->frameId() != (frame.idWord & DbcDatabase::kMessageKeyMask))
                continue;
            if (const auto value = slot.message->decode(*slot.signal, frame.bytes(), frame.isRemote()))
                samples.push_back({index, roundedToSixDecimals(value->physical), microsecondsOf(frame), frame.channel});
        }
    }
    return samples;
}

#include "tarvelon/channel/trace/identifiertrace.h"

#include "common/hextext.h"

QString ShowData::periodText() const
{
    constexpr int kWidth = 12;
    return gap ? QString::number(*gap, 'f', 3).rightJustified(kWidth, '0') : QStringLiteral("000000000.00");
}

QString ShowData::lengthText() const
{
    return QString::number(frame.length).rightJustified(2, '0');
}

QString ShowData::dataText() const
{
    QString line;
    for (std::size_t i = 0; i < frame.bytes().size(); ++i)
        line.append(dashed[i] ? QStringLiteral("--") : text::hex(frame.data[i], 2).toLower()).append(' ');
    return line.leftJustified(3 * Ovix_CANFD_Data::kMaxLength);
}

void IdentifierTrace::start(std::uint32_t id, int bufferSize)
{
    m_tracing = true;
    m_id = id;
    m_bufferSize = std::clamp(bufferSize, kLeastBufferSize, kGreatestBufferSize);
    for (const Ovix_CANFD_Data& frame : std::exchange(m_pending, {}))
        process(frame);
}

bool IdentifierTrace::add(const Ovix_CANFD_Data& frame)
{
    if (frame.isSent())
        return false;
    if (m_tracing)
        return process(frame);
    if (m_pending.size() >= m_bufferSize)
        m_pending.pop_front();
    m_pending.push_back(frame);
    return false;
}

bool IdentifierTrace::process(const Ovix_CANFD_Data& frame)
{
    if (frame.id() != m_id)
        return false;
    const Ovix_CANFD_Data last = std::exchange(m_last, frame);
    if (last.timeStamp == 0) {
        m_rows.push_back({.frame = frame, .count = m_rows.empty() ? 1 : m_rows.back().count + 1});
        return true;
    }
    if (frame.timeStamp == last.timeStamp)
        return true;

    const double gap = std::max(0.0, millisecondsBetween(last, frame));
    if (std::ranges::equal(frame.bytes(), last.bytes())) {
        m_rows.back().gap = gap;
        ++m_rows.back().count;
        return true;
    }
    ShowData row{.frame = frame, .gap = gap, .count = 1};
    if (m_dashesUnchangedBytes && frame.length == last.length) {
        for (std::size_t i = 0; i < frame.bytes().size(); ++i)
            row.dashed[i] = frame.data[i] == last.data[i];
    }
    m_rows.push_back(row);
    return true;
}

void IdentifierTrace::clear()
{
    m_rows.clear();
    m_pending.clear();
    m_last = {};
}

#include "tarvelon/dbcview/receive/messagerow.h"

#include "common/bytespan.h"
#include "common/hextext.h"
#include "common/numbertext.h"
#include "tarvelon/core/j1939.h"
#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/signalencoding.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr double kValueTolerance = 1e-10;
constexpr double kScaleTolerance = 1e-6;

constexpr const char* kTitles[MessageRow::ColumnCount] = {
    QT_TRANSLATE_NOOP("DBCWidget", "Num"),
    "ID",
    QT_TRANSLATE_NOOP("DBCWidget", "Name"),
    QT_TRANSLATE_NOOP("DBCWidget", "Transmission direction"),
    QT_TRANSLATE_NOOP("DBCWidget", "Time"),
    "PGN",
    QT_TRANSLATE_NOOP("DBCWidget", "Source address"),
    QT_TRANSLATE_NOOP("DBCWidget", "Destination address"),
    QT_TRANSLATE_NOOP("DBCWidget", "Frame type"),
    QT_TRANSLATE_NOOP("DBCWidget", "Frame format"),
    QT_TRANSLATE_NOOP("DBCWidget", "Data lenght"),
    QT_TRANSLATE_NOOP("DBCWidget", "Data"),
    QT_TRANSLATE_NOOP("DBCWidget", "Comment"),
};

constexpr const char* kSignalTitles[MessageRow::SignalColumnCount] = {
    " ",
    QT_TRANSLATE_NOOP("DBCWidget", "Signal name"),
    QT_TRANSLATE_NOOP("DBCWidget", "Actual value"),
    QT_TRANSLATE_NOOP("DBCWidget", "Unit"),
    QT_TRANSLATE_NOOP("DBCWidget", "Original value"),
    QT_TRANSLATE_NOOP("DBCWidget", "Initial position"),
    QT_TRANSLATE_NOOP("DBCWidget", "Bit width"),
    QT_TRANSLATE_NOOP("DBCWidget", "Proportion"),
    QT_TRANSLATE_NOOP("DBCWidget", "Offset"),
    QT_TRANSLATE_NOOP("DBCWidget", "Description"),
    QT_TRANSLATE_NOOP("DBCWidget", "Notes"),
};

constexpr const char* kFrameTypes[] = {QT_TRANSLATE_NOOP("DBCWidget", "Standard frame"),
                                       QT_TRANSLATE_NOOP("DBCWidget", "Extended frame")};
constexpr const char* kFrameFormats[] = {QT_TRANSLATE_NOOP("DBCWidget", "Data frame"),
                                         QT_TRANSLATE_NOOP("DBCWidget", "Remote frame")};

QString translated(const char* text)
{
    return QCoreApplication::translate("DBCWidget", text);
}

} // namespace

MessageRow::MessageRow(ReceivedMessage received, uint64_t number, bool j1939)
    : m_received(std::move(received)), m_number(number), m_j1939(j1939), m_signals(message().signalList().size())
{
    decodeSignals();
}

void MessageRow::refresh(ReceivedMessage received)
{
    m_received = std::move(received);
    decodeSignals();
}

void MessageRow::decodeSignals()
{
    for (size_t index = 0; index < m_signals.size(); ++index) {
        const auto value =
            message().decode(*message().signalList()[index], bytesOf(m_received.data), m_received.remote);
        if (!value)
            continue;
        SignalState& state = m_signals[index];
        state.refreshed = state.value.has_value();
        if (!state.refreshed)
            state.firstValue = value->physical;
        state.value = value;
    }
}

QString MessageRow::title(int column)
{
    return translated(kTitles[column]);
}

QString MessageRow::text(int column) const
{
    switch (column) {
    case Number:
        return QStringLiteral("  ") + QString::number(m_number);
    case Id:
        return identifierText(message().id());
    case Name:
        return message().name();
    case Time:
        return QString::number(m_received.time);
    case Pgn:
    case Source:
    case Destination:
        return m_j1939 ? j1939Text(column) : QStringLiteral(" ");
    case FrameType:
        return translated(kFrameTypes[m_received.extended]);
    case FrameFormat:
        return translated(kFrameFormats[m_received.remote]);
    case Length:
        return QString::number(m_received.data.size());
    case Data:
        return payloadText(m_received.data);
    case Comment:
        return message().comment();
    default:
        return QStringLiteral(" ");
    }
}

QString MessageRow::j1939Text(int column) const
{
    const auto id = j1939::Identifier::fromWord(message().id());
    if (column == Pgn)
        return QString::number(id.pgnWithReservedBit());
    return text::hex(column == Source ? id.source : id.destination(), 2);
}

QString MessageRow::signalTitle(int column)
{
    return column < SignalColumnCount ? translated(kSignalTitles[column]) : QString();
}

QString MessageRow::signalText(int signal, int column) const
{
    const DBC::Signal& record = *message().signalList()[signal];
    const SignalState& state = m_signals[signal];
    switch (column) {
    case SignalName:
        return QString::fromStdString(record.name);
    case Value:
        return state.value ? formatPhysicalValue(state.value->physical) : QString();
    case Unit:
        return QString::fromStdString(record.unit);
    case RawValue:
        if (!state.value)
            return {};
        return state.value->bits == 0 && !state.refreshed ? QStringLiteral("0") : rawBitsText(state.value->bits);
    case StartPosition:
        return startPositionText(record);
    case BitWidth:
        return QString::number(record.bitSize);
    case Factor:
        return QString::number(std::abs(record.factor - 1) <= kScaleTolerance ? 1 : record.factor, 'g', 15);
    case Offset:
        return text::number(std::abs(record.offset) <= kScaleTolerance ? 0 : record.offset);
    case Description:
        return state.value ? valueDescription(record, *state.value) : QString();
    case Notes:
        return QString::fromStdString(record.comment);
    default:
        return {};
    }
}

bool MessageRow::hasChanged(int signal) const
{
    const SignalState& state = m_signals[signal];
    return state.value && std::abs(state.value->physical - state.firstValue) >= kValueTolerance;
}

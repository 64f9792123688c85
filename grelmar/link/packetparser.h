#pragma once

#include "grelmar/link/canfdframe.h"

#include <functional>
#include <span>
#include <vector>

/// Cuts the chart feed (common/feedpacket.h) into packets and decodes their records.
/// Damaged or foreign bytes are skipped until a packet with the right check byte begins.
class PacketParser
{
public:
    using Bytes = std::span<const uint8_t>;
    using Sink = std::function<void(const CANFD_Frame&)>;

    explicit PacketParser(Sink sink) : m_sink(std::move(sink)) {}

    /// Takes the next piece of the stream, which may end anywhere.
    void processData(Bytes chunk);

private:
    void parseRecords(Bytes payload, uint8_t kind);
    /// False when the record is malformed.
    bool parseRecord(Bytes record, uint8_t kind);

    Sink m_sink;
    std::vector<uint8_t> m_stream;
    /// Stands in for the time stamps of records that carry none.
    uint64_t m_fallbackTime = 29513024;
};

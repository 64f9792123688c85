#include "grelmar/link/packetparser.h"

#include "common/feedpacket.h"

#include <QDebug>
#include <QtEndian>

namespace {

constexpr uint8_t kHighestKind = 3;
constexpr size_t kShortestCanFdRecord = 22;
constexpr uint32_t kStandardIdMask = 0x7FF;
constexpr uint64_t kFallbackTimeStep = 600000;

/// The bytes from the first one that may begin a packet; the last byte may, until its successor is known.
PacketParser::Bytes findSync(PacketParser::Bytes bytes)
{
    while (bytes.size() > 1 && (bytes[0] != feed::kSyncByte || bytes[feed::kKindOffset] > kHighestKind))
        bytes = bytes.subspan(1);
    return bytes;
}

bool xorCheck(PacketParser::Bytes packet)
{
    return feed::checksumXor(packet.first(packet.size() - 1)) == packet.back();
}

} // namespace

void PacketParser::processData(Bytes chunk)
{
    m_stream.insert(m_stream.end(), chunk.begin(), chunk.end());

    Bytes rest = findSync(m_stream);
    while (rest.size() >= feed::kHeaderSize) {
        const size_t payloadSize = qFromBigEndian<quint16>(&rest[feed::kRecordSizeOffset]);
        const size_t packetSize = feed::kHeaderSize + payloadSize + 1;
        if (packetSize > rest.size())
            break;
        const bool intact = xorCheck(rest.first(packetSize));
        if (intact)
            parseRecords(rest.subspan(feed::kHeaderSize, payloadSize), rest[feed::kKindOffset]);
        rest = findSync(rest.subspan(intact ? packetSize : 1));
    }
    m_stream.erase(m_stream.begin(), m_stream.end() - std::ssize(rest));
}

void PacketParser::parseRecords(Bytes payload, uint8_t kind)
{
    if (payload.empty()) {
        qWarning() << "Invalid package: data length too small";
    } else if (kind == feed::kKindCan) {
        if (payload.size() % feed::kCanRecordSize != 0) {
            qWarning() << "CAN数据长度不匹配，期望倍数:" << feed::kCanRecordSize << "实际长度:" << payload.size();
            return;
        }
        while (!payload.empty() && parseRecord(payload.first(feed::kCanRecordSize), kind))
            payload = payload.subspan(feed::kCanRecordSize);
    } else if (kind == feed::kKindCanFd) {
        if (payload.size() < kShortestCanFdRecord)
            qWarning() << "CANFD包头长度不足";
        else
            parseRecord(payload, kind);
    }
}

bool PacketParser::parseRecord(Bytes record, uint8_t kind)
{
    CANFD_Frame frame;
    frame.timeStamp = qFromLittleEndian<quint64>(&record[feed::kTimeStampOffset]);
    if (frame.timeStamp == 0)
        frame.timeStamp = m_fallbackTime += kFallbackTimeStep;

    frame.length = record[feed::kLengthOffset];
    if (kind == feed::kKindCanFd && frame.length > frame.data.size()) {
        qWarning() << "CANFD数据长度超限:" << frame.length;
        return false;
    }
    if (feed::kDataOffset + frame.length > record.size()) {
        qWarning() << "CANFD数据区越界";
        return false;
    }

    const uint8_t flags = record[feed::kFlagsOffset];
    // A remote frame has no data to decode.
    if (flags & feed::kRemoteFlag)
        return true;

    const bool extended = flags & feed::kExtendedFlag;
    frame.id =
        (qFromBigEndian<quint32>(&record[feed::kIdWordOffset]) & (extended ? CANFD_Frame::kIdMask : kStandardIdMask)) |
        (extended ? ovix::ExtendedBit : 0);
    frame.channel = record[feed::kChannelOffset];
    std::ranges::copy(record.subspan(feed::kDataOffset, frame.length), frame.data.begin());
    m_sink(frame);
    return true;
}

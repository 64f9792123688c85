#include "testing/simulator/offlinestore.h"

#include "testing/simulator/wire.h"

namespace sim {

using namespace wire;

namespace {

enum Code : std::uint8_t { WriteChannel = 0x20, ReadChannel, WriteFrame, ReadTotal, WriteModes, ReadModes, ReadFrame };
enum Reason : std::uint8_t { BadChannel = 1, BadFrameNumber };

constexpr std::size_t kPacketSize = 83;
constexpr std::uint8_t kAccepted = 0x50;
constexpr std::uint8_t kRefused = 0xD0;
constexpr std::size_t kDataStart = 19;

Bytes packet(Bytes head)
{
    head.resize(kPacketSize);
    return head;
}

OfflineFrame decodeFrame(ByteView request)
{
    const std::uint32_t word = readNumber(request, 15, 4);
    Frame frame{.id = word & (kRemoteBit - 1),
                .extended = (word & kExtendedBit) != 0,
                .remote = (word & kRemoteBit) != 0,
                .isFd = (request[13] & 2) != 0,
                .bitRateSwitch = (request[13] & 1) != 0};
    readData(frame, request.subspan(kDataStart - kEntryHeadSize), request[14]);
    return {frame, request[12], readNumber(request, 7, 4), request[11]};
}

void encodeFrame(Bytes& reply, const OfflineFrame& entry)
{
    const Frame& frame = entry.frame;
    writeNumber(reply, 7, 4, entry.interval);
    reply[11] = entry.times;
    reply[12] = entry.channel;
    reply[13] = frame.isFd << 1 | frame.bitRateSwitch;
    reply[14] = frame.length;
    writeNumber(reply, 15, 4, frame.id | (frame.extended ? kExtendedBit : 0) | (frame.remote ? kRemoteBit : 0));
    writeBytes(reply, kDataStart, frame.length, frame.data);
}

} // namespace

bool OfflineStore::serves(std::uint8_t code)
{
    return code >= WriteChannel && code <= ReadFrame;
}

Bytes OfflineStore::refusal(std::uint8_t code, std::uint8_t reason)
{
    return packet({0x11, code, kRefused, reason});
}

Bytes OfflineStore::answer(Bytes request)
{
    request.resize(kPacketSize);
    const std::uint8_t code = request[1];
    const std::size_t index = readNumber(request, 3, 2);
    Bytes reply = packet({0x11, code, kAccepted});

    switch (code) {
    case WriteChannel:
        if (request[4] >= channels.size())
            return refusal(code, BadChannel);
        channels[request[4]] = {request[5], request[6], request[7], readNumber(request, 9, 4),
                                readNumber(request, 13, 4)};
        break;
    case ReadChannel: {
        if (request[3] >= channels.size())
            return refusal(code, BadChannel);
        const OfflineChannel& channel = channels[request[3]];
        writeBytes(reply, 4, 4, Bytes{request[3], channel.protocol, channel.fdStandard, channel.bitRateSwitch});
        writeNumber(reply, 9, 4, channel.arbitrationTiming);
        writeNumber(reply, 13, 4, channel.dataTiming);
        break;
    }
    case WriteFrame: {
        const std::size_t total = readNumber(request, 5, 2);
        if (index > 0 && index >= total)
            return refusal(code, BadFrameNumber);
        frames.resize(total);
        if (total > 0)
            frames[index] = decodeFrame(request);
        break;
    }
    case ReadTotal:
        writeNumber(reply, 3, 2, frames.size());
        break;
    case WriteModes:
        offlineMode = request[3];
        sendType = request[4];
        relayMode = request[5];
        break;
    case ReadModes:
        writeBytes(reply, 3, 3, Bytes{offlineMode, sendType, relayMode});
        break;
    case ReadFrame:
        if (index >= frames.size())
            return refusal(code, BadFrameNumber);
        writeNumber(reply, 3, 2, index);
        writeNumber(reply, 5, 2, frames.size());
        encodeFrame(reply, frames[index]);
        break;
    }
    return reply;
}

} // namespace sim

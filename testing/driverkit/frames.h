// What the tests of Fellick and Dorvex share: the simulator's frames as the device interface's records, and back.
#pragma once

#include "drivers/include/ovix.h"
#include "testing/kit/wait.h"
#include "testing/simulator/simulator.h"

#include <algorithm>
#include <gmock/gmock.h>

using Frames = std::vector<sim::Frame>;

inline Ovix_CANFD_Transmit_Data recordOf(const sim::Frame& frame, ovix::SendType sendType = ovix::SendNormal)
{
    Ovix_CANFD_Transmit_Data record{.length = frame.length, .channel = 5, .sendType = sendType};
    record.id = frame.id | (frame.extended ? ovix::ExtendedBit : 0) | (frame.remote ? ovix::RemoteBit : 0);
    record.flags = frame.isFd << 1 | frame.bitRateSwitch;
    std::ranges::copy(frame.data, record.data);
    return record;
}

inline sim::Frame frameOf(const Ovix_CANFD_Receive_Data& record)
{
    sim::Frame frame{.id = record.id & ovix::IdMask,
                     .extended = (record.id & ovix::ExtendedBit) != 0,
                     .remote = (record.id & ovix::RemoteBit) != 0,
                     .isFd = (record.flags & ovix::FdFlag) != 0,
                     .bitRateSwitch = (record.flags & ovix::BitRateSwitchFlag) != 0,
                     .isStatus = record.error == 1,
                     .length = record.length};
    std::ranges::copy(record.data, frame.data.begin());
    return frame;
}

inline Frames numberedFrames(std::uint32_t count, bool fd = false)
{
    Frames frames;
    for (std::uint32_t n = 0; n < count; ++n) {
        const sim::Bytes data(fd ? 64 : 8, static_cast<std::uint8_t>(n));
        frames.push_back(fd ? sim::Frame::fdBrs(n, data) : sim::Frame::classic(n, data));
    }
    return frames;
}

inline Frames framesOfEveryKind()
{
    return {sim::Frame::classic(0x123, {1, 2, 3}),     sim::Frame::classic(0x1ABCDEF0),
            sim::Frame::remoteRequest(0x7FF, 4),       sim::Frame::fd(0x5, sim::Bytes(12, 7)).asExtended(),
            sim::Frame::fdBrs(0x6, sim::Bytes(64, 9)), sim::Frame::status({1, 2, 3, 4, 5, 6, 7, 8})};
}

inline std::uint32_t transmit(Ovix_ChannelHandle channel, const Frames& frames,
                              ovix::SendType sendType = ovix::SendNormal)
{
    std::vector<Ovix_CANFD_Transmit_Data> records;
    for (const sim::Frame& frame : frames)
        records.push_back(recordOf(frame, sendType));
    return Ovix_Transmit(channel, records.data(), records.size());
}

/// Everything that is queued once there are at least `count` entries.
inline std::vector<Ovix_CANFD_Receive_Data> receiveRecords(Ovix_ChannelHandle channel, int count)
{
    EXPECT_TRUE(testkit::eventually([&] { return Ovix_GetReceiveNum(channel) >= count; }));
    std::vector<Ovix_CANFD_Receive_Data> records(Ovix_GetReceiveNum(channel));
    records.resize(Ovix_Receive(channel, records.data(), records.size(), 0));
    return records;
}

/// The same without time stamps.
inline Frames receive(Ovix_ChannelHandle channel, int count)
{
    Frames frames;
    std::ranges::transform(receiveRecords(channel, count), std::back_inserter(frames), frameOf);
    return frames;
}

/// The bytes, filled up with zeros.
inline sim::Bytes padded(sim::Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

#include "tarvelon/charging/protocol/decoder.h"
#include "tarvelon/charging/protocol/transportreassembly.h"
#include "tarvelon/charging/tests/frames.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using charging::RawMessage;
using sim::Frame;
using Messages = std::vector<RawMessage>;

class Reassembly : public testing::Test
{
protected:
    // Places in `transfer`.
    static constexpr int kRequest = 0;
    static constexpr int kFirstPacket = 2;

    static sim::Bytes counting(int size)
    {
        sim::Bytes bytes(size);
        std::iota(bytes.begin(), bytes.end(), 1);
        return bytes;
    }

    static Messages whole(int size)
    {
        return {{0x0200, QByteArray(reinterpret_cast<const char*>(counting(size).data()), size), 1111}};
    }

    Messages take(const sim::Frames& frames)
    {
        Messages messages;
        for (const Frame& frame : frames) {
            if (const auto message = reassembly.take(received(frame)))
                messages.push_back(*message);
        }
        return messages;
    }

    charging::TransportReassembly reassembly;
    sim::Frames transfer = sim::fromBattery(0x0200, counting(49));
};

TEST_F(Reassembly, KeysASingleFrameByItsPduFormatAlone)
{
    const Messages expected = {{0x2600, "AB", 0x1826F456}, {0x2600, "C", 0x03260102}, {0, "D", 0x7FF}};
    EXPECT_EQ(take({Frame::classic(0x1826F456, {'A', 'B'}), Frame::classic(0x03260102, {'C'}),
                    Frame::classic(0x7FF, {'D'}), Frame::remoteRequest(0x181056F4, 5)}),
              expected);
}

TEST_F(Reassembly, GivesALongMessageOnceOnItsAcknowledgement)
{
    const Frame acknowledgement = transfer.back();
    transfer.pop_back();
    std::reverse(transfer.begin() + kFirstPacket, transfer.end());
    EXPECT_EQ(take(transfer), Messages());
    EXPECT_EQ(take({acknowledgement}), whole(49));
    EXPECT_EQ(take({acknowledgement}), Messages());
}

TEST_F(Reassembly, TakesEverySizeUpTo1785Bytes)
{
    for (const int size : {9, 14, 15, 1779, 1785})
        EXPECT_EQ(take(sim::fromBattery(0x0200, counting(size))), whole(size)) << size;
}

TEST_F(Reassembly, GivesNothingForAFaultyTransfer)
{
    const std::pair<const char*, void (*)(sim::Frames&)> faults[] = {
        {"lost packet", [](sim::Frames& frames) { frames.erase(frames.begin() + kFirstPacket + 6); }},
        {"other source", [](sim::Frames& frames) { frames[kFirstPacket].id ^= 0x01; }},
        {"other destination", [](sim::Frames& frames) { frames[kFirstPacket].id ^= 0x0100; }},
        {"packet 0", [](sim::Frames& frames) { frames[kFirstPacket].data[0] = 0; }},
        {"packet beyond the end", [](sim::Frames& frames) { frames[kFirstPacket].data[0] = 255; }},
        {"packet repeated for another", [](sim::Frames& frames) { frames[kFirstPacket].data[0] = 2; }},
        {"short packet", [](sim::Frames& frames) { frames[kFirstPacket].length = 7; }},
        {"broadcast", [](sim::Frames& frames) { frames[kRequest].data[0] = 32; }},
        {"second request", [](sim::Frames& frames) { frames.insert(frames.end() - 1, Frame(frames[kRequest])); }},
        {"request for 1786 bytes",
         [](sim::Frames& frames) {
             frames.insert(frames.end() - 1, Frame::classic(0x1CEC56F4, {16, 0xFA, 0x06, 255, 255, 0, 2, 0}));
         }},
    };
    for (const auto& [name, damage] : faults) {
        ASSERT_EQ(take(transfer), whole(49)) << name;
        sim::Frames frames = transfer;
        damage(frames);
        EXPECT_EQ(take(frames), Messages()) << name;
    }
}

TEST_F(Reassembly, KeepsAStrangersPacketOut)
{
    transfer.insert(transfer.end() - 1, Frame::classic(0x1CEBFF00, {1, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(take(transfer), whole(49));
}

TEST_F(Reassembly, AnAbortedMessageHasNoPgn)
{
    transfer.insert(transfer.end() - 1, Frame::classic(0x1CECF456, {255, 3, 255, 255, 255, 0, 2, 0}));
    EXPECT_EQ(take(transfer).at(0).pgn, 0);
}

TEST(Decoder, IgnoresUnknownAndShortMessages)
{
    const std::map<int, int> shortest = {
        {0x0100, 8}, {0x0200, 46}, {0x0600, 13}, {0x0700, 7}, {0x0800, 8}, {0x0900, 1}, {0x0A00, 1},
        {0x1000, 5}, {0x1100, 9},  {0x1200, 7},  {0x1300, 7}, {0x1500, 0}, {0x1600, 0}, {0x1900, 4},
        {0x1A00, 4}, {0x1C00, 7},  {0x1D00, 8},  {0x1E00, 4}, {0x1F00, 4}, {0x2600, 3}, {0x2700, 0},
    };
    for (int pgn = 0; pgn <= 0xFF00; pgn += 0x100) {
        for (int size = 0; size < 50; ++size) {
            const bool expected = shortest.contains(pgn) && size >= shortest.at(pgn);
            EXPECT_EQ(charging::decode(pgn, QByteArray(size, '\xFF')).has_value(), expected) << pgn << ", " << size;
        }
    }
}

} // namespace

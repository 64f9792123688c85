#include "drivers/net/packets.h"
#include "testing/driverkit/frames.h"
#include "testing/kit/mutator.h"

using namespace sim;
using testing::ElementsAre;

namespace {

Bytes packetOf(std::uint32_t id)
{
    return dataPacket(0, Frames{Frame::classic(id)});
}

Bytes operator+(Bytes left, const Bytes& right)
{
    std::ranges::copy(right, std::back_inserter(left));
    return left;
}

Bytes withByte(Bytes packet, std::size_t at, std::uint8_t value)
{
    packet.back() ^= packet[at] ^ value;
    packet[at] = value;
    return packet;
}

Frames read(const std::vector<Bytes>& receives)
{
    Frames frames;
    dorvex::PacketReader reader(
        [&](auto& entries) { std::ranges::transform(entries, std::back_inserter(frames), frameOf); });
    for (const Bytes& received : receives)
        reader.read(received);
    return frames;
}

TEST(DataPacket, HasTheWireLayout)
{
    const auto record = recordOf(Frame::classic(0x18FF0001, {0x11, 0x22}), ovix::SendSelfToSelf);
    Bytes expected = padded({0x55, 0, 0, 0, 0, 24}, 14) + padded({0x58, 0xFF, 0, 1, 0, 0x42, 1, 2, 0x11, 0x22}, 16);
    expected.push_back(0x99);
    EXPECT_EQ(dorvex::framePacket(1, ovix::ClassicLayout, {&record, 1}), expected);
    EXPECT_THAT(dorvex::framePacket(1, ovix::ClassicLayout, {}), ElementsAre(0x55, 0, 0, 0, 0, 0, 0x55));
}

TEST(PacketReader, JoinsPacketsSplitAnywhere)
{
    const Bytes stream = packetOf(1) + dataPacket(0, numberedFrames(2, true)) + packetOf(2);
    const Frames expected = read({stream});
    ASSERT_EQ(expected.size(), 4u);
    for (auto cut = stream.begin(); cut != stream.end(); ++cut)
        EXPECT_EQ(read({{stream.begin(), cut}, {cut, stream.end()}}), expected);

    const Bytes large = dataPacket(0, numberedFrames(124));
    EXPECT_EQ(read({{large.begin(), large.end() - 1}, Bytes{large.back()} + dataPacket(0, numberedFrames(107))}).size(),
              231u);
}

TEST(PacketReader, ABadPacketDropsTheRestOfItsReceive)
{
    Bytes wrongCheck = packetOf(9);
    wrongCheck.back() ^= 1;
    for (const Bytes& bad : {wrongCheck, Bytes{1, 2, 3}, withByte(packetOf(9), 1, 4), withByte(packetOf(9), 4, 0x0C)})
        EXPECT_THAT(read({packetOf(1) + bad + packetOf(2), packetOf(3)}),
                    ElementsAre(Frame::classic(1), Frame::classic(3)));
}

TEST(PacketReader, SkipsOtherLayoutsAndCutsLengths)
{
    for (const std::uint8_t layout : {2, 3, 0x80})
        EXPECT_THAT(read({withByte(packetOf(1), 1, layout) + packetOf(2)}), ElementsAre(Frame::classic(2)));
    EXPECT_THAT(read({withByte(packetOf(1), 6 + 15, 255)}), ElementsAre(Frame::classic(1, Bytes(8))));
    EXPECT_THAT(read({withByte(packetOf(1), 6 + 12, 1)}), ElementsAre(Frame::classic(1))) << "no switch without FD";
}

TEST(PacketReader, SurvivesMutatedPackets)
{
    testkit::Mutator mutator(2);
    std::vector<Bytes> receives;
    for (int i = 0; i < 5000; ++i) {
        Bytes& packet = receives.emplace_back(mutator.mutate(dataPacket(0, numberedFrames(3, i % 2))));
        if (i % 3 && !packet.empty())
            packet.back() ^= ovix::xorOf(packet);
    }
    const Frames frames = read(receives);
    EXPECT_FALSE(frames.empty());
    for (const Frame& frame : frames)
        ASSERT_LE(frame.length, 64);
}

} // namespace

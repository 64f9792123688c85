#include "tarvelon/core/j1939.h"

#include <gtest/gtest.h>

namespace {

QByteArray counting(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i + 1));
    return bytes;
}

std::string hex(const Ovix_CANFD_Transmit_Data& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.data), frame.length).toHex(' ').toStdString();
}

} // namespace

TEST(J1939, SplitsAnIdentifier)
{
    const auto pdu2 = j1939::Identifier::fromWord(0xDBFEF103);
    EXPECT_EQ(pdu2.value(), 0x1BFEF103u);
    EXPECT_EQ(pdu2.priority, 6);
    EXPECT_EQ(pdu2.pgn(), 0x1FEF1u);
    EXPECT_EQ(pdu2.pgnWithReservedBit(), 0x3FEF1u);
    EXPECT_TRUE(pdu2.isBroadcast());

    const auto pdu1 = j1939::Identifier::fromWord(0x18EF1020);
    EXPECT_EQ(pdu1.pgn(), 0xEF00u);
    EXPECT_EQ(pdu1.destination(), 0x10);
    EXPECT_TRUE(j1939::Identifier::fromWord(0x18EFFF20).isBroadcast());
}

TEST(J1939, AnnouncesOnDataPageZeroAndPadsTheLastPacket)
{
    const j1939::Transfer transfer({.id = 0xD9FEF100}, counting(9));
    EXPECT_EQ(transfer.announcement().id, 0xD8ECFF00);
    EXPECT_EQ(hex(transfer.announcement()), "20 09 00 02 ff f1 fe 01");
    EXPECT_EQ(transfer.packet(1).id, 0xD8EBFF00);
    EXPECT_EQ(hex(transfer.packet(1)), "01 01 02 03 04 05 06 07");
    EXPECT_EQ(hex(transfer.packet(2)), "02 08 09 ff ff ff ff ff");
}

TEST(J1939, RequestsToSendToOnePeerInCanFdPackets)
{
    const j1939::Transfer transfer({.id = 0xD8EF2101, .flags = ovix::KindFdBrs}, counting(300));
    EXPECT_EQ(transfer.announcement().id, 0xD8EC2101);
    EXPECT_EQ(hex(transfer.announcement()), "10 2c 01 05 ff 00 ef 00");
    EXPECT_EQ(transfer.packet(2).length, 64);
    EXPECT_EQ(transfer.packet(2).data[1], 64);

    const auto control = j1939::ControlMessage::fromData(transfer.announcement().data);
    EXPECT_EQ(control.size, 300);
    EXPECT_EQ(control.pgn, 0xEF00u);
}

TEST(J1939, CountsAtMost255Packets)
{
    EXPECT_TRUE(j1939::Transfer({}, counting(1785)).fits());
    EXPECT_FALSE(j1939::Transfer({}, counting(1786)).fits());
    EXPECT_TRUE(j1939::Transfer({.flags = ovix::KindFd}, counting(16065)).fits());
    EXPECT_FALSE(j1939::Transfer({.flags = ovix::KindFd}, counting(16066)).fits());
}

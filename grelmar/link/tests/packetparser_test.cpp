#include "common/bytespan.h"
#include "grelmar/link/packetparser.h"

#include "testing/feed/feedpeer.h"
#include "testing/kit/mutator.h"
#include "testing/qtkit/qtkit.h"

using testkit::feedPacket;
using testkit::FeedRecord;

namespace {

class Parser : public testing::Test
{
protected:
    void feed(const QByteArray& bytes) { parser.processData(bytesOf(bytes)); }

    std::vector<uint32_t> takeIds()
    {
        std::vector<uint32_t> ids;
        for (const CANFD_Frame& frame : std::exchange(frames, {}))
            ids.push_back(frame.id);
        return ids;
    }

    std::vector<CANFD_Frame> frames;
    PacketParser parser{[this](const CANFD_Frame& frame) { frames.push_back(frame); }};
};

QByteArray can(quint32 id)
{
    return FeedRecord{id, "ab"}.packet();
}

TEST_F(Parser, DecodesACanFdPacketWhenItsLastByteArrives)
{
    const QByteArray packet =
        QByteArray::fromHex("550100000050 1027000000000000 58FF0001 01 50 01 08 0102030405060708") + QByteArray(56, 0) +
        '\xC5';
    for (const char byte : packet) {
        ASSERT_TRUE(frames.empty());
        feed(QByteArray(1, byte));
    }
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 0x18FF0001u | ovix::ExtendedBit);
    EXPECT_EQ(frames[0].messageId(), 0x18FF0001u);
    EXPECT_EQ(frames[0].timeStamp, 10000u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].length, 8);
    EXPECT_EQ(frames[0].data, (std::array<uint8_t, 64>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Parser, TakesWhatIsSoundAndFindsTheNextPacket)
{
    QByteArray wrongCheck = can(1);
    wrongCheck[30] = char(wrongCheck[30] ^ 1);
    const QByteArray one = FeedRecord{1, "a"}.bytes();
    const QByteArray two = FeedRecord{2, "b"}.bytes();

    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<uint32_t> ids;
    } cases[] = {
        {"two packets", can(1) + can(2), {1, 2}},
        {"two records", feedPacket(0, one + two), {1, 2}},
        {"no sync", QByteArray::fromHex("00 55 04 0000FFFF 55"), {}},
        {"wrong check byte", wrongCheck, {}},
        {"a packet inside a cut one", can(1).left(12) + can(2), {2}},
        {"empty payload", feedPacket(0, {}), {}},
        {"no whole number of records", feedPacket(0, one + "123456"), {}},
        {"nine bytes end the payload", feedPacket(0, one + FeedRecord{3, "123456789"}.bytes() + two), {1}},
        {"64 bytes", feedPacket(1, FeedRecord{1, QByteArray(64, 'x')}.bytes(64)), {1}},
        {"65 bytes", feedPacket(1, FeedRecord{1, QByteArray(65, 'x')}.bytes(65)), {}},
        {"short CAN FD record", feedPacket(1, FeedRecord{1, "a"}.bytes(5)), {}},
        {"data beyond the record", feedPacket(1, FeedRecord{1, "1234567"}.bytes(6)), {}},
        {"unknown kind", feedPacket(2, can(1)), {}},
        {"remote frame", feedPacket(0, FeedRecord{1, "a", 0, 0, 0x20}.bytes() + two), {2}},
        {"extended", FeedRecord{0x9ABCDEF0, "a", 0, 0, 0x40}.packet(), {0x1ABCDEF0 | ovix::ExtendedBit}},
        {"standard", can(0x9ABCDEF0), {0x6F0}},
    };
    for (auto [name, bytes, ids] : cases) {
        feed(bytes);
        feed(can(0x77));
        ids.push_back(0x77);
        EXPECT_EQ(takeIds(), ids) << name;
    }
}

TEST_F(Parser, InventsTimeStampsForRecordsWithoutOne)
{
    feed(can(1) + FeedRecord{2, "a", 5}.packet() + feedPacket(1, FeedRecord{3, "a"}.bytes(64)));
    feed(FeedRecord{4, "too many bytes"}.packet() + can(5));
    std::vector<uint64_t> stamps;
    for (const CANFD_Frame& frame : frames)
        stamps.push_back(frame.timeStamp);
    EXPECT_EQ(stamps, (std::vector<uint64_t>{30113024, 5, 30713024, 31913024}));
}

TEST_F(Parser, RecoversFromAnyGarbage)
{
    testkit::Mutator mutator(11);
    const std::string sound = (can(1) + feedPacket(1, FeedRecord{2, QByteArray(64, 'U')}.bytes(64))).toStdString();
    for (int i = 0; i < 2000; ++i)
        feed(QByteArray::fromStdString(mutator.mutate(sound)));
    for (const CANFD_Frame& frame : frames)
        ASSERT_LE(frame.length, 64);

    // A damaged length field holds the scan for one longest packet at most.
    feed(QByteArray(65542, 0));
    frames.clear();
    feed(can(3));
    EXPECT_EQ(takeIds(), std::vector<uint32_t>{3});
}

} // namespace

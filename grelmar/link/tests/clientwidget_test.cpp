#include "grelmar/link/clientwidget.h"

#include "grelmar/link/portfile.h"
#include "testing/feed/feedpeer.h"
#include "testing/qtkit/qtkit.h"

namespace {

const QByteArray kOn = QByteArray::fromHex("00000001");
const QByteArray kOff = QByteArray::fromHex("00000000");

TEST(FrameRing, HoldsAllButOneSlotAndWrapsInOrder)
{
    SpscRingBuffer ring;
    CANFD_Frame frame;
    EXPECT_FALSE(ring.pop(frame));

    uint32_t pushed = 0;
    while (ring.push({.id = pushed}))
        ++pushed;
    EXPECT_EQ(pushed, 32767u);

    for (uint32_t expected = 0; expected < 40000; ++expected) {
        ASSERT_TRUE(ring.pop(frame));
        ASSERT_EQ(frame.id, expected);
        ASSERT_TRUE(ring.push({.id = pushed++}));
        ASSERT_FALSE(ring.push({}));
    }
}

TEST(Client, DeliversEveryFrameInOrder)
{
    testkit::FeedPeer peer;
    writePortFile(peer.port());
    ClientWidget client;
    std::vector<uint64_t> stamps;
    QObject::connect(&client, &ClientWidget::framesReady, [&] {
        for (CANFD_Frame frame; client.frameRing().pop(frame);)
            stamps.push_back(frame.timeStamp);
    });
    ASSERT_EQ(peer.waitForClient(), kOn);

    std::vector<uint64_t> sent;
    for (int burst = 0; burst < 4; ++burst) {
        QByteArray bytes;
        for (int i = 0; i < 20000; ++i)
            bytes += testkit::FeedRecord{0x123, "ab", sent.emplace_back(sent.size() + 1)}.packet();
        peer.send(bytes);
        ASSERT_TRUE(testkit::waitFor([&] { return stamps.size() >= sent.size(); }));
    }
    EXPECT_TRUE(stamps == sent);
}

TEST(Client, ReconnectsFollowsANewPortAndSwitchesTheFeedOffAtItsEnd)
{
    testkit::FeedPeer first;
    testkit::FeedPeer second;
    writePortFile("65536");
    auto client = std::make_unique<ClientWidget>();
    QList<bool> states;
    QObject::connect(client.get(), &ClientWidget::TcpConnect, [&](bool connected) { states << connected; });
    ASSERT_TRUE(testkit::waitFor([&] { return !states.isEmpty(); }));

    client->setPort(first.port());
    EXPECT_EQ(first.waitForClient(), kOn);
    first.dropClient();
    EXPECT_EQ(first.waitForClient(), kOn);
    client->setPort(second.port());
    EXPECT_EQ(second.waitForClient(), kOn);
    EXPECT_EQ(states, (QList<bool>{false, true, false, true, false, true}));

    client.reset();
    EXPECT_EQ(second.waitForHangUp(), kOff);
}

} // namespace

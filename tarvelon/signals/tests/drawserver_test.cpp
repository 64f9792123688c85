#include "tarvelon/signals/drawserver.h"

#include "testing/qtkit/qtkit.h"

#include <QTcpSocket>

using testkit::waitFor;

namespace {

Ovix_CANFD_Data frame(uint32_t idWord, uint8_t flags, const std::vector<uint8_t>& bytes, uint64_t timeStamp = 0)
{
    Ovix_CANFD_Data result{.idWord = idWord, .flags = flags, .timeStamp = timeStamp};
    result.setBytes(bytes);
    return result;
}

class ChartFeed : public testing::Test
{
protected:
    ChartFeed()
    {
        QObject::connect(&server, &DrawServer::SendRecvID, [this](int value) { requests << value; });
    }

    int request(QTcpSocket& socket, const QByteArray& hex)
    {
        socket.write(QByteArray::fromHex(hex));
        EXPECT_TRUE(waitFor([this] { return !requests.isEmpty(); }));
        return requests.isEmpty() ? -1 : requests.takeFirst();
    }

    void join(QTcpSocket& socket)
    {
        socket.connectToHost("127.0.0.1", 8880);
        EXPECT_EQ(request(socket, "00000001"), 1);
    }

    QByteArray exchange(QTcpSocket& socket, const std::vector<Ovix_CANFD_Data>& frames, int size)
    {
        server.recvDataFromCanFDData(frames);
        EXPECT_TRUE(waitFor([&] { return socket.bytesAvailable() >= size; }));
        return socket.readAll();
    }

    DrawServer server;
    QTcpSocket client;
    QList<int> requests;
};

TEST_F(ChartFeed, WritesOnePacketForEachReceivedFrame)
{
    join(client);
    Ovix_CANFD_Data fd = frame(0x58FF0001, ovix::KindFdBrs, {1, 2, 3, 4, 5, 6, 7, 8}, 10000);
    fd.channel = 1;
    Ovix_CANFD_Data error = frame(0, 0, {0, 0, 0, 8, 0, 0, 0, 0x43});
    error.errorMarker = 1;

    EXPECT_EQ(exchange(client, {frame(0x123, 0, {0x11, 0x22}), frame(0x7, ovix::SentFlag, {}), error, fd}, 31 + 87),
              QByteArray::fromHex("550000000018 0000000000000000 00000123 00000002 1122000000000000 5E"
                                  "550100000050 1027000000000000 58FF0001 01500108 0102030405060708") +
                  QByteArray(56, 0) + '\xC5');
}

TEST_F(ChartFeed, ClassicFramesCarryTheirTimeFlagsAndAtMostEightBytes)
{
    join(client);
    EXPECT_EQ(exchange(client, {frame(0xE0000001, 0, std::vector<uint8_t>(12, 0xAB), 0x0102)}, 31).mid(6, 24),
              QByteArray::fromHex("0201000000000000 E0000001 0060000C ABABABABABABABAB"));

    Ovix_CANFD_Data replayed = frame(0x123, 0, {}, 20000ull * 86400000 + 10);
    replayed.receiveTime.seconds = ReceiveTime::kStampIsTime;
    // 1,728,000,000,010,000 microseconds: the replayed time, which runs on across midnight.
    EXPECT_EQ(exchange(client, {replayed}, 31).mid(6, 8), QByteArray::fromHex("10272C5A9B230600"));
}

TEST_F(ChartFeed, ObeysEveryClientAndFeedsTheNewest)
{
    QTcpSocket newer;
    join(client);
    join(newer);
    EXPECT_EQ(request(client, "00000100"), 256);
    EXPECT_EQ(request(client, "80000000"), 0);
    EXPECT_EQ(request(client, "0000000001"), 1);
    EXPECT_EQ(exchange(newer, {frame(1, 0, {})}, 31).size(), 31);
    EXPECT_EQ(client.bytesAvailable(), 0);
}

TEST_F(ChartFeed, ListensAgainAfterClosingAndKeepsAnExistingPortFile)
{
    EXPECT_TRUE(testkit::readFile("RT_Port.ini").contains("Port=8880"));
    join(client);
    server.closeServer();
    ASSERT_TRUE(waitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    server.recvDataFromCanFDData(std::vector{frame(1, 0, {})});
    client.connectToHost("127.0.0.1", 8880);
    EXPECT_FALSE(client.waitForConnected());

    testkit::writeFile("RT_Port.ini", "[General]\nPort=9000\n");
    server.listen();
    join(client);
    EXPECT_EQ(testkit::readFile("RT_Port.ini"), "[General]\nPort=9000\n");
}

} // namespace

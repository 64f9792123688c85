#include "testing/driverkit/frames.h"

#include <cstring>
#include <filesystem>
#include <sys/socket.h>

using namespace sim;
using testing::ElementsAre;
using testkit::eventually;

namespace {

const Endpoint kPc{"127.0.0.1", 4002};

std::ptrdiff_t entriesIn(const char* directory)
{
    return std::distance(std::filesystem::directory_iterator(directory), {});
}

class Dorvex : public testing::Test
{
protected:
    void TearDown() override { Ovix_CloseDevice(device); }

    void address(ovix::NetMode mode, const Endpoint& destination, const Endpoint& local = kPc)
    {
        IP_Info info{.workMode = mode, .localPort = local.port, .destinationPort = destination.port};
        local.ip.copy(info.localIp, sizeof info.localIp);
        destination.ip.copy(info.destinationIp, sizeof info.destinationIp);
        const std::uint8_t code = ovix::NetValueAddresses;
        EXPECT_TRUE(Ovix_Set_Value(device, &code, &info));
    }

    Ovix_ChannelHandle start(std::uint8_t number)
    {
        const Ovix_ChannelHandle channel = Ovix_InitCAN(device, number, nullptr);
        EXPECT_TRUE(Ovix_StartCAN(channel));
        return channel;
    }

    Ovix_ChannelHandle connectTo(NetAdapter& adapter)
    {
        address(ovix::NetTcpClient, {adapter.address(), adapter.port()});
        const Ovix_ChannelHandle channel = start(0);
        EXPECT_TRUE(adapter.waitUntilConnected());
        return channel;
    }

    void reopen()
    {
        Ovix_CloseDevice(device);
        device = Ovix_OpenDevice(4, 3, 0);
    }

    Ovix_TcpClientList clients(Bytes code = {ovix::NetValueClients})
    {
        Ovix_TcpClientList list{};
        Ovix_Get_Value(device, code.data(), &list);
        return list;
    }

    bool clientsBecome(std::uint32_t count)
    {
        return eventually([&] { return clients().count == count; });
    }

    Ovix_DeviceInfo info()
    {
        Ovix_DeviceInfo result;
        EXPECT_TRUE(Ovix_GetDeviceInfo(device, &result));
        return result;
    }

    Bus bus;
    Ovix_DeviceHandle device = Ovix_OpenDevice(4, 3, 0);
};

TEST_F(Dorvex, IssuesHandlesWithinItsBounds)
{
    EXPECT_EQ(*static_cast<std::uint32_t*>(device), 3u);
    EXPECT_EQ(Ovix_OpenDevice(4, 16, 0), ovix::invalidDevice());
    EXPECT_STREQ(Ovix_DevPath(), L"");

    address(ovix::NetTcpServer, {});
    EXPECT_NE(Ovix_InitCAN(device, 7, nullptr), nullptr);
    EXPECT_EQ(Ovix_InitCAN(device, 8, nullptr), nullptr);
    EXPECT_EQ(Ovix_InitCAN(&bus, 0, nullptr), nullptr);
    EXPECT_FALSE(Ovix_StartCAN(&bus));
    EXPECT_EQ(transmit(&bus, numberedFrames(1)), 0u);

    Ovix_DeviceInfo record{.edition = 9, .channelCount = 4};
    EXPECT_FALSE(Ovix_GetDeviceInfo(&bus, &record));
    Ovix_CloseDevice(device);
    EXPECT_FALSE(Ovix_GetDeviceInfo(device, &record));
    EXPECT_EQ(record.edition, 9);
    EXPECT_EQ(record.channelCount, 4);
}

TEST_F(Dorvex, ExchangesFramesInEveryWorkMode)
{
    for (const auto& [mode, role] : {std::pair(ovix::NetUdp, Role::Udp), std::pair(ovix::NetTcpServer, Role::TcpClient),
                                     std::pair(ovix::NetTcpClient, Role::TcpServer)}) {
        SCOPED_TRACE(mode);
        NetAdapter adapter(bus, {.channels = 8, .role = role, .targets = {kPc}});
        address(mode, {adapter.address(), adapter.port()});
        const Ovix_ChannelHandle first = start(0), last = start(7);
        ASSERT_TRUE(mode == ovix::NetUdp || (adapter.waitUntilConnected() && clientsBecome(1)));
        EXPECT_EQ(adapter.commands(0x03).size(), mode == ovix::NetTcpServer ? 0u : 1u);

        adapter.inject(7, framesOfEveryKind());
        EXPECT_EQ(receive(last, 6), framesOfEveryKind());
        EXPECT_EQ(transmit(first, numberedFrames(60)), 60u);
        EXPECT_EQ(receive(last, 60), numberedFrames(60));
        EXPECT_EQ(transmit(first, {}), 0u);
        EXPECT_EQ(transmit(first, {Frame::classic(1), Frame::fd(2, Bytes(12))}), 0u) << "too long for the layout";
        EXPECT_EQ(transmit(first, numberedFrames(17, true), ovix::SendSelfToSelf), 17u);
        EXPECT_EQ(receive(first, 17), numberedFrames(17, true));
        EXPECT_THAT(adapter.packetSizes(), ElementsAre(53, 7, 0, 16, 1));
        reopen();
    }
}

TEST_F(Dorvex, AChannelThatIsNotRunningNeitherReceivesNorSends)
{
    NetAdapter adapter(bus);
    const Ovix_ChannelHandle running = connectTo(adapter), stopped = start(1);
    adapter.inject(1, Frame::classic(1));
    ASSERT_TRUE(eventually([&] { return Ovix_GetReceiveNum(stopped) == 1; }));
    EXPECT_TRUE(Ovix_ResetCAN(stopped));

    adapter.inject(1, Frame::classic(2));
    adapter.sendRaw(dataPacket(200, numberedFrames(1)));
    adapter.inject(0, Frame::classic(3));
    EXPECT_THAT(receive(running, 1), ElementsAre(Frame::classic(3)));
    EXPECT_EQ(Ovix_GetReceiveNum(stopped), 1);

    EXPECT_EQ(transmit(stopped, numberedFrames(1)), 0u);
    Ovix_CANFD_Receive_Data record;
    EXPECT_EQ(Ovix_Receive(stopped, &record, 1, ovix::WaitForever), 0u);
}

TEST_F(Dorvex, TakesOnlyAValidInformationReplyFromTheAdapter)
{
    NetAdapter adapter(bus, {.edition = 2});
    Bytes wrongCheck = configReply(0x03, Bytes(65, 9));
    wrongCheck.back() ^= 1;
    adapter.precedeReplies({wrongCheck, configReply(0x03, Bytes(64, 9)), configReply(0x05, Bytes(65, 9)), {}});
    connectTo(adapter);

    const Ovix_DeviceInfo read = info();
    EXPECT_THAT((Bytes{read.edition, read.interfaceKind, read.canFd, read.channelCount}), ElementsAre(2, 7, 1, 2));
    EXPECT_THAT(read.hardwareVersion, ElementsAre(1, 2, 0));
    EXPECT_THAT(read.firmwareVersion, ElementsAre(2, 4, 1));
    EXPECT_STREQ(read.deviceName, "Simulated NET CANFD");
    EXPECT_EQ(std::string(read.serialNumber, 20), "SIM-NET-000000000001");

    reopen();
    adapter.failCommand(0x03, Fault::ForeignSender);
    connectTo(adapter);
    EXPECT_EQ(info().edition, 0);
}

TEST_F(Dorvex, AClientReconnects)
{
    NetAdapter adapter(bus);
    const Ovix_ChannelHandle channel = connectTo(adapter);
    adapter.switchOff();
    ASSERT_TRUE(clientsBecome(0));
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);

    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // lets an attempt fail
    adapter.switchOn();
    ASSERT_TRUE(clientsBecome(1));
    EXPECT_EQ(transmit(channel, numberedFrames(1), ovix::SendSelfToSelf), 1u);
    EXPECT_EQ(receive(channel, 1), numberedFrames(1));
}

TEST_F(Dorvex, AStalledConnectionFailsTheTransmitAndIsReplaced)
{
    NetAdapter adapter(bus, {.channels = 1});
    adapter.keepHistory(false);
    const Ovix_ChannelHandle channel = connectTo(adapter);
    adapter.setStalled(true);
    const Frames frames = numberedFrames(1600, true);
    ASSERT_TRUE(eventually([&] { return transmit(channel, frames) == 0; }));

    adapter.setStalled(false);
    EXPECT_TRUE(eventually([&] { return transmit(channel, numberedFrames(1), ovix::SendSelfToSelf) == 1; }));
    EXPECT_EQ(receive(channel, 1), numberedFrames(1));
}

TEST_F(Dorvex, ASlowAdapterKeepsItsConnection)
{
    using namespace std::chrono_literals;
    const Endpoint slow{"127.0.0.2", 4001};
    const Socket listener = Socket::listenTcp(slow);
    const int window = 4096;
    setsockopt(listener.descriptor(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    address(ovix::NetTcpClient, slow);
    const Ovix_ChannelHandle channel = start(0);

    const Socket connection = listener.accept();
    const std::jthread reader([&](std::stop_token stop) {
        for (Bytes room(window); !stop.stop_requested() && connection.receive(room) > 0;)
            std::this_thread::sleep_for(20ms);
    });
    const Frames frames = numberedFrames(16, true);
    bool taken = true;
    for (const auto end = Clock::now() + 2s; taken && Clock::now() < end;)
        taken = transmit(channel, frames) == frames.size();
    EXPECT_TRUE(taken);
    connection.shutdown();
}

TEST_F(Dorvex, AServerServesSixteenClients)
{
    address(ovix::NetTcpServer, {});
    const Ovix_ChannelHandle channel = start(0);
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);

    std::vector<Socket> sockets;
    for (int i = 0; i < 17; ++i)
        sockets.push_back(Socket::connectTcp(kPc, "127.0.1." + std::to_string(i + 1)));
    ASSERT_TRUE(eventually([&] { return sockets.back().hasEnded(); }));
    EXPECT_EQ(clients().count, 16u);

    // Each client has a reassembly buffer of its own.
    const Bytes packet = dataPacket(0, numberedFrames(1));
    sockets[0].send(ByteView(packet).first(10));
    sockets[15].send(packet);
    EXPECT_EQ(receive(channel, 1), numberedFrames(1));
    sockets[0].send(ByteView(packet).subspan(10));
    EXPECT_EQ(receive(channel, 1), numberedFrames(1));

    sockets.erase(sockets.begin());
    ASSERT_TRUE(clientsBecome(15));
    EXPECT_STREQ(clients().addresses[0], "127.0.1.2");
    const Ovix_TcpClientList accepted = clients({0, 5});
    EXPECT_THAT(accepted.addresses, testing::Contains(testing::StrEq("127.0.1.1")));
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 1u);
    for (Bytes room(100); const Socket& socket : std::span(sockets).first(15))
        EXPECT_EQ(socket.receive(room), packet.size());
}

TEST_F(Dorvex, UdpFollowsOnlyTheSendersThatItMayAccept)
{
    const Bytes packet = dataPacket(0, numberedFrames(1));
    const Socket otherPort = Socket::udp({"127.0.0.2", 5000}), stranger = Socket::udp({"127.0.0.9", 5000});

    address(ovix::NetUdp, {"127.0.0.2", 4001});
    Ovix_ChannelHandle channel = start(0);
    otherPort.sendTo(packet, kPc);
    stranger.sendTo(dataPacket(0, numberedFrames(5)), kPc);
    otherPort.sendTo(packet, kPc);
    EXPECT_EQ(receive(channel, 2).size(), 2u);
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 1u);
    EXPECT_EQ(otherPort.receiveFrom()->sender, kPc);

    for (const char* anyone : {"", "0.0.0.0", "127.255.255.255"}) {
        reopen();
        address(ovix::NetUdp, {anyone, 4001});
        channel = start(0);
        stranger.sendTo(packet, kPc);
        EXPECT_EQ(receive(channel, 1).size(), 1u);
        EXPECT_EQ(transmit(channel, numberedFrames(1)), 1u);
        EXPECT_EQ(stranger.receiveFrom()->sender, kPc);
    }
}

TEST_F(Dorvex, UdpHearsAnAdaptersBroadcastsButNotItsOwn)
{
    const Socket adapter = Socket::udp({"127.0.0.2", 5000});
    const Endpoint everyone{"127.255.255.255", kPc.port};
    for (const char* card : {"127.0.0.1", "0.0.0.0"}) {
        reopen();
        address(ovix::NetUdp, everyone, {card, kPc.port});
        const Ovix_ChannelHandle channel = start(0);
        EXPECT_EQ(transmit(channel, numberedFrames(3)), 3u);
        adapter.sendTo(dataPacket(0, Frames{Frame::classic(0x123)}), everyone);
        EXPECT_THAT(receive(channel, 1), ElementsAre(Frame::classic(0x123))) << card;
    }
}

TEST_F(Dorvex, FailedOpensAndClosesLeaveNothingBehind)
{
    const Socket taken = Socket::listenTcp({"127.0.0.1", 4003});
    const auto descriptors = entriesIn("/proc/self/fd");

    const std::tuple<ovix::NetMode, Endpoint, Endpoint> failures[] = {{ovix::NetTcpClient, {"127.0.0.2", 4001}, {}},
                                                                      {ovix::NetTcpClient, {"adapter", 4003}, {}},
                                                                      {ovix::NetTcpServer, {}, {"127.0.0.1", 4003}},
                                                                      {ovix::NetUdp, {}, {"no address", 4002}},
                                                                      {ovix::NetMode{3}, {}, kPc}};
    for (const auto& [mode, destination, local] : failures) {
        address(mode, destination, local);
        EXPECT_EQ(Ovix_InitCAN(device, 0, nullptr), nullptr);
    }

    for (int round = 0; round < 2; ++round) {
        address(ovix::NetTcpServer, {});
        const Ovix_ChannelHandle channel = start(0);
        EXPECT_EQ(Ovix_GetReceiveNum(channel), 0);
        const Socket client = Socket::connectTcp(kPc, "127.0.0.2");
        client.send(dataPacket(0, numberedFrames(1)));
        ASSERT_TRUE(eventually([&] { return Ovix_GetReceiveNum(channel) == 1; }));
        reopen();
        EXPECT_TRUE(eventually([&] { return client.hasEnded(); }));
        EXPECT_FALSE(Ovix_StartCAN(channel));
    }
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
}

TEST_F(Dorvex, RestartsAnAdapter)
{
    NetAdapter adapter(bus);
    const std::uint8_t restart = ovix::NetValueRestart, unknown = 9;
    EXPECT_TRUE(Ovix_Set_Value(device, &restart, adapter.address().c_str()));
    ASSERT_TRUE(eventually([&] { return !adapter.commands().empty(); }));
    EXPECT_THAT(adapter.commands()[0].bytes,
                ElementsAre('O', 'v', 'i', 'x', 'O', 0xA0, 0, 16, 'R', 'S', 'T', 0, 0, 0, 0, 0x82));
    EXPECT_FALSE(Ovix_Set_Value(device, &restart, "nowhere"));
    EXPECT_TRUE(Ovix_Set_Value(device, &unknown, nullptr));
}

} // namespace

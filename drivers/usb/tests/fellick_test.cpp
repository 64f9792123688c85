#include "platform/usb/removalwatcher.h"
#include "testing/driverkit/frames.h"
#include "testing/kit/mutator.h"

#include <future>
#include <numeric>

using namespace sim;
using testing::ElementsAre;

namespace {

std::string devicePath()
{
    const std::wstring path = Ovix_DevPath();
    return {path.begin(), path.end()};
}

class Fellick : public testing::Test
{
protected:
    void TearDown() override { Ovix_CloseDevice(device); }

    Ovix_ChannelHandle start(std::uint8_t number)
    {
        const Ovix_ChannelHandle channel = Ovix_InitCAN(device, number, &config);
        EXPECT_TRUE(Ovix_StartCAN(channel));
        return channel;
    }

    Bytes transport(Bytes command)
    {
        command.resize(83);
        Bytes reply(83);
        std::int32_t length = 0;
        EXPECT_TRUE(Ovix_InternalTransport(device, command.data(), 83, reply.data(), 83, &length));
        return padded(reply, length);
    }

    Bus bus;
    UsbAdapter adapter{bus, {.channels = 4}};
    Ovix_DeviceHandle device = Ovix_OpenDevice(11, 0, 0);
    Ovix_CANFD_InitConfig config{};
};

TEST_F(Fellick, OpensTheIndexedAdapterAndCountsNoOtherDevice)
{
    const UsbAdapter keyboard(bus, {.vendor = 0x1234});
    const UsbAdapter second(bus, {.channels = 8, .edition = 2, .identity = {"Second", "0123456789ABCDEFxx"}});
    const std::string firstPath = devicePath();

    EXPECT_EQ(Ovix_OpenDevice(1, 0, 0), ovix::invalidDevice()) << "already open";
    EXPECT_EQ(Ovix_OpenDevice(1, 2, 0), ovix::invalidDevice());
    EXPECT_EQ(Ovix_OpenDevice(3, 1, 0), ovix::invalidDevice()) << "a network type";
    EXPECT_EQ(devicePath(), firstPath);

    const Ovix_DeviceHandle other = Ovix_OpenDevice(12, 1, 0);
    Ovix_DeviceInfo info;
    ASSERT_TRUE(Ovix_GetDeviceInfo(other, &info));
    EXPECT_STREQ(info.deviceName, "Second");
    EXPECT_STREQ(info.serialNumber, "0123456789ABCDEF");
    EXPECT_THAT(info.hardwareVersion, ElementsAre(1, 2, 0));
    EXPECT_THAT(info.firmwareVersion, ElementsAre(2, 4, 1));
    EXPECT_THAT((Bytes{info.edition, info.interfaceKind, info.canFd, info.channelCount}), ElementsAre(2, 0, 1, 8));
    EXPECT_NE(devicePath(), firstPath);

    EXPECT_TRUE(Ovix_isConnected(other));
    Ovix_CloseDevice(other);
    EXPECT_FALSE(Ovix_isConnected(other));
    EXPECT_FALSE(Ovix_GetDeviceInfo(other, &info));
    EXPECT_EQ(info.channelCount, 8);
    EXPECT_FALSE(second.isOpen());
}

TEST_F(Fellick, SendsTheSettingsAndThenEachFilter)
{
    config = {ovix::ProtocolFdBrs,
              ovix::FdNonIso,
              0x00070A02,
              0x00010930,
              ovix::ModeNormal,
              2,
              {{1, 0, 0x1000, 0x1FFF}, {1, 1, 0x18FF0001, 0}},
              3,
              {{0, 0, 0x10, 0x1F}, {0, 1, 0x100, 0}, {0, 2, 0x700, 0x7F0}}};
    const Ovix_ChannelHandle channel = start(2);

    const std::vector<Command> commands = adapter.commands();
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].bytes, padded({0x11, 4, 0x30, 0, 2, 1, 1, 1, 0, 0, 7, 0x0A, 2, 0, 1, 9, 0x30}, 51));
    EXPECT_EQ(commands[5].bytes, padded({0x11, 5, 0x30, 0, 2, 1, 1, 1, 0x18, 0xFF, 0, 1}, 51));
    EXPECT_EQ(commands[6].bytes, padded({0x11, 6, 0x30, 2}, 51));
    Bytes positions;
    for (const Command& command : adapter.commands(5))
        positions.push_back(command.bytes[5]);
    EXPECT_THAT(positions, ElementsAre(0, 1, 2, 0, 1));

    for (const std::uint32_t id : {0x0F, 0x10, 0x101, 0x70F, 0x710, 0x2000, 0x18FF0001})
        bus.send(Frame::classic(id));
    EXPECT_THAT(receive(channel, 3),
                ElementsAre(Frame::classic(0x10), Frame::classic(0x70F), Frame::classic(0x18FF0001)));
}

TEST_F(Fellick, AFailedCommandFailsTheCallAndEndsIt)
{
    config.standardFilterCount = 3;
    for (const Fault fault : {Fault::Refuse, Fault::ShortReply, Fault::NoReply}) {
        adapter.clearHistory();
        adapter.failCommand(0x05, fault, {.after = 1});
        EXPECT_EQ(Ovix_InitCAN(device, 0, &config), nullptr);
        EXPECT_EQ(adapter.commands().size(), 3u);
    }
    EXPECT_EQ(Ovix_InitCAN(device, 0, nullptr), nullptr);

    Ovix_DeviceInfo info{.edition = 9};
    adapter.failCommand(0x03, Fault::ShortReply);
    EXPECT_FALSE(Ovix_GetDeviceInfo(device, &info));
    EXPECT_EQ(info.edition, 9);
}

TEST_F(Fellick, AnAnsweredResetFreesOneOfTheTwentySlots)
{
    Ovix_ChannelHandle last = nullptr;
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(last = Ovix_InitCAN(device, 0, &config), nullptr);
    EXPECT_EQ(Ovix_InitCAN(device, 0, &config), nullptr);

    adapter.failCommand(0x07, Fault::ShortReply);
    EXPECT_FALSE(Ovix_ResetCAN(last));
    EXPECT_TRUE(Ovix_StartCAN(last));
    adapter.failCommand(0x07, Fault::Refuse);
    EXPECT_FALSE(Ovix_ResetCAN(last));
    EXPECT_FALSE(Ovix_StartCAN(last));
    EXPECT_EQ(Ovix_InitCAN(device, 0, &config), last);
}

TEST_F(Fellick, PacksTheValueCommands)
{
    Bytes block(80);
    std::iota(block.begin(), block.end(), 100);
    for (const std::uint8_t code : {1, 2, 3, 4})
        EXPECT_EQ(Ovix_Set_Value(device, Bytes{code, 7}.data(), block.data()), code != 4);

    Bytes blockCommand{0x11, 0x0A, 0x50, 0, 0, 102, 100, 103, 104, 105, 106, 0, 7, 115, 112, 107, 108, 109, 110};
    std::copy(block.begin() + 16, block.end(), std::back_inserter(blockCommand));
    const std::vector<Command> commands = adapter.commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].bytes, blockCommand);
    EXPECT_EQ(commands[1].bytes, padded({0x11, 0x0B, 0x30, 7}, 48));
    EXPECT_EQ(commands[2].bytes, padded({0x11, 0x0C, 0x30, 7, 100}, 48));
    EXPECT_EQ(Ovix_Get_Value(device, block.data(), nullptr), 1);
}

TEST_F(Fellick, CarriesRawCommandsWithRepliesOfMoreThan64Bytes)
{
    Bytes frame{0x11, 0x22, 0x50, 0, 0, 0, 1, 0, 0, 0, 100, 2, 3, 3, 64, 0x5F, 0xFF, 0xFF, 0xFF};
    frame.resize(83, 0xAB);
    EXPECT_NE(transport(frame)[2], 0xD0);
    EXPECT_THAT(adapter.offline().frames,
                ElementsAre(OfflineFrame{Frame::fdBrs(0x1FFFFFFF, Bytes(64, 0xAB)), 3, 100, 2}));
    frame[1] = 0x26;
    EXPECT_EQ(transport({0x11, 0x26, 0x50}), frame);
}

TEST_F(Fellick, AReplyLongerThanItsBufferIsCut)
{
    adapter.answerCommand(0x0A, Bytes(83, 7), {.times = 2});
    EXPECT_TRUE(Ovix_Set_Value(device, Bytes{1, 0}.data(), Bytes(80).data()));

    Bytes reply(4);
    std::int32_t length = 0;
    EXPECT_TRUE(Ovix_InternalTransport(device, Bytes{0x11, 0x0A}.data(), 2, reply.data(), 3, &length));
    EXPECT_EQ(length, 3);
    EXPECT_THAT(reply, ElementsAre(7, 7, 7, 0));
}

TEST_F(Fellick, AnAnswerThatCameTooLateDoesNotAnswerTheNextRequest)
{
    const Ovix_ChannelHandle channel = start(0);
    adapter.failCommand(0x06, Fault::NoReply);
    adapter.failCommand(0x06, Fault::Refuse);
    EXPECT_FALSE(Ovix_StartCAN(channel));
    adapter.answerLate(padded({0x11, 0x06, 0x30}, 51));
    EXPECT_FALSE(Ovix_StartCAN(channel));
    EXPECT_TRUE(Ovix_StartCAN(channel));

    adapter.failTransmit(Fault::NoReply);
    adapter.failTransmit(Fault::Refuse);
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);
    adapter.answerLate(Bytes{0x21, 0, 0, 1});
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);
    EXPECT_EQ(transmit(channel, numberedFrames(2)), 2u);
}

TEST_F(Fellick, TransmitsInAcknowledgedPackets)
{
    const Ovix_ChannelHandle sender = start(0), receiver = start(1);
    EXPECT_EQ(transmit(sender, numberedFrames(45)), 45u);
    EXPECT_EQ(receive(receiver, 45), numberedFrames(45));
    EXPECT_EQ(transmit(sender, numberedFrames(6, true)), 6u);
    EXPECT_EQ(transmit(sender, numberedFrames(7, true)), 7u);
    EXPECT_EQ(transmit(sender, {}), 0u);
    EXPECT_EQ(transmit(sender, {Frame::classic(1), Frame::fd(2, Bytes(12))}), 0u) << "too long for the layout";
    EXPECT_THAT(adapter.packetSizes(), ElementsAre(20, 20, 5, 6, 6, 1));
    EXPECT_EQ(Ovix_GetReceiveNum(sender), 0);

    for (const Fault fault : {Fault::Refuse, Fault::ShortReply}) {
        adapter.clearHistory();
        adapter.failTransmit(fault, {.after = 1});
        EXPECT_EQ(transmit(sender, numberedFrames(45)), 0u);
        EXPECT_THAT(adapter.packetSizes(), ElementsAre(20));
    }
}

TEST_F(Fellick, PassesTheMarksAndTheSendTypeOn)
{
    const Ovix_ChannelHandle channel = start(2);
    const Frame frame = Frame::classic(0x1ABCDEF0, {1});
    Ovix_CANFD_Transmit_Data record = recordOf(frame, ovix::SendSelfToSelf);
    record.id |= ovix::TransportBit;
    record.flags |= ovix::SentFlag;
    ASSERT_EQ(Ovix_Transmit(channel, &record, 1), 1u);

    const Transmission sent = adapter.transmitted().at(0);
    EXPECT_EQ(sent.idWord, 0xDABCDEF0);
    EXPECT_EQ(sent.flags, 0x40);
    EXPECT_EQ(sent.channel, 2);
    EXPECT_THAT(receive(channel, 1), ElementsAre(frame));
}

TEST_F(Fellick, ReceivesEveryKindOfEntry)
{
    const Ovix_ChannelHandle channel = start(3);
    adapter.inject(3, framesOfEveryKind());
    EXPECT_EQ(receive(channel, 6), framesOfEveryKind());

    Bytes packet{0,   0,    2,    0,    0,    0, 0, 0, 0x0F, 0x42, 0x40, 0, 3, 0,
                 255, 0x5A, 0xBC, 0xDE, 0xF0, 1, 2, 3, 4,    5,    6,    7, 8};
    adapter.sendRaw(packet); // announces two entries and holds one
    packet[2] = 1;
    adapter.sendRaw(packet);
    const auto records = receiveRecords(channel, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(frameOf(records[0]), Frame::classic(0x1ABCDEF0, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(records[0].timestamp, 1'000'000u);
}

TEST_F(Fellick, WaitsAsAsked)
{
    const Ovix_ChannelHandle channel = start(0), other = start(1);
    Ovix_CANFD_Receive_Data records[3];
    const auto waitForThree = [&] { return Ovix_Receive(channel, records, 3, ovix::WaitForever); };

    auto waiting = std::async(std::launch::async, waitForThree);
    for (int i = 0; i < 4; ++i)
        transmit(other, numberedFrames(1));
    EXPECT_EQ(waiting.get(), 3u);

    ASSERT_TRUE(testkit::eventually([&] { return Ovix_GetReceiveNum(channel) == 1; }));
    const auto before = Clock::now();
    EXPECT_EQ(Ovix_Receive(channel, records, 3, 5), 1u);
    EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(50));
    EXPECT_EQ(Ovix_Receive(channel, records, 3, -2), 0u);

    waiting = std::async(std::launch::async, waitForThree);
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    Ovix_CloseDevice(device);
    EXPECT_EQ(waiting.get(), 0u);
}

TEST_F(Fellick, NothingSurvivesAClearOrAClose)
{
    Ovix_ChannelHandle channel = start(0);
    const auto queueTwo = [&] {
        bus.send(numberedFrames(2));
        return testkit::eventually([&] { return Ovix_GetReceiveNum(channel) == 2; });
    };
    ASSERT_TRUE(queueTwo());
    Ovix_ClearBuffer(channel);
    EXPECT_EQ(Ovix_GetReceiveNum(channel), 0);
    ASSERT_TRUE(queueTwo());

    Ovix_CloseDevice(device);
    EXPECT_FALSE(Ovix_StartCAN(channel));
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);
    device = Ovix_OpenDevice(1, 0, 0);
    channel = start(0);
    EXPECT_EQ(Ovix_GetReceiveNum(channel), 0);
}

TEST_F(Fellick, UnpluggingIsReportedUnderTheDevicePathAndFailsEveryCall)
{
    const Ovix_ChannelHandle channel = start(0);
    std::promise<std::string> removed;
    const usb::RemovalWatcher watcher([&](const std::string& path) { removed.set_value(path); });
    adapter.unplug();

    EXPECT_EQ(removed.get_future().get(), devicePath());
    EXPECT_THAT(devicePath(), testing::HasSubstr("USB#VID_1FC9&PID_0100#"));
    EXPECT_EQ(transmit(channel, numberedFrames(1)), 0u);
    EXPECT_FALSE(Ovix_ResetCAN(channel));
    Ovix_CANFD_Receive_Data record;
    EXPECT_EQ(Ovix_Receive(channel, &record, 1, ovix::WaitForever), 0u);

    Ovix_CloseDevice(device);
    adapter.plugIn();
    device = Ovix_OpenDevice(1, 0, 0);
    EXPECT_NE(start(0), nullptr);
}

TEST_F(Fellick, SurvivesMutatedPackets)
{
    const Ovix_ChannelHandle channel = start(0), quiet = start(3);
    testkit::Mutator mutator(1);
    for (int i = 0; i < 5000; ++i)
        adapter.sendRaw(mutator.mutate(i % 2 ? padded({0x21, 0, 2}, 51) : padded({0x21, 1, 2}, 163)));
    adapter.sendRaw(Bytes(600)); // more than a read takes
    adapter.inject(3, Frame::classic(0x321));
    EXPECT_TRUE(testkit::eventually([&] { return std::ranges::count(receive(quiet, 0), Frame::classic(0x321)); }));
    for (const Frame& frame : receive(channel, 1))
        EXPECT_LE(frame.length, 64);
}

TEST_F(Fellick, TalksToANodeAndKeepsAStreamWhole)
{
    const Ovix_ChannelHandle channel = start(0);
    Node& ecu = bus.onFrame([](const Frame& frame, Node& node) {
        node.after(std::chrono::milliseconds(1), [&node, frame] { node.send(Frame::classic(frame.id + 8)); });
    });
    transmit(channel, {Frame::classic(0x7E0)});
    EXPECT_THAT(receive(channel, 1), ElementsAre(Frame::classic(0x7E8)));
    bus.detach(ecu);

    const Stream stream = bus.stream({100'000, 5000}, [](std::uint64_t n) { return Frame::classic(n); });
    const auto records = receiveRecords(channel, 5000);
    for (std::size_t n = 0; n < records.size(); ++n) {
        ASSERT_EQ(records[n].id & ovix::IdMask, n);
        ASSERT_GT(records[n].timestamp, n > 0 ? records[n - 1].timestamp : 0);
    }
}

} // namespace

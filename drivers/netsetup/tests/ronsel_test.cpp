#include "drivers/include/ronsel.h"
#include "testing/kit/mutator.h"
#include "testing/kit/sandbox.h"
#include "testing/kit/wait.h"
#include "testing/simulator/simulator.h"

#include <cstring>
#include <gmock/gmock.h>
#include <numeric>

using namespace sim;
using testing::Each;
using testing::ElementsAre;
using testkit::eventually;

namespace {

template <typename Record>
Bytes bytesOf(const Record& record, std::size_t size = sizeof(Record))
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
    return {first, first + size};
}

/// A record of the bytes 1, 2, 3, ...
template <typename Record>
Record counting()
{
    Record record;
    auto* first = reinterpret_cast<std::uint8_t*>(&record);
    std::iota(first, first + sizeof record, 1);
    return record;
}

Bytes slice(const Bytes& bytes, int first, int count)
{
    return {bytes.begin() + first, bytes.begin() + first + count};
}

class Ronsel : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(Ovix_ServerInit(8001, "127.0.0.1"), 0); }
    void TearDown() override
    {
        Ovix_Readbuf(0);
        Ovix_Close();
    }

    /// The last address byte of each adapter found, once there are that many.
    Bytes found(std::size_t count)
    {
        Bytes hosts;
        EXPECT_TRUE(eventually([&] {
            for (const DeviceInfo& device : std::span(devices, Ovix_GetDevice(devices)))
                hosts.push_back(device.ip[3]);
            return hosts.size() >= count;
        }));
        return hosts;
    }

    Bytes lastRequest() const { return adapter.commands().back().bytes; }

    Bus bus;
    NetAdapter adapter{bus};
    const char* ip = adapter.address().c_str();
    DeviceInfo devices[ronsel::MaxDevicesPerCall];
};

TEST_F(Ronsel, BindsOrSaysWhyNot)
{
    EXPECT_NE(Ovix_ServerInit(8800, ip), 0) << "the adapter's own port";
    EXPECT_NE(Ovix_ServerInit(8001, "no address"), 0);
    EXPECT_EQ(Ovix_SearchDevice(), 0);
    EXPECT_EQ(Ovix_DeviceReset(ip), -1);
    EXPECT_EQ(Ovix_ServerInit(8800, "127.0.0.1"), 0);
    EXPECT_EQ(Ovix_ServerInit(8001, nullptr), 0);
    EXPECT_EQ(Ovix_DeviceReset(ip), 16);
}

TEST_F(Ronsel, ASearchFindsEachAdapterAndStealsNoReply)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    const NetAdapter second(bus);
    ASSERT_NE(Ovix_SearchDevice(), 0);

    ronsel::StandardFilters written{.count = 128}, read;
    for (std::uint32_t i = 0; i < written.count; ++i)
        written.entries[i] = {.type = std::uint8_t(i % 3), .id1 = 0x123 + i, .id2 = 0x7FF};
    EXPECT_TRUE(Ovix_WriteCanFilterStandard(ip, 0, 1, &written));
    EXPECT_TRUE(Ovix_ReadCanFilterStandard(ip, 1, 0, &read));
    EXPECT_EQ(bytesOf(read), bytesOf(written));

    EXPECT_THAT(found(2), testing::UnorderedElementsAre(2, 3));
    EXPECT_STREQ(devices[0].deviceType, "Simulated NET CANFD");
    EXPECT_THAT(adapter.commands(0x01).at(0).bytes,
                ElementsAre(0x4F, 0x76, 0x69, 0x78, 0x4F, 1, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x76));
    EXPECT_THAT(slice(adapter.commands(0x08).at(0).bytes, 6, 10), ElementsAre(3, 0x20, 1, 0, 128, 0, 1, 0x23, 7, 0xFF));
}

TEST_F(Ronsel, ASearchFromACardHearsABroadcastAnswer)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    ASSERT_EQ(Ovix_ServerInit(8800, "127.0.0.1"), 0);
    ASSERT_NE(Ovix_SearchDevice(), 0);
    Socket::udp({"127.0.0.9"}).sendTo(configReply(0x01, Bytes(30, 9)), {"255.255.255.255", 8800});
    EXPECT_THAT(found(2), testing::UnorderedElementsAre(2, 9));
}

TEST_F(Ronsel, ASearchSkipsRepeatsAndDamageAndHandsOver256AtATime)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    adapter.switchOff();
    ASSERT_NE(Ovix_SearchDevice(), 0);
    adapter.switchOn();

    // A read takes in everything that has come before it.
    const Socket crowd = Socket::udp({"127.0.0.9"});
    const auto answer = [&](const Bytes& datagram) {
        crowd.sendTo(datagram, {"127.0.0.1", 8001});
        IPInfo info;
        Ovix_ReadIPConfig(ip, &info);
    };
    Bytes damaged = configReply(0x01, Bytes(30, 7));
    damaged.back() ^= 1;
    answer(damaged);
    answer(configReply(0x01, Bytes(29, 8)));
    for (int n = 0; n < 600; ++n) {
        Bytes record(30);
        record[8] = n / 2 >> 8;
        record[9] = n / 2;
        answer(configReply(0x01, record));
    }
    EXPECT_EQ(Ovix_GetDevice(devices), 256);
    EXPECT_EQ(devices[255].ip[3], 255);
    EXPECT_EQ(Ovix_GetDevice(devices), 44);

    answer(configReply(0x01, Bytes(30, 1)));
    EXPECT_STREQ(Ovix_Readbuf(10), "");
    answer(configReply(0x01, Bytes(30, 2)));
    EXPECT_EQ(Ovix_GetDevice(devices), 0);
}

TEST_F(Ronsel, ReadsAndWritesTheProperties)
{
    const auto written = counting<DeviceBasicInfo>();
    ASSERT_TRUE(Ovix_WriteDeviceProperty(ip, &written));
    ASSERT_EQ(lastRequest().size(), 80u);
    EXPECT_THAT(slice(lastRequest(), 15, 64), Each(0));

    DeviceBasicInfo read;
    ASSERT_TRUE(Ovix_ReadDeviceProperty(ip, &read));
    EXPECT_THAT(bytesOf(read, 20), ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 1, 7, 2, 2, 4, 1, 1, 2, 0));
    EXPECT_STREQ(read.descriptor, "Simulated NET CANFD");
    EXPECT_EQ(std::string(read.serialNumber, 20), "SIM-NET-000000000001");
}

TEST_F(Ronsel, TimingWordsGoInHostOrderAndComeBackBigEndian)
{
    CANConfig factory;
    ASSERT_TRUE(Ovix_ReadCanConfig(0, ip, &factory));
    EXPECT_THAT(bytesOf(factory), ElementsAre(0, 0, 1, 1, 0, 0, 7, 6, 1, 0, 4, 1, 0));

    CANConfig config{.channel = 1, .workMode = 1, .canFd = 1, .fdStandard = 1};
    const std::uint32_t words[] = {0x001D1204, 0x00010930};
    std::memcpy(config.arbitrationTiming, &words[0], 4);
    std::memcpy(config.dataTiming, &words[1], 4);
    ASSERT_TRUE(Ovix_WriteCanConfig(ip, &config));
    EXPECT_EQ(lastRequest().size(), 32u);
    EXPECT_EQ(adapter.settings(1).arbitrationTiming, words[0]);

    ASSERT_TRUE(Ovix_ReadCanConfig(1, ip, &config));
    EXPECT_THAT(bytesOf(config), ElementsAre(1, 1, 1, 0, 1, 0, 0x1D, 0x12, 4, 0, 1, 9, 0x30));
}

TEST_F(Ronsel, CarriesTheLanAndWifiBlocksAndRestoresThem)
{
    const NetSettings factory = adapter.netSettings();
    auto lan = counting<IPInfo>();
    auto wifi = counting<WIFIConfig>();
    ASSERT_TRUE(Ovix_WriteIpConfig(ip, &lan));
    ASSERT_TRUE(Ovix_WriteWIFIConfig(ip, &wifi));
    EXPECT_THAT(slice(lastRequest(), 253, 2), ElementsAre(246, 0));
    EXPECT_EQ(adapter.netSettings().lan, bytesOf(lan));
    EXPECT_EQ(adapter.netSettings().wifi, bytesOf(wifi, 246));

    ASSERT_TRUE(Ovix_Default(ip));
    EXPECT_THAT(slice(lastRequest(), 5, 7), ElementsAre(0x0D, 0, 16, 'D', 'E', 'F', 0));
    ASSERT_TRUE(Ovix_ReadIPConfig(ip, &lan));
    ASSERT_TRUE(Ovix_ReadWIFIConfig(ip, &wifi));
    EXPECT_EQ(bytesOf(lan), factory.lan);
    EXPECT_EQ(bytesOf(wifi, 246), factory.wifi);
    EXPECT_THAT(wifi.padding, Each(0));
    EXPECT_EQ(lan.tcpProtocol, ronsel::TcpServer);
    EXPECT_STREQ(wifi.station.name, "Workshop");
    EXPECT_EQ(wifi.stationRadio.channel, 11);
}

TEST_F(Ronsel, FilterCountsStayWithinTheListAndThePacket)
{
    ronsel::ExtendedFilters list{.count = 1000};
    list.entries[63] = {.type = 2, .id1 = 0x18FF0001, .id2 = 0x1FFFFFFF};
    ASSERT_TRUE(Ovix_WriteCanFilterExtend(ip, 1, 0, &list));
    ASSERT_EQ(adapter.settings(0).extendedFilters.size(), 64u);
    EXPECT_EQ(adapter.settings(0).extendedFilters[63], (Filter{2, 0x18FF0001, 0x1FFFFFFF}));

    for (const auto& [held, taken] : {std::pair(100, 64u), std::pair(2, 2u)}) {
        Bytes payload{0, 1, 255};
        payload.resize(3 + held * 9 + 4, 0x81);
        adapter.answerCommand(0x07, configReply(0x07, payload));
        ASSERT_TRUE(Ovix_ReadCanFilterExtend(ip, 0, 1, &list));
        EXPECT_EQ(list.count, taken);
        EXPECT_EQ(list.entries[taken - 1].id2, 0x81818181);
    }

    adapter.answerCommand(0x07, configReply(0x07, {0, 0, 1, 0, 0, 1, 0, 2}));
    EXPECT_FALSE(Ovix_ReadCanFilterExtend(ip, 0, 1, &list)) << "the other list";
    EXPECT_THAT(bytesOf(list), Each(0));
}

TEST_F(Ronsel, AFailedOperationSaysSo)
{
    for (const Fault fault :
         {Fault::Refuse, Fault::ShortReply, Fault::NoReply, Fault::WrongCheckByte, Fault::ForeignSender}) {
        SCOPED_TRACE(static_cast<int>(fault));
        for (const std::uint8_t code : {0x06, 0x09, 0x0A})
            adapter.failCommand(code, fault);
        const CANConfig config{};
        auto lan = counting<IPInfo>();
        EXPECT_FALSE(Ovix_WriteCanConfig(ip, &config));
        EXPECT_FALSE(Ovix_WriteIpConfig(ip, &lan));
        EXPECT_FALSE(Ovix_ReadIPConfig(ip, &lan));
        EXPECT_THAT(bytesOf(lan), Each(0));
    }
    adapter.failCommand(0x0D, Fault::NoReply);
    EXPECT_FALSE(Ovix_Default(ip));

    adapter.clearHistory();
    for (const char* malformed : {"", "127.0.0.", "adapter"})
        EXPECT_FALSE(Ovix_Default(malformed));
    EXPECT_TRUE(adapter.commands().empty());
}

TEST_F(Ronsel, SkipsStrayDatagramsButEndsOnAWrongCheckByte)
{
    IPInfo lan;
    Bytes overlong = configReply(0x09, Bytes(139, 9)), tooShort = overlong, wrongCheck = overlong;
    overlong[6] = 0x7F;
    tooShort[7] = 3;
    std::vector<Bytes> strays{overlong, tooShort, {}, Bytes(200, 0x55)};
    strays.resize(30, configReply(0x05, Bytes(139, 9)));
    adapter.precedeReplies(strays);
    EXPECT_TRUE(Ovix_ReadIPConfig(ip, &lan));
    EXPECT_EQ(bytesOf(lan), adapter.netSettings().lan);
    EXPECT_TRUE(Ovix_ReadIPConfig("127.255.255.255", &lan)) << "anyone may answer a broadcast";

    wrongCheck.back() ^= 1;
    adapter.precedeReplies({wrongCheck});
    EXPECT_FALSE(Ovix_ReadIPConfig(ip, &lan));
}

TEST_F(Ronsel, SurvivesMutatedReplies)
{
    testkit::Mutator mutator(3);
    Bytes payload{0, 0, 128};
    payload.resize(643, 1);
    for (int i = 0; i < 1000; ++i) {
        const Bytes reply = configReply(0x07, payload);
        adapter.precedeReplies({i % 2 ? mutator.mutate(reply) : configReply(0x07, mutator.mutate(payload))});
        ronsel::StandardFilters list;
        Ovix_ReadCanFilterStandard(ip, 0, 0, &list);
        ASSERT_LE(list.count, 128u);
    }
}

} // namespace

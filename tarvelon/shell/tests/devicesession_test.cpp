#include "tarvelon/shell/tests/analyser.h"

#include "common/configfile.h"

#include <QMessageBox>
#include <QTcpSocket>
#include <QTimer>

#include <thread>

using namespace testkit;

namespace {

constexpr uint8_t kResetCommand = 0x07;
constexpr char kTcpServerConfig[] =
    "DevicePort=1\nChannelCount=1\n[F0]\nNetWorkModel=1\nLocalIP=127.0.0.1\nLocalPort=4001\n";

class Device : public Analyser
{
protected:
    /// Of those that need the device open or closed, as '1' and '0'.
    QString offeredCommands() const
    {
        QString states;
        for (const Command command : {Command::Device, Command::BusStatus, Command::Trigger, Command::Grelda,
                                      Command::J1939Transmit, Command::Tembor, Command::DeviceInformation})
            states += action(command).isEnabled() ? '1' : '0';
        return states;
    }

    /// Both channels' resets were sent and waited for in vain, which the one message tells, and the adapter was closed.
    void expectClosedWithoutReplies()
    {
        EXPECT_EQ(dialogs.takeMessages(), QStringList{"Failed to open Reset."});
        const std::vector<sim::Command> resets = adapter->commands(kResetCommand);
        ASSERT_EQ(resets.size(), 2u);
        EXPECT_EQ(resets[0].bytes.at(3), 0);
        EXPECT_EQ(resets[1].bytes.at(3), 1);
        EXPECT_FALSE(adapter->isOpen());
    }

    /// Runs the event loop as `main` does, beginning with `end`: true if it returned as the last window closed.
    bool runToTheEnd(const std::function<void()>& end)
    {
        QApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, end);
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &QApplication::quit);
        patience.start(kPatience);
        QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        return patience.isActive() && !window->isVisible();
    }
};

TEST_F(Device, ShowsTheActiveChannelsCountsAndClosesCleanly)
{
    start();
    EXPECT_EQ(label("statusText"), "Device not connected");
    openDevice();
    EXPECT_EQ(label("statusText"), "Device connected");
    EXPECT_TRUE(subWindows().at(0)->isVisible());

    adapter->inject(0, std::vector(3, sim::Frame::classic(0x123)));
    adapter->inject(1, std::vector(5, sim::Frame::classic(0x123)));
    EXPECT_TRUE(waitFor([this] { return label("m_pLabelRecCount") == "3"; }));
    child<QMdiArea>(*window).setActiveSubWindow(subWindows().at(1));
    EXPECT_TRUE(waitFor([this] { return label("m_pLabelRecCount") == "5"; }));

    closeDevice();
    EXPECT_EQ(label("statusText"), "Device not connected");
    EXPECT_TRUE(subWindows().isEmpty());
    EXPECT_EQ(adapter->commands(kResetCommand).size(), 2u);
    EXPECT_EQ(ConfigFile().value("OpenDevice/BuffSize").toInt(), 50000);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
}

TEST_F(Device, CommandsFollowTheDeviceItsEditionAndItsWorkMode)
{
    const auto enabled = [this] {
        QString states;
        for (const Command command : {Command::Tembor, Command::Hollin, Command::DeviceInformation, Command::Grelda,
                                      Command::J1939Transmit, Command::Graph, Command::Obd})
            states += action(command).isEnabled() ? '1' : '0';
        return states;
    };
    start();
    EXPECT_EQ(enabled(), "1110000");
    openDevice();
    EXPECT_EQ(enabled(), "0111111");

    window.reset();
    start(kTcpServerConfig);
    openDevice();
    EXPECT_EQ(enabled(), "0101111");
    closeDevice();
    EXPECT_EQ(enabled(), "1110000");

    adapter.emplace(bus, sim::UsbOptions{.edition = 0});
    ConfigFile().setValue("OpenDevice/DevicePort", 0);
    openDevice();
    EXPECT_EQ(enabled(), "0110000");
}

TEST_F(Device, CountsTheClientsOfItsTcpServer)
{
    start(kTcpServerConfig);
    openDevice();
    EXPECT_TRUE(waitFor([this] { return label("statusText") == "TCP Connect:0"; }));
    QTcpSocket client;
    client.connectToHost("127.0.0.1", 4001);
    EXPECT_TRUE(waitFor([this] { return label("statusText") == "TCP Connect:1"; }));
    closeDevice();
    EXPECT_EQ(label("statusText"), "");
}

TEST_F(Device, ReceivesFromANetworkAdapterOverUdpAndTcp)
{
    for (const auto& [role, mode, status] :
         {std::tuple{sim::Role::Udp, "0", "UDP Connect"}, {sim::Role::TcpServer, "2", "TCP Connect:1"}}) {
        sim::NetAdapter remote(bus, {.address = "127.0.0.2", .role = role, .targets = {{"127.0.0.1", 4002}}});
        start(QByteArray("DevicePort=1\nChannelCount=1\n[F0]\nLocalIP=127.0.0.1\nLocalPort=4002\n"
                         "DestIP=127.0.0.2\nDestPort=4001\nNetWorkModel=") +
              mode);
        openDevice();
        EXPECT_TRUE(waitFor([this, expected = status] { return label("statusText") == expected; })) << status;
        EXPECT_TRUE(waitFor([&] {
            remote.inject(1, sim::Frame::classic(0x123));
            return channel(1).frameCounts().second > 0;
        }));
        window.reset();
    }
}

TEST_F(Device, SendSettingsSurviveARestart)
{
    start("ChannelCount=2\n[F1]\nProtocol=2\n");
    openDevice();
    const BaseSendParam settings{.FrameType = 1,
                                 .SendType = 1,
                                 .Protocol = 1,
                                 .Frames = 3,
                                 .Interval = 70000,
                                 .Times = 9,
                                 .ID = 0x18FF0001,
                                 .IDIncrease = 1,
                                 .Len = 12,
                                 .DataIncrease = 10,
                                 .Data = "01 02 03 04 05 06 07 08 09 0A 0B 0C "};
    channel(1).setBaseSendParam(settings);
    ASSERT_TRUE(endProgram());
    restart();
    openDevice();
    EXPECT_EQ(channel(1).baseSendParam(), settings);
    EXPECT_EQ(channel(0).baseSendParam().Times, 1u);
}

TEST_F(Device, ARefusedResetIsReportedAndTheCloseGoesOn)
{
    start();
    openDevice();
    adapter->failCommand(kResetCommand, sim::Fault::Refuse);
    closeDevice();
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Failed to open Reset."});
    EXPECT_FALSE(adapter->isStarted(1));
    EXPECT_FALSE(isDeviceOpen());
    openDevice();
}

TEST_F(Device, ClosesAnAdapterThatHasFallenSilentWhileTheWindowAnswers)
{
    start();
    openDevice();
    adapter->silence();
    choose(Command::Device);
    // Each reset waits for the driver's time-out; meanwhile the window answers, and offers neither a second close or
    // open nor a command that needs the device open or closed.
    QString offeredWhileClosing;
    QTimer::singleShot(0, [&] { offeredWhileClosing = offeredCommands() + (isDeviceOpen() ? " open" : " closed"); });
    ASSERT_TRUE(waitFor([this] { return !isDeviceOpen(); }));
    EXPECT_EQ(offeredWhileClosing, "0000000 open");
    EXPECT_TRUE(action(Command::Device).isEnabled());
    expectClosedWithoutReplies();
    EXPECT_TRUE(subWindows().isEmpty());
    EXPECT_EQ(label("statusText"), "Device not connected");

    adapter->silence(false);
    openDevice();
    EXPECT_EQ(label("statusText"), "Device connected");
}

TEST_F(Device, TheProgramsEndClosesASilentAdapterWhileTheWindowAnswers)
{
    start();
    openDevice();
    adapter->silence();
    QString whileEnding;
    QString atTheNotice;
    dialogs.onNext<QMessageBox>([&](QMessageBox& box) {
        atTheNotice = window->isVisible() ? "window shown" : "window gone";
        box.buttons().first()->click();
    });
    const bool ended = runToTheEnd([&] {
        EXPECT_FALSE(window->close());
        // The resets wait for the driver's time-out; meanwhile the window answers, refuses a second close and offers no
        // device command.
        QTimer::singleShot(0, [&] {
            whileEnding = offeredCommands();
            whileEnding += window->close() || !window->isVisible() ? " closed" : " refused";
            whileEnding += adapter->isOpen() ? " resetting" : " done";
        });
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(whileEnding, "0000000 refused resetting");
    EXPECT_EQ(atTheNotice, "window shown");
    expectClosedWithoutReplies();
}

TEST_F(Device, TheProgramsEndWaitsForTheCloseOfASilentAdapter)
{
    start();
    openDevice();
    adapter->silence();
    choose(Command::Device);
    ASSERT_TRUE(runToTheEnd([&] { EXPECT_FALSE(window->close()); }));
    expectClosedWithoutReplies();
}

TEST_F(Device, OnlyItsOwnRemovalClosesItAndItReopens)
{
    sim::UsbAdapter other(bus);
    start();
    openDevice();
    other.unplug();
    EXPECT_FALSE(waitFor([this] { return !isDeviceOpen(); }, std::chrono::milliseconds(300)));

    adapter->unplug();
    ASSERT_TRUE(waitFor([this] { return !isDeviceOpen(); }));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Device disconnection"});
    EXPECT_TRUE(subWindows().isEmpty());
    adapter->plugIn();
    openDevice();
}

TEST_F(Device, FeedsTheChartProgramEveryFrameAlsoAfterReopening)
{
    constexpr int kFrameCount = 10000;
    constexpr int kPacketSize = 31;
    start();
    for (int round = 0; round < 2; ++round) {
        openDevice();
        choose(Command::Grelda);
        QTcpSocket chart;
        chart.connectToHost("127.0.0.1", 8880);
        chart.write(QByteArray::fromHex("00000001"));
        ASSERT_TRUE(waitFor([&] {
            adapter->inject(0, sim::Frame::classic(0x1));
            return chart.bytesAvailable() > 0;
        }));

        adapter->inject(1, sim::Frame::classic(0x222));
        adapter->inject(0, std::vector(kFrameCount, sim::Frame::classic(0x123)));
        QMap<QByteArray, int> received;
        EXPECT_TRUE(waitFor([&] {
            while (chart.bytesAvailable() >= kPacketSize)
                ++received[chart.read(kPacketSize).mid(16, 2).toHex()];
            return received["0123"] == kFrameCount;
        }));
        EXPECT_FALSE(received.contains("0222"));
        closeDevice();
        EXPECT_TRUE(waitFor([&] { return chart.state() == QAbstractSocket::UnconnectedState; }));
    }
}

TEST_F(Device, ClosesWithoutWaitingForATransmitUnderWay)
{
    start();
    openDevice();
    // One call of three packets, whose second waits for the driver's time-out.
    adapter->failTransmit(sim::Fault::NoReply, {.after = 1});
    const std::vector frames(50, Ovix_CANFD_Transmit_Data{.id = 0x123, .length = 8});
    std::jthread sender([&] { EXPECT_EQ(OvixCANFDInterface::getInstance()->transmit(0, frames), 0u); });
    ASSERT_TRUE(waitFor([this] { return adapter->transmittedCount() == 20; }));

    choose(Command::Device);
    bool servedWhileClosing = false;
    QTimer::singleShot(0, [&] { servedWhileClosing = isDeviceOpen(); });
    ASSERT_TRUE(waitFor([this] { return !isDeviceOpen(); }));
    EXPECT_TRUE(servedWhileClosing);
    EXPECT_EQ(label("statusText"), "Device not connected");
    EXPECT_TRUE(subWindows().isEmpty());
    EXPECT_FALSE(adapter->isOpen());
    EXPECT_EQ(adapter->commands(kResetCommand).size(), 2u);
    EXPECT_EQ(adapter->transmittedCount(), 20u);

    openDevice();
    EXPECT_EQ(OvixCANFDInterface::getInstance()->transmit(0, {frames.data(), 1}), 1u);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
}

} // namespace

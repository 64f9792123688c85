#include "tools/netsetup/dialogs/filterdialog.h"
#include "tools/netsetup/tests/fixture.h"

#include <QCheckBox>

namespace {

using Settings = HollinTest;

sim::Bytes slice(const sim::Bytes& bytes, int first, int count)
{
    return {bytes.begin() + first, bytes.begin() + first + count};
}

TEST_F(Settings, ShowsWhatTheAdapterHolds)
{
    adapter.setSettings(1, {.bitRateSwitch = false, .listenOnly = true, .arbitrationTiming = 0x00070601});
    scanAndRead();
    EXPECT_EQ(pages(), (QStringList{"BasiInformation", "CAN0", "CAN1", "LAN Set", "WIFI Set"}));

    const std::tuple<int, const char*, const char*> rows[] = {
        {DevicePage, "is CANFD", "Support"},
        {DevicePage, "Interface Type", "LAN +WIFI"},
        {DevicePage, "Firmware Version", "2.4.1"},
        {DevicePage, "Hardware Version", "1.2.0"},
        {DevicePage, "Device Serial", "SIM-NET-000000000001"},
        {Can0, "CAN Protocol", "CANFD BRS"},
        {Can1, "CAN Protocol", "CANFD"},
        {Can1, "CAN Work Mode", "Listen"},
        {Can1, "BTR_A", "500K"},
        {Can1, "BTR_D", "Customize"},
        {Can1, "BTR_D Value(0x)", "00010930"},
        {LanPage, "Mac Addr", "02:00:7F:00:00:02"},
        {LanPage, "Device Port", "4001"},
        {LanPage, "Subnet Mask", "255.0.0.0"},
        {LanPage, "TCP Protocol", "UDP"},
        {WifiPage, "WIFI Mode", "AP"},
        {WifiPage, "AP DHCP", "Open"},
        {WifiPage, "AP Encry Mode", "WPA2_PSK_AES"},
        {WifiPage, "Target Name", "Workshop"},
        {WifiPage, "STA Gateway", "127.2.0.1"},
        {WifiPage, "STA COMM Channel", "11"},
        {WifiPage, "WIFI TCP Protocol", "TCP Server"},
    };
    for (const auto& [page, label, text] : rows) {
        const QWidget& row = editor<QWidget>(page, label);
        EXPECT_EQ(row.property(row.inherits("QComboBox") ? "currentText" : "text").toString(), text) << label;
    }

    press("m_pCollapse");
    EXPECT_FALSE(tree().topLevelItem(LanPage)->isExpanded());
    EXPECT_EQ(button("m_pCollapse").text(), "Expand");
}

TEST_F(Settings, ChoicesEnableTheirRows)
{
    scanAndRead();
    QLineEdit& word = editor(Can0, "BTR_D Value(0x)");
    choice(Can0, "BTR_D").setCurrentText("Customize");
    EXPECT_FALSE(word.isReadOnly());
    choice(Can0, "BTR_D").setCurrentText("5M");
    EXPECT_EQ(word.text(), "00000410");
    EXPECT_TRUE(word.isReadOnly());
    choice(Can0, "CAN Protocol").setCurrentText("CANFD");
    EXPECT_FALSE(word.isEnabled());
    EXPECT_TRUE(choice(Can1, "BTR_D").isEnabled());

    choice(LanPage, "TCP Protocol").setCurrentText("TCP Server");
    EXPECT_FALSE(editor<QPushButton>(LanPage, "LAN Target IP").isEnabled());

    EXPECT_FALSE(editor(WifiPage, "Target Name").isEnabled());
    choice(WifiPage, "WIFI Mode").setCurrentText("STA");
    EXPECT_TRUE(editor(WifiPage, "Target Name").isEnabled());
    EXPECT_FALSE(choice(WifiPage, "AP Encry Mode").isEnabled());

    for (const auto& [label, typed, kept] : {std::tuple{"Timeout Interval (ms)", "209", "209"},
                                             {"Timeout Interval (ms)", "256", "25"},
                                             {"Max Packages", "51", "5"}}) {
        type(editor(LanPage, label), typed);
        EXPECT_EQ(editor(LanPage, label).text(), kept);
    }
}

TEST_F(Settings, ANewRateReachesTheAdapterWithoutARestart)
{
    scanAndRead();
    choice(Can0, "BTR_A").setCurrentText("250K");
    scrollOver(choice(Can0, "BTR_A"));
    click(editor<QCheckBox>(DevicePage, "LAN Enalbe"));
    EXPECT_EQ(press("m_pCommit"), kCommitted);
    EXPECT_EQ(slice(adapter.commands(WriteCan).at(0).bytes, 13, 4), (sim::Bytes{0x00, 0x09, 0x0C, 0x01}));
    EXPECT_EQ(adapter.netSettings().properties, (sim::Bytes{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(takeRequests(), (sim::Bytes{WriteProperty, WriteCan, WriteFilters, WriteFilters, WriteCan, WriteFilters,
                                          WriteFilters, WriteLan, WriteWifi}));
    read();
    EXPECT_EQ(choice(Can0, "BTR_A").currentText(), "250K");
}

TEST_F(Settings, AnAdapterWithoutWifiHasNoWifiRows)
{
    adapter.switchOff();
    sim::NetAdapter wired(bus, {.channels = 1, .interfaceKind = 5});
    scanAndRead();
    EXPECT_EQ(pages(), (QStringList{"BasiInformation", "CAN0", "LAN Set"}));
    EXPECT_EQ(tree().topLevelItem(DevicePage)->childCount(), 7);
    EXPECT_EQ(press("m_pCommit"), kCommitted);
    EXPECT_EQ(wired.netSettings().properties, (sim::Bytes{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(wired.commands(ReadWifi).empty() && wired.commands(WriteWifi).empty());
}

TEST_F(Settings, WhatTheRowsCannotShowIsWrittenBackEvenAfterALanguageSwitch)
{
    sim::NetSettings odd = adapter.netSettings();
    odd.lan[28] = 0;                             // TCP protocol
    odd.lan[29] = 9;                             // DHCP
    odd.lan[33] = 4;                             // a time-out that cannot be typed
    odd.wifi[0] = 77;                            // mode
    std::fill_n(odd.wifi.begin() + 1, 33, 0xD6); // a name that is no UTF-8 and fills its field
    adapter.setNetSettings(odd);
    const sim::ChannelSettings channel{.standardFilters = {{7, 0x900, 1}}, .extendedFilters = {{2, 5, 0x1FFFFFFF}}};
    adapter.setSettings(1, channel);
    scanAndRead();
    EXPECT_EQ(choice(WifiPage, "WIFI Mode").currentIndex(), -1);
    EXPECT_TRUE(editor(WifiPage, "AP Name").isEnabled() && editor(WifiPage, "Target Name").isEnabled());

    press("m_pLanguage");
    press("m_pLanguage");
    EXPECT_FALSE(submitRestarts());
    EXPECT_EQ(adapter.netSettings(), odd);
    EXPECT_EQ(adapter.settings(1), channel);
}

TEST_F(Settings, TargetCountsAreLimitedToTheirLists)
{
    sim::NetSettings odd = adapter.netSettings();
    odd.lan[42] = odd.wifi[181] = 200;
    adapter.setNetSettings(odd);
    scanAndRead();
    EXPECT_FALSE(submitRestarts());
    EXPECT_EQ(adapter.netSettings().lan[42], 16);
    EXPECT_EQ(adapter.netSettings().wifi[181], 7);
}

TEST_F(Settings, AMalformedTextStopsTheCommitBeforeItsFirstWrite)
{
    scanAndRead();
    for (const char* rate : {"BTR_A", "BTR_D"})
        choice(Can1, rate).setCurrentText("Customize");
    const char* lanError = "Write Can LAN Setting error";
    const char* wifiError = "Write Can WIFI Setting error";
    const std::tuple<int, const char*, QString, const char*> cases[] = {
        {Can1, "BTR_A Value(0x)", "12G4", "Write Can Protrol error"},
        {Can1, "BTR_D Value(0x)", "123456789", "Write Can Protrol error"},
        {LanPage, "IP Addr", "192.168.1.300", lanError},
        {LanPage, "Gateway", "10..0.1", lanError},
        {LanPage, "Subnet Mask", "255.0.0.0.7", lanError},
        {LanPage, "Device Port", "70000", lanError},
        {LanPage, "Device Port", "-1", lanError},
        {LanPage, "Max Packages", "", lanError},
        {WifiPage, "STA MAC", "00:1A:2B", wifiError},
        {WifiPage, "AP Password", QString(34, 'x'), wifiError},
        {WifiPage, "AP Name", QString(12, u'网'), wifiError},
    };
    for (const auto& [page, label, text, error] : cases) {
        const QString before = editor(page, label).text();
        editor(page, label).setText(text);
        EXPECT_EQ(press("m_pCommit"), QStringList{error}) << label;
        editor(page, label).setText(before);
    }
    EXPECT_EQ(takeRequests(), sim::Bytes());

    type(editor(WifiPage, "AP Password"), QString(33, 'x'));
    EXPECT_FALSE(submitRestarts());
    EXPECT_EQ(slice(adapter.netSettings().wifi, 34, 33), sim::Bytes(33, 'x'));
}

TEST_F(Settings, ARefusedPageEndsTheCommitAndTheRestartStaysDue)
{
    scanAndRead();
    type(editor(LanPage, "Device Port"), "4100");
    const std::tuple<Code, const char*, std::size_t> cases[] = {{WriteProperty, "Write DeviceInfo error", 1},
                                                                {WriteCan, "Write Can Protrol error", 4},
                                                                {WriteLan, "Write Can LAN Setting error", 8},
                                                                {WriteWifi, "Write Can WIFI Setting error", 9}};
    for (const auto& [code, error, requests] : cases) {
        adapter.failCommand(code, sim::Fault::Refuse);
        EXPECT_EQ(press("m_pCommit"), QStringList{error});
        EXPECT_EQ(takeRequests().size(), requests);
    }
    EXPECT_TRUE(submitRestarts());
    EXPECT_EQ(adapter.port(), 4100);
    EXPECT_FALSE(submitRestarts());
}

TEST_F(Settings, TheDialogsResultsReachTheAdapter)
{
    adapter.setSettings(1, {});
    scanAndRead();
    const auto setFirstTarget = [&](int page, const char* label, const char* name) {
        click(editor<QPushButton>(page, label));
        auto& dialog = child<TargetDialog>(*window, name);
        child<QTableWidget>(dialog).setItem(0, 0, new QTableWidgetItem("127.1.2.3"));
        click(child<QPushButton>(dialog));
    };
    setFirstTarget(WifiPage, "WIFI Target Ip", "SetWifiTargetIP");
    dialogs.onNext<FilterDialog>([](FilterDialog& dialog) {
        type(child<QLineEdit>(dialog, "m_lineEditEndID"), "7FF");
        click(child<QPushButton>(dialog, "m_pushButtonAdd"));
        click(child<QPushButton>(dialog, "m_pushButtonOK"));
    });
    click(editor<QPushButton>(Can1, "Filter"));
    EXPECT_FALSE(submitRestarts());
    EXPECT_EQ(slice(adapter.netSettings().wifi, 181, 7), (sim::Bytes{1, 0, 0, 127, 1, 2, 3}));
    EXPECT_EQ(adapter.settings(1).standardFilters, (std::vector<sim::Filter>{{0, 0, 0x7FF}}));

    setFirstTarget(LanPage, "LAN Target IP", "IP_Config");
    EXPECT_TRUE(submitRestarts());
    EXPECT_EQ(slice(adapter.netSettings().lan, 42, 7), (sim::Bytes{2, 0x1F, 0x90, 127, 1, 2, 3}));
    setFirstTarget(LanPage, "LAN Target IP", "IP_Config");
    EXPECT_FALSE(submitRestarts());
}

TEST_F(Settings, AnUnansweredReadLeavesNothingToSubmit)
{
    scanAndRead();
    for (const Code code : {ReadProperty, ReadCan, ReadFilters, ReadLan, ReadWifi}) {
        adapter.failCommand(code, sim::Fault::NoReply);
        EXPECT_EQ(read(), kNoAnswer);
        EXPECT_EQ(pages(), QStringList());
        EXPECT_EQ(press("m_pCommit"), QStringList());
        EXPECT_EQ(takeRequests().back(), code);
    }
    EXPECT_EQ(press("m_pCollapse"), QStringList{"NO List."});
}

TEST_F(Settings, DefaultAndResetGoToTheAdapterThatWasRead)
{
    EXPECT_EQ(press("m_pReset"), QStringList{"NO Device."});
    EXPECT_EQ(press("m_pFactoSetting"), QStringList());
    scanAndRead();
    EXPECT_EQ(press("m_pFactoSetting"),
              QStringList{"The default configuration has been restored.Please read it again."});
    EXPECT_EQ(pages(), QStringList());
    EXPECT_EQ(press("m_pReset"), QStringList());
    EXPECT_EQ(takeRequests(), (sim::Bytes{RestoreDefaults, Restart}));

    read();
    adapter.failCommand(RestoreDefaults, sim::Fault::NoReply);
    EXPECT_EQ(press("m_pFactoSetting"), kNoAnswer);
}

} // namespace

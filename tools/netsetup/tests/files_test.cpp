#include "testing/kit/mutator.h"
#include "tools/netsetup/settings/records.h"
#include "tools/netsetup/settings/settingsfile.h"
#include "tools/netsetup/tests/fixture.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

QJsonObject jsonIn(const QString& name)
{
    return QJsonDocument::fromJson(readFile(name)).object();
}

/// The object with another text at a path such as "IPSet/TargetIp0/IP".
QJsonObject with(QJsonObject object, const QString& path, const QString& text)
{
    const QString key = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    object[key] = rest.isEmpty() ? QJsonValue(text) : with(object[key].toObject(), rest, text);
    return object;
}

class Files : public HollinTest
{
protected:
    QJsonObject exported()
    {
        dialogs.chooseFile(path("out.json"));
        EXPECT_EQ(press("m_pImport"), QStringList{"Save successful"});
        return jsonIn("out.json");
    }

    QStringList import(const QByteArray& content)
    {
        dialogs.chooseFile(writeFile("in.json", content));
        return press("m_pExport");
    }

    QStringList import(const QJsonObject& file) { return import(QJsonDocument(file).toJson()); }

    QJsonObject readAndExport()
    {
        adapter.setSettings(0, {.standardFilters = {{0, 0x1A, 0x7FF}}, .extendedFilters = {{2, 0, 0x1FFFFFFF}}});
        adapter.setSettings(1, {});
        scanAndRead();
        return exported();
    }
};

TEST_F(Files, AnExportHasTheAgreedLayoutAndIsPrivate)
{
    EXPECT_EQ(press("m_pImport"), QStringList{"No content."});
    EXPECT_EQ(press("m_pExport"), QStringList{"NO Device."});
    const QByteArray expected = R"({
        "DeviceType": "Simulated NET CANFD",
        "DeviceBasicInfo": {"LANEnalbe": "1", "WIFIEnable": "1", "nInterfaceType": "7", "is CANFD": "1",
            "Interface Type": "LAN +WIFI", "CAN Num": "2", "Firmware Version": "2.4.1", "Hardware Version": "1.2.0",
            "Device Descriport": "Simulated NET CANFD", "Device Serical": "SIM-NET-000000000001"},
        "ChannelNum0": {"CAN Work Mode": "0", "CAN Protocol": "2", "CANFD SPEC": "0", "BTR_A": "14",
            "BTR_A Value": "00070A02", "BTR_D": "11", "BTR_D Value": "00010930", "ChannelFilter": {
                "Standard_Cound": "1", "StandardFilter0": {"ID1": "1a", "ID2": "7ff", "Type": "0"},
                "Extend_Cound": "1", "Extend_Filter0": {"ID1": "0", "ID2": "1fffffff", "Type": "2"}}},
        "ChannelNum1": {"CAN Work Mode": "0", "CAN Protocol": "2", "CANFD SPEC": "0", "BTR_A": "14",
            "BTR_A Value": "00070A02", "BTR_D": "11", "BTR_D Value": "00010930", "ChannelFilter": {}},
        "IPSet": {"MAC Addr": "02:00:7F:00:00:02", "IP Addr": "127.0.0.2", "Device Port": "4001",
            "Subnet Mask": "255.0.0.0", "Gateway": "127.0.0.1", "TCP Protocol": "0", "DHCP Enable": "0",
            "Max Packages": "20", "Timeout Interval": "1", "TargetNumberIP": "2",
            "TargetIp0": {"IP": "127.0.0.1", "Port": "1F90"}, "TargetIp1": {"IP": "127.0.0.9", "Port": "0FA2"}},
        "WIFISet": {"WIFI Mode": "1", "AP Name": "Simulated adapter", "AP PW": "simulated", "AP IPAddr": "127.1.0.1",
            "AP Gateway": "127.1.0.1", "AP Subnet Mask": "255.255.255.0", "AP Mac": "02:00:7F:01:00:01",
            "AP DHCP": "1", "AP Information": "6", "AP Encry Mode": "6", "Target Name": "Workshop",
            "Target PW": "simulated", "STA IPAddr": "127.2.0.2", "STA Gateway": "127.2.0.1",
            "STA Subnet Mask": "255.255.255.0", "STA MAC": "02:00:7F:02:00:02", "STA DHCP": "0",
            "STA Information": "11", "STA Encry Mode": "6", "Local Port": "4001", "WIFI TCP Protocol": "2",
            "Max Packages": "20", "Timeout Interval": "1", "TargetNumberIP": "0"}})";
    readAndExport();
    EXPECT_EQ(readFile("out.json"), QJsonDocument::fromJson(expected).toJson());
    EXPECT_FALSE(QFile::permissions(path("out.json")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Files, AnImportIsWrittenOnlyToAnAdapterThatWasRead)
{
    QJsonObject file = with(readAndExport(), "IPSet/TargetIp0/Port", "1234");
    file = with(with(file, "WIFISet/TargetNumberIP", "1"), "WIFISet/ValidIp0/WIFIIP", "127.5.6.7");
    file = with(with(file, "WIFISet/ValidIp0/WIFIPort", "0050"), "ChannelNum1/BTR_A", "11");
    start();
    scan();
    adapter.clearHistory();
    EXPECT_EQ(import(file), QStringList());
    EXPECT_EQ(choice(DevicePage, "is CANFD").currentText(), "Support");
    EXPECT_TRUE(editor(Can1, "BTR_A Value(0x)").isReadOnly());
    EXPECT_TRUE(editor(LanPage, "MAC Addr").isReadOnly());
    for (const char* name : {"m_pCommit", "m_pFactoSetting", "m_pReset"})
        EXPECT_EQ(press(name), QStringList{"NO Device."});
    EXPECT_EQ(takeRequests(), sim::Bytes());
    EXPECT_EQ(exported(), file);

    read();
    import(file);
    EXPECT_TRUE(submitRestarts());
    EXPECT_EQ(adapter.netSettings().targets().at(0).port, 0x1234);
    EXPECT_EQ(adapter.settings(1).arbitrationTiming, 0x00070601u);
    EXPECT_EQ(adapter.settings(0).standardFilters, (std::vector<sim::Filter>{{0, 0x1A, 0x7FF}}));
}

TEST_F(Files, ARefusedFileLeavesTheEditsAlone)
{
    const QJsonObject file = readAndExport();
    type(editor(LanPage, "Gateway"), "10.0.0.1");
    const QJsonObject edited = exported();

    EXPECT_EQ(press("m_pExport"), QStringList()) << "cancelled";
    EXPECT_EQ(import("{ no"), QStringList());
    EXPECT_EQ(import(with(file, "DeviceType", "simulated NET CANFD")), QStringList{"Device type is error"});
    for (const auto& [place, text] : {std::pair{"DeviceBasicInfo/CAN Num", "256"},
                                      {"DeviceBasicInfo/CAN Num", "99999999999999999999"},
                                      {"IPSet/TargetIp1/IP", "10.0.1"},
                                      {"IPSet/TargetIp1/Port", "10000"},
                                      {"ChannelNum0/ChannelFilter/StandardFilter0/ID1", "10001"}})
        EXPECT_EQ(import(with(file, place, text)), QStringList{"Error loading file"}) << text;
    EXPECT_EQ(exported(), edited);
}

TEST_F(Files, NumbersOutsideTheirListsAreLimitedOrStandForTheirBytes)
{
    QJsonObject file = with(readAndExport(), "ChannelNum0/ChannelFilter/Standard_Cound", "4000");
    file = with(with(file, "ChannelNum0/ChannelFilter/Extend_Cound", "-3"), "IPSet/TargetNumberIP", "-1");
    file = with(with(file, "ChannelNum0/BTR_A", "99"), "ChannelNum0/BTR_A Value", "1F30C01");
    file = with(with(file, "IPSet/TCP Protocol", "8"), "WIFISet/AP Information", "40");
    import(file);
    EXPECT_TRUE(submitRestarts());
    EXPECT_EQ(adapter.settings(0).standardFilters.size(), 128u);
    EXPECT_EQ(adapter.settings(0).extendedFilters.size(), 0u);
    EXPECT_EQ(adapter.settings(0).arbitrationTiming, 0x01F30C01u);
    EXPECT_EQ(adapter.netSettings().lan[28], 9);
    EXPECT_EQ(adapter.netSettings().lan[42], 0);
    EXPECT_EQ(adapter.netSettings().lan[43], 0x1F) << "an unused target keeps its bytes";
    EXPECT_EQ(adapter.netSettings().wifi[170], 40);

    import(with(file, "DeviceBasicInfo/CAN Num", "255"));
    EXPECT_EQ(pages().size(), 258);
    import(with(file, "IPSet/TCP Protocol", "255"));
    EXPECT_EQ(press("m_pCommit"), QStringList{"Write Can LAN Setting error"});
    import(with(file, "ChannelNum1/CAN Work Mode", "-1"));
    EXPECT_EQ(press("m_pCommit"), QStringList{"Write Can Protrol error"});
    EXPECT_EQ(takeRequests(), sim::Bytes());
}

TEST_F(Files, WhateverIsAcceptedOfADamagedFileCanBeSavedAndReadAgain)
{
    const std::string valid = QJsonDocument(readAndExport()).toJson(QJsonDocument::Compact).toStdString();
    QLoggingCategory::setFilterRules("default.debug=false");
    Mutator mutator(16);
    for (int i = 0; i < 2000; ++i) {
        const QJsonDocument file = QJsonDocument::fromJson(QByteArray::fromStdString(mutator.mutate(valid)));
        const auto settings = netsetup::fromConfigurationFile(file.object());
        if (!settings)
            continue;
        const QJsonObject saved = netsetup::toConfigurationFile(*settings, {});
        const auto again = netsetup::fromConfigurationFile(saved);
        ASSERT_TRUE(again);
        ASSERT_EQ(netsetup::toConfigurationFile(*again, {}), saved);
        ASSERT_EQ(netsetup::lanRecord(*again).has_value(), netsetup::lanRecord(*settings).has_value());
    }
    QLoggingCategory::setFilterRules({});
}

TEST_F(Files, EditsSurviveALanguageSwitchAndNoPasswordIsLeftBehind)
{
    press("m_pLanguage");
    press("m_pLanguage");
    EXPECT_FALSE(QFile::exists(path("Config_language.json")));

    scanAndRead();
    type(editor(LanPage, "IP Addr"), "10.0.0.300");
    type(editor(WifiPage, "AP Password"), "secret word");
    press("m_pLanguage");
    EXPECT_EQ(button("m_pSearch").text(), "搜索设备");
    EXPECT_EQ(editor(LanPage, "IP地址").text(), "10.0.0.300");
    EXPECT_EQ(editor(WifiPage, "AP密码").text(), "secret word");
    EXPECT_EQ(editor(WifiPage, "AP密码").echoMode(), QLineEdit::Password);
    EXPECT_EQ(choice(DevicePage, "CANFD").currentText(), "支持");

    const QJsonObject file = jsonIn("Config_language.json");
    EXPECT_EQ(file["WIFISet"]["AP Information"].toString(), "5");
    EXPECT_EQ(file["DeviceBasicInfo"]["is CANFD"].toString(), "1");
    for (const char* absent : {"secret", "simulated", " PW", "DeviceType", "nInterfaceType"})
        EXPECT_FALSE(readFile("Config_language.json").contains(absent)) << absent;

    QFile::remove(path("Config_language.json"));
    QDir().mkdir(path("Config_language.json")); // cannot be written
    press("m_pLanguage");
    EXPECT_EQ(editor(WifiPage, "AP Password").text(), "secret word");
    EXPECT_EQ(readFile("Config.ini"), "[Language]\nValue=1\n");
}

TEST_F(Files, TheStoredLanguageDecidesHowTheWindowStarts)
{
    const std::tuple<QByteArray, const char*, const char*> cases[] = {
        {"", "搜索", "English"}, {"1", "Scan", "Chinese"}, {"2", "Scan", "Chinese"}};
    for (const auto& [stored, scan, offer] : cases) {
        SCOPED_TRACE(stored.toStdString());
        writeFile("Config.ini", stored.isEmpty() ? QByteArray() : "[Language]\nValue=" + stored);
        start();
        EXPECT_EQ(button("m_pSearch").text(), scan);
        EXPECT_EQ(button("m_pLanguage").text(), offer);
        EXPECT_TRUE(readFile("Config.ini").contains("Value=" + (stored.isEmpty() ? "0" : stored)));

        // The first click always changes the language.
        press("m_pLanguage");
        EXPECT_NE(button("m_pSearch").text(), scan);
    }
}

} // namespace

#include "tarvelon/device/opendevicedialog.h"

#include "common/configfile.h"
#include "common/filterfile.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/device/channelparamwidget.h"
#include "tarvelon/device/deviceinfodialog.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

using namespace testkit;

namespace {

constexpr uint8_t kInitCommand = 0x04;
constexpr uint8_t kStartCommand = 0x06;

class OpenDevice : public testing::Test
{
protected:
    ~OpenDevice() override { driver->unloadLibrary(); }

    void showDialog(const QByteArray& config = {})
    {
        if (!config.isEmpty())
            writeFile("Config.ini", config);
        dialog = std::make_unique<OpenDeviceDialog>();
        dialog->loadSettings();
        dialog->show();
    }

    QComboBox& box(const char* name) { return child<QComboBox>(*dialog, name); }
    QTabWidget& tabs() { return child<QTabWidget>(*dialog); }
    ChannelParamWidget& page(int channel) { return dynamic_cast<ChannelParamWidget&>(*tabs().widget(channel)); }

    // The messages that pressing "Open" gives; the dialog is gone exactly when there are none.
    QStringList open()
    {
        click(child<QPushButton>(*dialog, "m_pPushButtonOpen"));
        EXPECT_EQ(dialog->isVisible(), !dialogs.messages().isEmpty());
        EXPECT_EQ(driver->isDeviceOpen(), dialogs.messages().isEmpty());
        return dialogs.takeMessages();
    }

    std::shared_ptr<OvixCANFDInterface> driver = OvixCANFDInterface::getInstance();
    sim::Bus bus;
    Dialogs dialogs;
    std::unique_ptr<OpenDeviceDialog> dialog;
};

TEST_F(OpenDevice, StartsEveryChannelAndRestoresTheChoice)
{
    sim::UsbAdapter adapter(bus);
    showDialog();
    EXPECT_EQ(DataHub::instance().displayCapacity, 50000u);
    EXPECT_EQ(ConfigFile().value("SelectiveDisplay/data11"), 1);
    box("m_pComboBoxDeviceType").setCurrentIndex(1);
    for (const int channel : {0, 1}) {
        page(channel).setProtocolIndex(ovix::ProtocolFdBrs);
        child<QComboBox>(page(channel), "m_comboBoxABaudRate").setCurrentText("500K");
        child<QComboBox>(page(channel), "m_comboBoxDBaudRate").setCurrentText(channel == 0 ? "2M" : "Customize");
    }
    type(child<QLineEdit>(page(1), "m_pLineEditDVal"), "a20");
    page(1).setWorkModeIndex(ovix::ModeListenOnly);
    ASSERT_EQ(open(), QStringList{});

    EXPECT_TRUE(adapter.isStarted(0) && adapter.isStarted(1));
    EXPECT_EQ(adapter.settings(0).arbitrationTiming, 0x00070A02u);
    EXPECT_EQ(adapter.settings(0).dataTiming, 0x00010930u);
    EXPECT_EQ(adapter.settings(1).dataTiming, 0xA20u);
    EXPECT_TRUE(adapter.settings(1).bitRateSwitch && adapter.settings(1).listenOnly);

    dialog->saveSettings();
    showDialog();
    ASSERT_EQ(dialog->getChannelCount(), 2);
    EXPECT_EQ(dialog->getArbitrationTiming(1), 0x00070A02u);
    EXPECT_EQ(dialog->getDataTiming(0), 0x00010930u);
    EXPECT_EQ(page(1).getDataText(), "a20");
    EXPECT_EQ(page(1).getWorkModeIndex(), ovix::ModeListenOnly);
}

TEST_F(OpenDevice, UnifiedModeGivesEveryChannelTheFirstPage)
{
    sim::UsbAdapter adapter(bus, {.channels = 4});
    filterfile::save(path("FilterDatas0.json"), {{0, 1, "0x123", "0x0"}});
    showDialog("[OpenDevice]\nDeviceType=2\n");
    click(child<QCheckBox>(page(0), "checkBox"));
    click(child<QCheckBox>(page(0), "checkFilter"));
    page(0).setProtocolIndex(ovix::ProtocolFd);
    page(0).setArbitrationIndex(13);
    EXPECT_FALSE(tabs().isTabEnabled(3));
    ASSERT_EQ(open(), QStringList{});
    EXPECT_EQ(adapter.settings(3).arbitrationTiming, 0x00040702u);
    EXPECT_EQ(adapter.settings(3).standardFilters, (std::vector<sim::Filter>{{sim::Filter::Single, 0x123, 0}}));
    EXPECT_EQ(dialog->getProtocolIndex(3), ovix::ProtocolFd);

    dialog->saveSettings();
    showDialog();
    EXPECT_EQ(unifiedChannelState, Qt::Checked);
    EXPECT_EQ(page(3).getArbitrationIndex(), 13);
    box("m_pComboBoxDeviceType").setCurrentIndex(0);
    box("m_pComboBoxDeviceType").setCurrentIndex(2);
    EXPECT_TRUE(page(3).isEnabled());

    showDialog();
    showDialog("[OpenDevice]\nShowState=0\n");
    EXPECT_EQ(unifiedChannelState, Qt::Unchecked);
}

TEST_F(OpenDevice, AFailureLeavesNoChannelOnTheBusAndAllowsAnotherTry)
{
    showDialog("[OpenDevice]\nDeviceType=1\n");
    QFile::rename(path("libfellick.so"), path("hidden"));
    EXPECT_EQ(open(), QStringList{"Initialization of dynamic library failed."});
    QFile::rename(path("hidden"), path("libfellick.so"));
    EXPECT_EQ(open(), QStringList{"Failed to open device."});

    sim::UsbAdapter adapter(bus);
    page(1).setArbitrationText("0007OA02");
    EXPECT_EQ(open(), QStringList{"Initialization channel failed."});
    EXPECT_TRUE(adapter.commands(kInitCommand).empty());
    page(1).setArbitrationIndex(0);

    for (const auto& [command, message] :
         {std::pair{kInitCommand, "Initialization channel failed."}, {kStartCommand, "Start channel failed."}}) {
        adapter.failCommand(command, sim::Fault::Refuse, {.after = 1});
        EXPECT_EQ(open(), QStringList{message});
        EXPECT_FALSE(adapter.isStarted(0));
    }
    EXPECT_EQ(open(), QStringList{});
}

TEST_F(OpenDevice, ChangingTheInterfaceKeepsTheModelExceptForWifi)
{
    showDialog("[OpenDevice]\nDeviceType=3\n");
    for (const auto& [port, channels, isUsb] :
         {std::tuple{"NET", 8, false}, {"M.2", 8, true}, {"WIFI", 1, false}, {"PCle", 1, true}}) {
        box("m_pComboBoxDevicePort").setCurrentText(port);
        EXPECT_EQ(dialog->getChannelCount(), channels) << port;
        EXPECT_EQ(dialog->isUsbDevice(), isUsb) << port;
        EXPECT_EQ(tabs().isVisible(), isUsb) << port;
    }
}

TEST_F(OpenDevice, SettingsOutOfRangeGiveDefaults)
{
    for (const auto& [stored, capacity] : {std::pair{"-5", 50000u}, {"1000000", 1000000u}, {"1000001", 50000u}}) {
        showDialog(QByteArray("[SelectiveDisplay]\ndata3=1\n[F0]\nABTR=99\nProtocol=-1\n"
                              "[OpenDevice]\nDevicePort=9\nDeviceType=7\nChannelCount=200\nBuffSize=") +
                   stored);
        EXPECT_EQ(DataHub::instance().displayCapacity, capacity);
    }
    EXPECT_EQ(dialog->getDeviceName(), "USBFD-1CH");
    EXPECT_EQ(dialog->getArbitrationTiming(0), 0x00181302u);
    EXPECT_FALSE(ConfigFile().contains("SelectiveDisplay/data0"));
}

TEST_F(OpenDevice, ATcpServerNeedsARealPortAndDoesNotAffectTheNextAdapter)
{
    showDialog(
        "[OpenDevice]\nDevicePort=1\nChannelCount=1\n[F0]\nNetWorkModel=1\nLocalIP=127.0.0.1\nLocalPort=70000\n");
    EXPECT_EQ(open(), QStringList{"Initialization channel failed."});
    type(child<QLineEdit>(*child<QStackedWidget>(*dialog, "m_pWidgetNet").currentWidget(), "LineEdit_LocalPort"),
         "4464");
    ASSERT_EQ(open(), QStringList{});
    EXPECT_EQ(driver->networkWorkMode(), ovix::NetTcpServer);
    dialog->saveSettings();
    EXPECT_EQ(ConfigFile().value("F0/LocalPort"), "4464");

    sim::UsbAdapter adapter(bus);
    showDialog("[OpenDevice]\nDevicePort=0\n");
    ASSERT_EQ(open(), QStringList{});
    EXPECT_EQ(driver->networkWorkMode(), ovix::NetUdp);
}

TEST_F(OpenDevice, TheInformationDialogShowsWhatTheAdapterReports)
{
    sim::UsbAdapter adapter(bus,
                            {.edition = 3, .interfaceKind = 2, .identity = {"Bench", "SN1", {1, 2, 3}, {2, 0, 10}}});
    showDialog();
    ASSERT_EQ(open(), QStringList{});
    QStringList shown;
    const DeviceInfoDialog information;
    for (const QLineEdit* field : information.findChildren<QLineEdit*>())
        shown << field->text();
    EXPECT_EQ(shown, (QStringList{"Bench", "2", "1.2.3", "2.0.10", "SN1", "", "PCIe", "Is CANFD"}));
}

TEST_F(OpenDevice, CallsOfOtherThreadsFailOnceTheDeviceIsClosed)
{
    sim::UsbAdapter adapter(bus);
    showDialog();
    ASSERT_EQ(open(), QStringList{});
    std::jthread sender([this] {
        const std::array frames{Ovix_CANFD_Transmit_Data{.id = 1}};
        while (driver->transmit(0, frames) == 1) {
        }
    });
    std::jthread receiver([this](const std::stop_token& stop) {
        std::array<Ovix_CANFD_Receive_Data, 8> entries{};
        while (!stop.stop_requested())
            driver->receive(0, entries);
    });
    ASSERT_GE(adapter.waitForTransmitted(20).size(), 20u);
    driver->unloadLibrary();
    sender.join();
    EXPECT_EQ(driver->devicePath(), "");
    EXPECT_FALSE(driver->loadLibrary(5));
}

} // namespace

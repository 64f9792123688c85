// The programs in a directory that is read-only, on a disk that is full, and with settings that are rubbish.

#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/simulator/simulator.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <sched.h>
#include <sys/mount.h>

using namespace testkit;
namespace fs = std::filesystem;

namespace {

const std::pair<const char*, const char*> kCompanionWindows[] = {
    {"Grelda", "Grelmar"}, {"Hollin", "Quessa"}, {"Tembor", "Tembor"}, {"Kessin", "Kessin"}};

class FileFaults : public testing::Test
{
protected:
    static void install()
    {
        writeFile("Config.ini", kUsbConfig);
        for (const char* name : {"Tarvel", "Grelda", "Hollin", "Tembor", "Kessin", "pid.xml"})
            installProgram(name);
    }

    /// These read and write files of their own.
    static void visitToolWindows(Tarvel& tarvel)
    {
        for (const auto& [entry, window] : {std::pair{"TriggerSetting", "TriggerSettingDialog"},
                                            {"J1939 Transmit", "J1939transmit"},
                                            {"OBD-II", "OBDWidget"}}) {
            tarvel.choose(QString("Tarvelon/") + entry);
            tarvel.close(window);
            tarvel.waitUntilGone(window);
        }
    }

    static void startAndEndTheCompanions()
    {
        for (const auto& [name, window] : kCompanionWindows) {
            Program program(name);
            program.close(window);
            program.waitForCleanExit();
        }
    }

    void expectAValueInTheChart(Tarvel& tarvel)
    {
        // Without a usable port file the chart program knows no port.
        Grelda grelda(tarvel, "8880");
        const auto traffic = adapter.stream(0, {.perSecond = 100}, [](auto) { return odometerFrame(42); });
        grelda.waitForOdometer(42);
        grelda.exit();
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
};

TEST_F(FileFaults, InAReadOnlyDirectoryEverythingWorksButSavingThere)
{
    install();
    fs::create_directory("logs");
    fs::permissions(privateDirectory(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions("Config.ini", fs::perms::owner_read);
    const QStringList files = QDir().entryList();

    Tarvel tarvel;
    tarvel.openDevice();
    visitToolWindows(tarvel);
    expectAValueInTheChart(tarvel);
    tarvel.click("Channel 1/realTimeSaveSwitch");
    tarvel.chooseFile(path("refused.csv"));
    tarvel.waitForMessage("Unable to write to file!");
    tarvel.startRecording(1, path("logs/kept.csv"));
    adapter.stream(1, {.count = 100}, odometerFrame).wait();
    tarvel.waitForFrame(1, 99);
    tarvel.exit();
    startAndEndTheCompanions();

    EXPECT_EQ(tallyRecording(path("logs/kept.csv")).inSequence, 100u);
    EXPECT_EQ(QDir().entryList(), files);
    EXPECT_EQ(tarvel.takeMessages(), QStringList());
}

TEST_F(FileFaults, RubbishInEverySettingsFileLeavesTheDefaults)
{
    install();
    QRandomGenerator random(1);
    for (const char* name : {"Config.ini", "RT_Port.ini", "theme.ini", "config_Trigger.ini", "config_j1939.ini",
                             "FilterDatas0.json", "FilterDatas1.json", "Config_language.json", "pid.xml"}) {
        QByteArray rubbish(4096, 0);
        std::ranges::generate(rubbish, [&] { return char(random()); });
        writeFile(name, rubbish);
    }
    startAndEndTheCompanions();

    Tarvel tarvel;
    tarvel.choose("Tarvelon/English");
    tarvel.openDevice();
    visitToolWindows(tarvel);
    expectAValueInTheChart(tarvel);
    tarvel.exit();

    Tarvel again;
    again.waitForText("FancyTab", "Open device");
    again.exit();
}

/// The private directory is a disk of its own, which only this process and its programs see.
class FullDisk : public FileFaults
{
protected:
    void SetUp() override
    {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("disk", privateDirectory().c_str(), "tmpfs", 0, "mode=700") != 0)
            GTEST_SKIP() << "the system refuses a private mount";
        m_mounted = true;
        Sandbox::reset();
        install();
    }

    void TearDown() override
    {
        if (m_mounted)
            umount2(privateDirectory().c_str(), MNT_DETACH);
    }

    static void leaveRoomFor(qint64 bytes)
    {
        const QStorageInfo disk(path({}));
        const std::string size = "size=" + std::to_string(disk.bytesTotal() - disk.bytesFree() + bytes);
        ASSERT_EQ(mount(nullptr, privateDirectory().c_str(), nullptr, MS_REMOUNT, size.c_str()), 0);
    }

private:
    bool m_mounted = false;
};

TEST_F(FullDisk, EndsTheRecordingWithAMessageAndKeepsWhatWasWritten)
{
    Tarvel tarvel;
    tarvel.openDevice();
    for (const char* name : {"full.csv", "full.asc", "full.blf"}) {
        SCOPED_TRACE(name);
        leaveRoomFor(64 * 1024);
        tarvel.startRecording(0, path(name));
        sim::Stream traffic = adapter.stream(0, {.perSecond = 3000}, odometerFrame);
        tarvel.waitForMessage("Unable to write to file!");
        traffic.stop();
        tarvel.waitForFrame(0, traffic.sent() - 1);
        tarvel.choose("Channel 0/Clear");

        const LogTally log = tallyRecording(path(name));
        EXPECT_GT(log.inSequence, 500u);
        EXPECT_EQ(log.inSequence, log.frames);
    }
    tarvel.exit();
    EXPECT_EQ(tarvel.takeMessages(), QStringList());
}

TEST_F(FullDisk, CostsNoSettingsAndStopsNoProgram)
{
    const QByteArray triggers = "[Triggers]\nsize=1\n1\\Enabled=true\n";
    writeFile("config_Trigger.ini", triggers);
    leaveRoomFor(0);
    Tarvel tarvel;
    tarvel.openDevice();
    visitToolWindows(tarvel);
    expectAValueInTheChart(tarvel);
    tarvel.choose("Tarvelon/简体中文");
    tarvel.exit();
    startAndEndTheCompanions();
    EXPECT_EQ(readFile("Config.ini"), kUsbConfig);
    EXPECT_EQ(readFile("config_Trigger.ini"), triggers);
}

} // namespace

#include "tarvelon/shell/tests/analyser.h"
#include "testing/qtkit/freewindow.h"

#include "common/filterfile.h"
#include "tarvelon/j1939obd/transmit/composersettings.h"
#include "tarvelon/j1939obd/transmit/j1939transmit.h"
#include "tarvelon/send/panels/basesendwidget.h"
#include "tarvelon/send/trigger/triggerfiles.h"
#include "tarvelon/send/trigger/triggersettingdialog.h"
#include "testing/kit/mutator.h"

#include <random>

using namespace testkit;

namespace {

constexpr unsigned kRoundCount = 6;
constexpr unsigned kOneValueIn = 3;
const std::array<QByteArray, 12> kWrongValues{"",    "-1",         "7",          "65",
                                              "255", "2147483647", "4294967295", "-2147483648",
                                              "x",   "a,b",        "@Invalid()", QByteArray(3000, '9')};

QByteArray withWrongValues(const QByteArray& ini, std::mt19937& random)
{
    QByteArrayList lines = ini.split('\n');
    for (QByteArray& line : lines) {
        // With another kind of device nothing would open, and most of the file would go unread.
        if (line.contains('=') && !line.startsWith("Device") && random() % kOneValueIn == 0)
            line = line.left(line.indexOf('=') + 1) + kWrongValues[random() % kWrongValues.size()];
    }
    return lines.join('\n');
}

class DamagedSettings : public Analyser
{
protected:
    /// Every file as the program itself writes it.
    void SetUp() override
    {
        const TriggerGroup group{{.nFlage = TriggerSettingData::Identifier, .Value = 0x123},
                                 {.nFlage = TriggerSettingData::DataBytes, .listData = {{0, 0, 1}}},
                                 {.nFlage = TriggerSettingData::Action, .nAction = TriggerSettingData::SendData}};
        triggerfiles::writeIni(path("config_Trigger.ini"),
                               {{true, group, {{.id = 0x321, .sendTimes = 1}}, "If", "Then", "Channel 0"}});
        ComposerSettings{.rows = std::vector<J1939SendRow>(2)}.save();
        start();
        work();
        ASSERT_TRUE(filterfile::save(filterfile::channelPath(1), {{0, 0, "100", "200"}, {1, 2, "18FF0000", "FF"}}));
    }

    template <typename Window>
    void visit(Command command)
    {
        choose(command);
        const QPointer opened = testkit::freeWindow<Window>();
        ASSERT_TRUE(opened && opened->close());
        ASSERT_TRUE(waitFor([&] { return !opened; }));
    }

    /// Uses everything that is read from a file.
    void work()
    {
        ASSERT_NO_FATAL_FAILURE(openDevice());
        adapter->inject(0, sim::Frame::classic(0x123, {1}));
        ASSERT_TRUE(waitFor([this] { return channel(0).frameCounts().second == 1; }));
        for (const char* button : {"m_pPushButtonSend", "m_pPushButtonStop"})
            click(child<QPushButton>(child<BaseSendWidget>(channel(0)), button));
        ASSERT_TRUE(waitFor([this] { return !channel(0).isSending(); }));
        visit<TriggerSettingDialog>(Command::Trigger);
        visit<J1939transmit>(Command::J1939Transmit);
        ASSERT_TRUE(endProgram());
    }
};

TEST_F(DamagedSettings, LeaveAnAnalyserThatOpensReceivesAndCloses)
{
    QMap<QString, QByteArray> sound;
    for (const char* name : {"Config.ini", "config_Trigger.ini", "config_j1939.ini"})
        sound[name] = readFile(name);
    const std::string filters = readFile("FilterDatas1.json").toStdString();

    for (unsigned seed = 0; seed < kRoundCount; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        for (const QString& name : sound.keys())
            writeFile(name, withWrongValues(sound[name], random));
        writeFile("FilterDatas1.json", QByteArray::fromStdString(Mutator(seed).mutate(filters)));
        restart();
        ASSERT_NO_FATAL_FAILURE(work());
    }
}

} // namespace

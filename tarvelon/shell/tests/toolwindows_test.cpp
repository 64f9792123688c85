#include "tarvelon/shell/tests/analyser.h"
#include "testing/qtkit/freewindow.h"

#include "tarvelon/send/trigger/triggersettingdialog.h"

#include <QScreen>

using namespace testkit;

namespace {

using AdvancedMenu = Analyser;

TEST_F(AdvancedMenu, TheTriggerDialogIsOneWindowAndHoldsTheDeviceOpen)
{
    start();
    openDevice();
    choose(Command::Trigger);
    choose(Command::Trigger);
    choose(Command::Device);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.takeMessages().count("Trigger Setting Windows not Close"), 2);

    const QPointer dialog = testkit::freeWindow<TriggerSettingDialog>();
    dialog->close();
    ASSERT_TRUE(waitFor([&] { return !dialog; }));
    EXPECT_TRUE(endProgram());
}

TEST_F(AdvancedMenu, TriggersLeaveAChannelThatNoRowNamesAnyMore)
{
    start();
    openDevice();
    choose(Command::Trigger);
    g_bTriggerStarted = true;
    const auto answerOn = [](const QString& channelText) {
        const TriggerGroup group{
            {.nFlage = TriggerSettingData::Identifier, .nOperation = TriggerSettingData::Plain, .Value = 0x123},
            {.nFlage = TriggerSettingData::Action, .nAction = TriggerSettingData::SendData}};
        const std::vector answer{TaskData{.id = 0x321, .sendTimes = 1}};
        Q_EMIT testkit::freeWindow<TriggerSettingDialog>()->sendCondition({group}, {{4, answer}}, {channelText}, {4},
                                                                          true);
    };

    for (const int index : {1, 0}) {
        answerOn(QString("Channel %1").arg(index));
        adapter->clearHistory();
        bus.send(sim::Frame::classic(0x123));
        ASSERT_EQ(adapter->waitForTransmitted(1).at(0).channel, index);
        // Channel 0 must be past the first question and its answer before it gets the trigger.
        ASSERT_TRUE(waitFor([this] { return channel(0).frameCounts().second >= 2; }));
    }
    // Channel 1 has then seen both questions and channel 0's answer.
    ASSERT_TRUE(waitFor([this] { return channel(1).frameCounts().second == 3; }));
    EXPECT_EQ(channel(1).frameCounts().first, 1u);
    testkit::freeWindow<TriggerSettingDialog>()->close();
}

/// The top-level windows that the action opened, each once it is shown.
QWidgetList opened(const std::function<void()>& action)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    action();
    QWidgetList added;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->isVisible() && !candidate->isModal() && !before.contains(candidate))
            added << candidate;
    }
    return added;
}

TEST_F(AdvancedMenu, EveryToolWindowOpensWhollyOnTheScreen)
{
    start();
    openDevice();
    const QRect screen = window->screen()->availableGeometry();
    const auto expectOnScreen = [&](const char* what, const std::function<void()>& action) {
        const QWidgetList windows = opened(action);
        ASSERT_EQ(windows.size(), 1) << what;
        const QWidget& shown = *windows[0];
        const QRect frame = shown.frameGeometry();
        EXPECT_TRUE(screen.contains(frame.topLeft())) << what;
        // The screen of the test is small: some windows cannot be made small enough for it.
        const QSize least = shown.minimumSizeHint().expandedTo(shown.minimumSize()) + frame.size() - shown.size();
        if (least.boundedTo(screen.size()) == least) {
            EXPECT_TRUE(screen.contains(frame)) << what;
        }
        windows[0]->close();
    };
    for (const Command command : {Command::J1939Analysis, Command::J1939Transmit, Command::Obd, Command::Trigger,
                                  Command::DbcPlayback, Command::Graph, Command::Merge})
        expectOnScreen(qPrintable(action(command).text()), [&] { choose(command); });
    for (const char* name : {"DBCShow", "DBCSend", "Charge", "SignleCatch", "MultipleCatch"})
        expectOnScreen(name, [&] { testkit::child<QAction>(channel(0), name).trigger(); });
}

} // namespace

#pragma once

#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/device/opendevicedialog.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

/// The whole analyser in this process, with a two-channel USB adapter plugged in.
class Analyser : public testing::Test
{
protected:
    /// Starts it in English, set to that adapter; `moreConfig` goes into Config.ini too.
    void start(const QByteArray& moreConfig = {})
    {
        testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=1\n" + moreConfig);
        restart();
    }

    /// Starts it with the settings as they are.
    void restart()
    {
        window.reset();
        window = std::make_unique<Tarvelon>();
        window->show();
    }

    QAction& action(Command command) const { return *testkit::child<MainMenus>(*window).action(command); }

    void choose(Command command) const
    {
        ASSERT_TRUE(action(command).isEnabled());
        action(command).trigger();
    }

    void openDevice()
    {
        ASSERT_TRUE(action(Command::Device).isEnabled());
        testkit::openDevice(*window, dialogs);
        ASSERT_TRUE(isDeviceOpen()) << dialogs.messages().join('\n').toStdString();
    }

    /// Closes the device as the user does, and waits until the window shows it closed.
    void closeDevice() const
    {
        choose(Command::Device);
        ASSERT_TRUE(testkit::waitFor([this] { return !isDeviceOpen(); }));
    }

    /// Closes the main window as the user does; with a device open it goes once the adapter is closed.
    [[nodiscard]] bool endProgram() const
    {
        window->close();
        return testkit::waitFor([this] { return !window->isVisible(); });
    }

    /// Open, or still closing: a close ends by offering the device tab again.
    bool isDeviceOpen() const { return action(Command::BusStatus).isEnabled() || !action(Command::Device).isEnabled(); }
    QString label(const char* name) const { return testkit::child<QLabel>(*window, name).text(); }
    QList<QMdiSubWindow*> subWindows() const { return testkit::child<QMdiArea>(*window).subWindowList(); }
    ChannelWidget& channel(int index) const { return testkit::child<ChannelWidget>(*subWindows().at(index)); }

    sim::Bus bus;
    std::optional<sim::UsbAdapter> adapter{std::in_place, bus};
    testkit::Dialogs dialogs;
    std::unique_ptr<Tarvelon> window;
};

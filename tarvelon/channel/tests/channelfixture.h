#pragma once

#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/channel/table/canfddatastablewidget.h"
#include "tarvelon/channel/table/columns.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>

/// Leaves the process-wide hubs as a new program has them.
class HubTest : public testing::Test
{
protected:
    ~HubTest() override
    {
        hub.nameMap.set({});
        hub.identifierFilter.set({});
        hub.displayCapacity = DataHub::kDefaultDisplayCapacity;
        hub.mergeFeed.open = hub.j1939ViewReceiveOpen = ChannelFeedHub::instance().composerOpen = false;
        hub.mergeFeed.frames.clear();
        hub.j1939ReceiveFeed.clear();
        for (std::size_t index = 0; index < ChannelFeedHub::kChannelCount; ++index)
            ChannelFeedHub::instance().queue(index)->clear();
    }

    DataHub& hub = DataHub::instance();
};

/// The window of channel 1 of a simulated USB adapter, behind the real driver.
class ChannelWindowTest : public HubTest
{
protected:
    static constexpr int kChannel = 1;

    void SetUp() override
    {
        constexpr int kTwoChannelUsbType = 2;
        ASSERT_TRUE(driver->loadLibrary(kTwoChannelUsbType) && driver->openDevice(kTwoChannelUsbType, 0));
        for (int i = 0; i < adapter.channelCount(); ++i)
            ASSERT_TRUE(driver->initChannel(i, {.protocol = ovix::ProtocolFdBrs}) && driver->startChannel(i));
        column::Choice all;
        all.fill(true);
        column::saveChoice(all);
        openWindow();
    }

    void TearDown() override
    {
        window.reset();
        driver->closeDevice();
        driver->unloadLibrary();
    }

    void openWindow()
    {
        window.reset();
        window = std::make_unique<ChannelWidget>(kChannel << 8);
        window->resize(1100, 700);
        window->show();
        QCoreApplication::processEvents();
    }

    /// Returns when the window has taken the frames, drawn them and come to rest.
    void receive(const std::vector<sim::Frame>& frames)
    {
        const quint32 expected = window->frameCounts().second + frames.size();
        adapter.inject(kChannel, frames);
        ASSERT_TRUE(testkit::waitFor([&] { return window->frameCounts().second == expected; }));
        ASSERT_TRUE(testkit::waitFor([&] { return !pipeline().state.receiving; }));
        QCoreApplication::processEvents();
        testkit::child<UpdatePacer>(*window).flush();
    }

    ChannelPipeline& pipeline() { return testkit::child<ChannelPipeline>(*window); }
    CANFDDatasTableWidget& table() { return testkit::child<CANFDDatasTableWidget>(*window, "m_pTableWidgetDatas"); }
    QScrollBar& scrollBar() { return testkit::child<QScrollBar>(*window, "m_pVerticalScrollBar"); }
    SwitchButton& pauseSwitch() { return testkit::child<SwitchButton>(*window, "pauseSwitch"); }
    QString cell(int row, int column) { return table().item(row, column)->text(); }
    /// Triggers the tool bar's entry with that English text.
    void choose(const QString& text) { testkit::child<QAction>(*window, text).trigger(); }

    template <typename Window>
    static Window* topLevel()
    {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(candidate))
                return found;
        }
        return nullptr;
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
    const std::shared_ptr<OvixCANFDInterface> driver = OvixCANFDInterface::getInstance();
    testkit::Dialogs dialogs;
    std::unique_ptr<ChannelWidget> window;
};

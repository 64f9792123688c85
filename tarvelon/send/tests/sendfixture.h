#pragma once

#include "common/hextext.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/send/sendtabs.h"
#include "testing/qtkit/dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>

using namespace std::chrono_literals;

/// A channel that notes what it is asked to do.
class FakeChannel final : public SendChannel
{
public:
    struct Sent {
        Ovix_CANFD_Transmit_Data record;
        std::chrono::steady_clock::time_point time;
    };

    std::uint8_t channelIndex() const override { return 3; }
    ToolFeeds& toolFeeds() override { return feeds; }
    void countSent(FrameSpan frames) override { counted += int(frames.size()); }
    void showSent(FrameSpan frames) override { shown.push(frames); }
    void recordSent(FrameSpan frames) override { recorded.push(frames); }
    bool showsSentFrames() const override { return showSentFrames; }
    void replay(const Ovix_CANFD_Data& frame) override { replayed.push(frame); }
    void setPlaybackRunning(bool running) override { playbackRunning = running; }

    bool transmit(std::span<const Ovix_CANFD_Transmit_Data> records) override
    {
        if (callsUntilRefusal-- == 0)
            return false;
        callSizes.push(int(records.size()));
        for (const Ovix_CANFD_Transmit_Data& record : records)
            sent.push({record, std::chrono::steady_clock::now()});
        return true;
    }

    /// "identifier word:data" for each transmitted frame.
    QStringList sentTexts() const
    {
        QStringList texts;
        for (const auto& [record, time] : sent.snapshot())
            texts.append(text::hex(record.id) + ':' + text::hexBytes({record.data, record.length}));
        return texts;
    }

    ToolFeeds feeds;
    LockedQueue<Sent> sent;
    LockedQueue<int> callSizes;
    FrameQueue shown, recorded, replayed;
    std::atomic<int> counted = 0;
    std::atomic<qint64> callsUntilRefusal = -1;
    std::atomic<bool> showSentFrames = true, playbackRunning = false;
};

/// The four send tabs of a CAN FD channel of a USB adapter.
class SendTest : public testing::Test
{
protected:
    static constexpr quint32 kAnHour = 3'600'000;

    SendTest()
    {
        sendTabs.setProtocolIndex(ovix::ProtocolFdBrs, 0);
        tabs.resize(1200, 300);
        tabs.show();
        hub.mergeFeed.open = true;
        QObject::connect(&control, &SendControl::endSend, &control, [this](int result) { results.push_back(result); });
    }

    ~SendTest() override
    {
        control.shutDown();
        hub.mergeFeed.open = hub.j1939ViewSendOpen = g_bTriggerStarted = false;
        hub.mergeFeed.frames.clear();
        hub.j1939SendFeed.clear();
        hub.nameMap.set({});
        g_nPlaybackStart = 0;
    }

    /// Waits for the end of the running send.
    int result()
    {
        if (!testkit::waitFor([this] { return !results.empty(); }))
            return -1;
        EXPECT_EQ(results.size(), 1u);
        return std::exchange(results, {}).front();
    }

    [[nodiscard]] bool waitForSent(int count)
    {
        return testkit::waitFor([&] { return channel.counted >= count; });
    }

    // The controls of the current tab.
    template <typename Widget>
    Widget& find(const QString& name)
    {
        return testkit::child<Widget>(*tabs.currentWidget(), name);
    }
    QComboBox& box(const QString& name) { return find<QComboBox>(name); }
    QLineEdit& edit(const QString& name) { return find<QLineEdit>(name); }
    void press(const QString& name) { testkit::click(find<QPushButton>(name)); }

    DataHub& hub = DataHub::instance();
    testkit::Dialogs dialogs;
    FakeChannel channel;
    QTabWidget tabs;
    SendTabs sendTabs{channel, tabs};
    SendControl& control = sendTabs.control();
    std::vector<int> results;
};

/// A log whose frames have the identifiers 1, 2, 3... and lie that many milliseconds after noon.
inline QByteArray csvLog(const std::vector<int>& times)
{
    QString log = "Dir,Time,Name,ID,CAN type,Format,Type,Len,Data\n";
    for (std::size_t i = 0; i < times.size(); ++i)
        log += QString("0,%1,,0x%2,0,0,0,1,AA \n")
                   .arg(QTime(12, 0).addMSecs(times[i]).toString("hh:mm:ss:zzz"), text::hex(i + 1, 8));
    return log.toUtf8();
}

inline QByteArray ascLog(const std::vector<int>& times)
{
    QString log = "date Mon Jan 05 9:0:0 AM 2026\t\nbase hex timestamps absolute\t\n//version 11.0.0\t\n";
    for (std::size_t i = 0; i < times.size(); ++i)
        log += QString("%1\t1\t%2\tRx\td\t1\tAA\n").arg(times[i] / 1000.0, 0, 'f', 6).arg(text::hex(i + 1));
    return log.toUtf8();
}

/// The frames of ascLog() with times that count from the line before, as other writers may give them. Half of each
/// gap lies on a status line before the frame, and the first frame follows the start of the measurement by 250 ms.
inline QByteArray relativeAscLog(const std::vector<int>& times)
{
    QString log =
        "date Mon Jan 05 9:0:0 AM 2026\nbase hex  timestamps relative\ninternal events logged\n"
        "// version 9.0.0\nBegin Triggerblock Mon Jan 05 09:00:00.000 am 2026\n   0.250000 Start of measurement\n";
    for (std::size_t i = 0; i < times.size(); ++i) {
        const int gap = i == 0 ? 0 : times[i] - times[i - 1];
        log += QString("   %1 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%\n").arg(gap / 2 / 1000.0, 0, 'f', 6);
        log += QString("   %1 1  %2             Rx   d 1 AA\n")
                   .arg((gap - gap / 2) / 1000.0, 0, 'f', 6)
                   .arg(text::hex(i + 1));
    }
    return (log + "End TriggerBlock\n").toUtf8();
}

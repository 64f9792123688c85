#include "tarvelon/channel/pipeline/receivethreads.h"
#include "tarvelon/channel/table/rowformatter.h"
#include "tarvelon/channel/tests/channelfixture.h"

#include <QDateTime>

namespace {

using Ids = std::vector<std::uint32_t>;
using Records = std::vector<Ovix_CANFD_Receive_Data>;

Ovix_CANFD_Receive_Data record(std::uint32_t id)
{
    return {.id = id, .length = 8};
}

/// With the identifier that an earlier frame left in the receive buffer.
Ovix_CANFD_Receive_Data status(std::uint32_t staleId)
{
    return {.id = staleId, .length = 8, .error = 1};
}

Ids idsOf(const std::vector<Ovix_CANFD_Data>& frames)
{
    Ids ids;
    std::ranges::transform(frames, std::back_inserter(ids), &Ovix_CANFD_Data::id);
    return ids;
}

Ids idsOf(const std::vector<ClassifiedEntry>& entries)
{
    Ids ids;
    for (const ClassifiedEntry& entry : entries)
        ids.push_back(entry.lastFrame.id());
    return ids;
}

class Pipeline : public HubTest
{
protected:
    /// Every feed of the hub and the pipeline open, behind a filter that passes 0x100 to 0x7FF.
    void openEveryFeedBehindAFilter()
    {
        hub.identifierFilter.set({IdentifierFilter::PassListed, {{0x100, 0x7FF}}});
        hub.mergeFeed.open = hub.j1939ViewReceiveOpen = ChannelFeedHub::instance().composerOpen = true;
        ToolFeeds& tools = pipeline.toolFeeds;
        pipeline.saveFeed.open = tools.dbcView.open = tools.chargingFeed.open = tools.dbcTransmitOpen = true;
        pipeline.state.busLoadCounting = pipeline.state.chartFeedOn = true;
    }

    ChannelPipeline pipeline{3};
};

/// Channel 1 of a simulated two-channel USB adapter behind the real driver, with no window taking its frames.
class ReceiveThread : public HubTest
{
protected:
    static constexpr int kTwoChannelUsbType = 2;

    void SetUp() override
    {
        ASSERT_TRUE(driver->loadLibrary(kTwoChannelUsbType) && driver->openDevice(kTwoChannelUsbType, 0));
        for (const int channel : {0, 1})
            ASSERT_TRUE(driver->initChannel(channel, {}) && driver->startChannel(channel));
    }

    void TearDown() override
    {
        driver->closeDevice();
        driver->unloadLibrary();
    }

    /// Returns once the driver holds `count` frames of channel 1: a frame of channel 0 behind them comes through the
    /// same pipe.
    void queueInTheDriver(std::uint32_t count)
    {
        std::vector<sim::Frame> frames;
        for (std::uint32_t id = 0; id < count; ++id)
            frames.push_back(sim::Frame::classic(id % 0x800, {1, 2, 3}));
        adapter.inject(1, frames);
        adapter.inject(0, sim::Frame::classic(0x7FF, {}));
        std::vector<Ovix_CANFD_Receive_Data> marker(1);
        ASSERT_TRUE(testkit::waitFor([&] { return driver->receive(0, marker) == 1; }));
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
    const std::shared_ptr<OvixCANFDInterface> driver = OvixCANFDInterface::getInstance();
};

} // namespace

TEST_F(Pipeline, FilteredFramesAreOnlyCountedAndErrorFramesReachNoToolWindow)
{
    openEveryFeedBehindAFilter();
    ToolFeeds& tools = pipeline.toolFeeds;
    for (const std::uint32_t id : {0x0, 0x50, 0x100, 0x7E8}) {
        pipeline.tracedFrames.addIdentifier(id);
        pipeline.signalFeed.addIdentifier(id);
    }
    int obdResponses = 0;
    QObject::connect(&pipeline, &ChannelPipeline::obdResponse, [&] { ++obdResponses; });

    pipeline.receive(Records{record(0x100), record(0x50), status(0x7E8), record(0x7E8)});

    EXPECT_EQ(pipeline.state.receivedFrames, 4u);
    EXPECT_EQ(pipeline.state.busBits, 4 * 121u);
    EXPECT_EQ(pipeline.errorFrames.size(), 1);
    EXPECT_EQ(obdResponses, 1);
    const auto shown = pipeline.display.scrollFrames();
    ASSERT_EQ(idsOf(shown), (Ids{0x100, 0, 0x7E8}));
    EXPECT_EQ(shown.back().index, 3u);
    EXPECT_EQ(shown.back().channel, 3);
    EXPECT_EQ(pipeline.saveFeed.frames.takeAll(), shown);
    EXPECT_EQ(hub.mergeFeed.frames.takeAll(), shown);
    for (FrameQueue* feed : std::initializer_list<FrameQueue*>{
             &tools.dbcView.frames, &tools.chargingFeed.frames, &tools.dbcTransmit, &hub.j1939ReceiveFeed,
             ChannelFeedHub::instance().queue(3), &pipeline.chartFeed})
        EXPECT_EQ(idsOf(feed->takeAll()), (Ids{0x100, 0x7E8}));
    EXPECT_EQ(idsOf(pipeline.tracedFrames.takeAll()), (Ids{0x100, 0x7E8}));
    EXPECT_EQ(idsOf(pipeline.signalFeed.takeAll()), (Ids{0x100, 0x7E8}));
}

TEST_F(Pipeline, ClosedFeedsStayEmpty)
{
    pipeline.receive(Records{record(1)});
    ToolFeeds& tools = pipeline.toolFeeds;
    for (FrameQueue* feed : std::initializer_list<FrameQueue*>{
             &tools.dbcView.frames, &tools.chargingFeed.frames, &tools.dbcTransmit, &hub.j1939ReceiveFeed,
             &hub.mergeFeed.frames, ChannelFeedHub::instance().queue(3), &pipeline.chartFeed,
             &pipeline.saveFeed.frames})
        EXPECT_EQ(feed->size(), 0);
    EXPECT_EQ(pipeline.state.busBits, 0u);
}

TEST_F(Pipeline, ClassifiedModeFeedsSignalsAndTracesButNotTheChart)
{
    pipeline.display.setMode(DisplayMode::Classified);
    pipeline.display.setShowsSentFrames(false);
    pipeline.state.chartFeedOn = true;
    pipeline.signalFeed.addIdentifier(5);
    pipeline.tracedFrames.addIdentifier(5);
    pipeline.receive(Records{record(5), status(5)});
    pipeline.show(std::vector<Ovix_CANFD_Data>{{.idWord = 5, .flags = ovix::SentFlag}});

    EXPECT_EQ(pipeline.display.classifiedEntries().size(), 1u);
    EXPECT_EQ(pipeline.signalFeed.takeAll().size(), 1u);
    EXPECT_EQ(pipeline.tracedFrames.takeAll().size(), 1u);
    EXPECT_EQ(pipeline.chartFeed.size(), 0);
    EXPECT_EQ(pipeline.errorFrames.size(), 1);
}

// Both recordings go on: the channel's own and the merge window's.
TEST_F(Pipeline, APausedDisplayStillRecordsWhatPassesTheFilter)
{
    openEveryFeedBehindAFilter();
    ToolFeeds& tools = pipeline.toolFeeds;
    pipeline.tracedFrames.addIdentifier(0x100);
    pipeline.signalFeed.addIdentifier(0x100);
    pipeline.state.displayPaused = pipeline.state.batchStop = true;

    pipeline.receive(Records{record(0x100), record(0x50), status(0x7E8), record(0x7E8)});

    const std::vector<Ovix_CANFD_Data> recorded = pipeline.saveFeed.frames.takeAll();
    ASSERT_EQ(idsOf(recorded), (Ids{0x100, 0, 0x7E8}));
    EXPECT_EQ(hub.mergeFeed.frames.takeAll(), recorded);
    for (const Ovix_CANFD_Data& frame : recorded) {
        EXPECT_EQ(frame.channel, 3);
        EXPECT_GT(frame.receiveTime.seconds, 0);
    }
    EXPECT_FALSE(pipeline.state.receiving);
    EXPECT_EQ(pipeline.state.receivedFrames, 0u);
    EXPECT_EQ(pipeline.state.busBits, 0u);
    EXPECT_EQ(pipeline.errorFrames.size(), 0);
    EXPECT_EQ(pipeline.display.page(0, 0).total, 0);
    for (FrameQueue* feed : std::initializer_list<FrameQueue*>{
             &tools.dbcView.frames, &tools.chargingFeed.frames, &tools.dbcTransmit, &hub.j1939ReceiveFeed,
             &hub.mergeFeed.frames, ChannelFeedHub::instance().queue(3), &pipeline.chartFeed})
        EXPECT_EQ(feed->size(), 0);
    EXPECT_EQ(pipeline.tracedFrames.takeAll().size(), 0u);
    EXPECT_EQ(pipeline.signalFeed.takeAll().size(), 0u);
}

TEST_F(Pipeline, APausingTriggerCutsTheBatchBehindItsFrame)
{
    struct PauseAtTwo : FrameTrigger {
        bool isArmed() const override { return true; }
        bool react(const Ovix_CANFD_Data& frame) override { return seen.emplace_back(frame.id()) == 2; }
        Ids seen;
    } trigger;
    pipeline.setTrigger(&trigger);
    pipeline.saveFeed.open = hub.mergeFeed.open = true;
    pipeline.show(std::vector<Ovix_CANFD_Data>{{.idWord = 2, .flags = ovix::SentFlag}});
    pipeline.receive(Records{record(1), status(2), record(2), record(3)});

    EXPECT_EQ(trigger.seen, (Ids{1, 2}));
    EXPECT_EQ(pipeline.state.receivedFrames, 3u);
    EXPECT_EQ(idsOf(pipeline.display.scrollFrames()), (Ids{2, 1, 0, 2}));
    EXPECT_EQ(idsOf(pipeline.saveFeed.frames.takeAll()), (Ids{1, 0, 2, 3})) << "the recording goes on";
    EXPECT_EQ(idsOf(hub.mergeFeed.frames.takeAll()), (Ids{1, 0, 2, 3})) << "and the merge window's, each frame once";
}

// The user stops a recording once the window shows the frames as received; a stop from another thread the moment
// the count moves must find them all in the recording's feed, with or without a trigger to take them one by one.
TEST_F(Pipeline, AFrameCountedAsReceivedHasReachedTheRecording)
{
    struct Armed : FrameTrigger {
        bool isArmed() const override { return true; }
        bool react(const Ovix_CANFD_Data&) override { return false; }
    } trigger;
    const Records batch(256, record(0x100));
    for (const bool oneByOne : {false, true}) {
        pipeline.setTrigger(oneByOne ? &trigger : nullptr);
        for (std::uint32_t round = 0; round < 40; ++round) {
            pipeline.clear();
            pipeline.saveFeed.open = true;
            std::atomic<std::size_t> taken = 0;
            std::jthread receiver([&] {
                while (pipeline.saveFeed.open) {
                    pipeline.receive(batch);
                    taken += batch.size();
                }
            });
            // Stops inside a batch when the frames come one by one, after some batches when they come whole.
            const std::uint32_t target = 1 + round % 4 * (oneByOne ? 100 : 256);
            std::uint32_t counted = 0;
            // The frames of a batch are counted before the receiver takes the next: once it has taken the target,
            // a count still short of it has stopped.
            for (std::size_t before = 0; (counted = pipeline.state.receivedFrames) < target && before < target;)
                before = taken;
            const std::size_t recorded = pipeline.saveFeed.close().size();
            receiver.join();
            const std::string where = "round " + std::to_string(round) + (oneByOne ? ", one by one" : "");
            ASSERT_GE(counted, target) << where << ": the count stood still";
            ASSERT_GE(recorded, counted) << where;
        }
    }
    pipeline.setTrigger(nullptr);
}

TEST_F(Pipeline, MergingKeepsSentAndErrorFramesFromTheToolWindows)
{
    pipeline.mergedChannels.set({0, 2});
    pipeline.saveFeed.open = pipeline.toolFeeds.dbcView.open = pipeline.toolFeeds.chargingFeed.open = true;
    hub.mergeFeed.frames.push(std::vector<Ovix_CANFD_Data>{{.idWord = 1},
                                                           {.idWord = 2, .channel = 1},
                                                           {.idWord = 3, .channel = 2, .flags = ovix::SentFlag},
                                                           {.errorMarker = 1}});
    EXPECT_TRUE(pipeline.receiveMerged());
    EXPECT_EQ(idsOf(pipeline.display.scrollFrames()), (Ids{1, 3, 0}));
    EXPECT_EQ(pipeline.saveFeed.frames.size(), 3);
    EXPECT_EQ(idsOf(pipeline.toolFeeds.dbcView.frames.takeAll()), Ids{1});
    EXPECT_EQ(idsOf(pipeline.toolFeeds.chargingFeed.frames.takeAll()), Ids{1});
}

TEST(DisplayBuffer, DropsTheOldestEntriesDownToItsCapacity)
{
    DisplayBuffer buffer;
    const auto insert = [&](const Ids& ids, std::size_t capacity) {
        for (const std::uint32_t id : ids)
            buffer.insert(std::vector<Ovix_CANFD_Data>{{.idWord = id}}, capacity);
    };
    insert({1, 2, 3, 4}, 3);
    EXPECT_EQ(idsOf(buffer.scrollFrames()), (Ids{2, 3, 4}));
    insert({5}, 2);
    EXPECT_EQ(idsOf(buffer.scrollFrames()), (Ids{4, 5}));

    buffer.setMode(DisplayMode::Classified);
    insert({1, 2, 3, 3, 1}, 3);
    EXPECT_EQ(idsOf(buffer.classifiedEntries()), (Ids{1, 2, 3})) << "a known key evicts nothing";
    insert({4, 1}, 3);
    ASSERT_EQ(idsOf(buffer.classifiedEntries()), (Ids{3, 4, 1}));
    EXPECT_EQ(buffer.classifiedEntries().front().count, 2u);
    EXPECT_EQ(buffer.classifiedEntries().back().count, 1u);

    buffer.insert(std::vector<Ovix_CANFD_Data>{{.idWord = 1, .flags = ovix::SentFlag}}, 4);
    EXPECT_EQ(idsOf(buffer.classifiedEntries()), (Ids{3, 4, 1, 1})) << "each direction has its row";
}

TEST(RowFormatter, TimesOfReplayedFrames)
{
    const auto noon = QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0, 50)).toMSecsSinceEpoch();
    const auto noonOfALog = QDateTime(QDate(1900, 1, 1), QTime(12, 0, 0, 50)).toMSecsSinceEpoch();
    const struct {
        ReceiveTime receiveTime;
        std::uint64_t stamp;
        QString timeOfDay, deviceTime;
    } cases[] = {
        {ReceiveTime::fromEpochMilliseconds(noon), 77, "12:00:00.050", "77"},
        {ReceiveTime::fromEpochMilliseconds(noon), 0, "12:00:00.050", ""},
        {{ReceiveTime::kStampIsTime}, static_cast<std::uint64_t>(noon), "12:00:00.050", ""},
        {{ReceiveTime::kStampIsTime}, static_cast<std::uint64_t>(noonOfALog), "12:00:00.050", ""},
        {{ReceiveTime::kNoTime}, 77, "0000000", "77"},
    };
    for (const auto& [receiveTime, stamp, timeOfDay, deviceTime] : cases) {
        const Ovix_CANFD_Data frame{.timeStamp = stamp, .receiveTime = receiveTime};
        for (const int mode : {TimeOfDay, DeviceTimeStamp}) {
            const RowFormatter formatter{.timeMode = mode};
            const QString expected = mode == TimeOfDay ? timeOfDay : deviceTime;
            EXPECT_EQ(formatter.fillScrollRow(frame, 0).texts[column::Time], expected);
            EXPECT_EQ(formatter.fillClassifiedRow({frame}, 0).texts[column::Time], expected);
        }
    }
}

// The thread may be told to stop while it pauses for want of frames, with some reaching the driver meanwhile: they
// were received, and the recording, which finishes after the thread, must have them.
TEST_F(ReceiveThread, TakesWhatTheDriverHoldsWhenItIsStopped)
{
    constexpr std::uint32_t kFrames = 1000; // more than one poll takes
    queueInTheDriver(kFrames);
    ChannelPipeline pipeline{1};
    pipeline.saveFeed.open = true;
    std::stop_source stop;
    stop.request_stop();
    receiveThread(stop.get_token(), pipeline);

    EXPECT_EQ(pipeline.state.receivedFrames, kFrames);
    const std::vector<Ovix_CANFD_Data> recorded = pipeline.saveFeed.frames.takeAll();
    ASSERT_EQ(recorded.size(), kFrames);
    EXPECT_EQ(recorded.back().id(), (kFrames - 1) % 0x800);
    EXPECT_FALSE(pipeline.state.receiving);
    std::vector<Ovix_CANFD_Receive_Data> rest(1);
    EXPECT_EQ(driver->receive(1, rest), 0u);
}

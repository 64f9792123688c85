#include "tarvelon/channel/pipeline/receivethreads.h"

#include "common/sleep.h"
#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/device/ovixcanfdinterface.h"

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kBatchSize = 256;
constexpr auto kIdlePause = 10ms;
constexpr auto kPlaybackPause = 200ms;
constexpr auto kMergeInterval = 100ms;
// As many frames as the driver holds for a channel: a bus that keeps the queue full must not hold up the end.
constexpr std::size_t kMostDrained = 1'000'000;

} // namespace

void receiveThread(std::stop_token stop, ChannelPipeline& pipeline)
{
    const auto driver = OvixCANFDInterface::getInstance();
    std::vector<Ovix_CANFD_Receive_Data> records(kBatchSize);
    while (!stop.stop_requested()) {
        const bool replaying = pipeline.state.playbackRunning;
        if (const std::size_t count = replaying ? 0 : driver->receive(pipeline.channel(), records)) {
            pipeline.receive(std::span(records).first(count));
        } else {
            sleepFor(stop, replaying ? kPlaybackPause : kIdlePause);
            pipeline.state.receiving = false;
        }
    }
    // Frames that reached the driver during the last pause were received all the same, and a recording that finishes
    // after this thread must hold them. A replay leaves the bus's frames to the driver.
    for (std::size_t drained = 0; drained < kMostDrained && !pipeline.state.playbackRunning;) {
        const std::size_t count = driver->receive(pipeline.channel(), records);
        if (count == 0)
            break;
        pipeline.receive(std::span(records).first(count));
        drained += count;
    }
    pipeline.state.receiving = false;
}

void mergedChannelThread(std::stop_token stop, ChannelPipeline& pipeline)
{
    while (sleepFor(stop, kMergeInterval))
        pipeline.state.receiving = pipeline.receiveMerged();
    pipeline.state.receiving = false;
}

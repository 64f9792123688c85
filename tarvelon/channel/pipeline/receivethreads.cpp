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
    pipeline.state.receiving = false;
}

void mergedChannelThread(std::stop_token stop, ChannelPipeline& pipeline)
{
    while (sleepFor(stop, kMergeInterval))
        pipeline.state.receiving = pipeline.receiveMerged();
    pipeline.state.receiving = false;
}

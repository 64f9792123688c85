#include "drivers/usb/adapter.h"

namespace fellick {

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kVendor = 0x1FC9;
constexpr std::uint16_t kProduct = 0x0100;

enum Pipe : std::uint8_t {
    CommandOut = 0x01,
    ReplyIn = 0x81,
    FramesOut = 0x02,
    AcknowledgementIn = 0x82,
    FramesIn = 0x83
};

constexpr auto kReplyDelay = 10ms;
constexpr std::size_t kReplyCapacity = 64;
constexpr std::size_t kAcknowledgementCapacity = 5; // one more than a right one has

} // namespace

std::shared_ptr<Adapter> Adapter::open(int deviceType, int index)
{
    auto device = isUsbDeviceType(deviceType) ? usb::Device::open(kVendor, kProduct, index) : nullptr;
    return device ? std::make_shared<Adapter>(std::move(device)) : nullptr;
}

Adapter::Adapter(std::unique_ptr<usb::Device> device)
    : m_device(std::move(device)), m_commands(*m_device, CommandOut, ReplyIn),
      m_transmits(*m_device, FramesOut, AcknowledgementIn), m_receiver([this](std::stop_token stop) { receive(stop); })
{
}

Adapter::~Adapter()
{
    close();
    for (const Pipe pipe : {CommandOut, ReplyIn, FramesOut, AcknowledgementIn, FramesIn})
        m_device->resetPipe(pipe);
}

void Adapter::close()
{
    m_receiver = {};
}

void Adapter::receive(std::stop_token stop)
{
    std::vector<ReceivedEntry> entries;
    m_device->readContinuously(FramesIn, kMaxPacketSize, stop, [&](ByteView packet) {
        entries.clear();
        readFramePacket(packet, entries);
        ReceiveQueue::distribute(entries, m_queues);
    });
    for (ReceiveQueue& queue : m_queues)
        queue.end();
}

std::optional<std::size_t> Adapter::exchange(ByteView request, ByteRoom reply)
{
    const std::lock_guard lock(m_commands.mutex());
    if (!m_commands.write(request))
        return std::nullopt;
    std::this_thread::sleep_for(kReplyDelay);
    return m_commands.read(reply);
}

std::optional<Bytes> Adapter::exchange(ByteView request)
{
    Bytes reply(kReplyCapacity);
    const std::optional<std::size_t> length = exchange(request, reply);
    if (!length)
        return std::nullopt;
    reply.resize(*length);
    return reply;
}

std::optional<Bytes> Adapter::command(ByteView request)
{
    std::optional<Bytes> reply = exchange(request);
    return reply && reply->size() == kReplySize ? reply : std::nullopt;
}

bool Adapter::configure(std::uint8_t channel, const Ovix_CANFD_InitConfig& config)
{
    return channel < kChannelCount &&
           std::ranges::all_of(configurationCommands(channel, config), [&](ByteView request) {
               const std::optional<Bytes> reply = command(request);
               return reply && (*reply)[kVerdictByte] != kRefused;
           });
}

bool Adapter::transmit(std::uint8_t channel, TransmitFrames frames)
{
    const Layout layout = layoutOf(frames);
    if (!fitLayout(frames, layout))
        return false;

    const std::lock_guard lock(m_transmits.mutex());
    while (!frames.empty()) {
        const std::size_t count = std::min(frames.size(), framesPerPacket(layout));
        if (!m_transmits.write(framePacket(channel, layout, frames.first(count))))
            return false;
        std::uint8_t acknowledgement[kAcknowledgementCapacity];
        const std::optional<std::size_t> length = m_transmits.read(acknowledgement);
        if (!length || !acknowledges({acknowledgement, *length}, count)) {
            m_transmits.distrust();
            return false;
        }
        frames = frames.subspan(count);
    }
    return true;
}

} // namespace fellick

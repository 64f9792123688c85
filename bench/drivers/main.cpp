// Classic frames from a simulated adapter to Ovix_Receive, as fast as they go.

#include "bench/kit/benchkit.h"
#include "drivers/include/ovix.h"
#include "platform/os/library.h"
#include "platform/os/program.h"
#include "testing/kit/sandbox.h"
#include "testing/simulator/simulator.h"

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kFrameCount = 10'000'000;
constexpr std::uint32_t kBatchSize = 256; // as a channel window asks
constexpr auto kSilenceLimit = 2s;

/// Channel 0 of device 0, opened through the named library.
class OpenChannel
{
public:
    OpenChannel(const char* library, std::uint16_t deviceType, const IP_Info* addresses = nullptr)
    {
        if (!m_library.load(library))
            throw std::runtime_error(std::string("cannot load ") + library);
        m_device = entry<decltype(Ovix_OpenDevice)>("Ovix_OpenDevice")(deviceType, 0, 0);
        if (const std::uint8_t code = ovix::NetValueAddresses; addresses)
            entry<decltype(Ovix_Set_Value)>("Ovix_Set_Value")(m_device, &code, addresses);
        const Ovix_CANFD_InitConfig config{};
        m_channel = entry<decltype(Ovix_InitCAN)>("Ovix_InitCAN")(m_device, 0, &config);
        if (!entry<decltype(Ovix_StartCAN)>("Ovix_StartCAN")(m_channel))
            throw std::runtime_error(std::string("cannot start a channel through ") + library);
        m_receive = entry<decltype(Ovix_Receive)>("Ovix_Receive");
    }
    ~OpenChannel() { entry<decltype(Ovix_CloseDevice)>("Ovix_CloseDevice")(m_device); }

    std::span<const Ovix_CANFD_Receive_Data> receive()
    {
        return {m_entries, m_receive(m_channel, m_entries, kBatchSize, 0)};
    }

private:
    template <typename Function>
    Function* entry(const char* name) const
    {
        Function* function = nullptr;
        m_library.resolve(function, name);
        return function;
    }

    os::Library m_library;
    Ovix_DeviceHandle m_device = nullptr;
    Ovix_ChannelHandle m_channel = nullptr;
    decltype(&Ovix_Receive) m_receive = nullptr;
    Ovix_CANFD_Receive_Data m_entries[kBatchSize];
};

/// Reports the rate and returns the number of frames that did not arrive in their order.
std::uint64_t measure(const char* name, sim::Adapter& adapter, OpenChannel& channel, bench::Target least)
{
    const sim::Frame pattern = sim::Frame::classic(0, {1, 2, 3, 4, 5, 6, 7, 8}).asExtended();
    const bench::Stopwatch stopwatch;
    const sim::Stream stream = adapter.stream(0, {.count = kFrameCount}, [&](std::uint64_t n) {
        sim::Frame frame = pattern;
        frame.id = n;
        return frame;
    });

    std::uint64_t arrived = 0;
    std::uint64_t next = 0;
    for (auto lastArrival = sim::Clock::now(); next < kFrameCount && sim::Clock::now() - lastArrival < kSilenceLimit;) {
        const auto entries = channel.receive();
        for (const Ovix_CANFD_Receive_Data& entry : entries) {
            const std::uint64_t n = entry.id & ovix::IdMask;
            arrived += n >= next;
            next = n + 1;
        }
        if (entries.empty())
            std::this_thread::sleep_for(1ms);
        else
            lastArrival = sim::Clock::now();
    }
    bench::report(name, arrived / stopwatch.seconds(), "frames/s", least);
    return kFrameCount - std::min(arrived, kFrameCount);
}

std::uint64_t measureNetwork(sim::Bus& bus)
{
    sim::NetAdapter adapter(bus);
    IP_Info addresses{.workMode = ovix::NetTcpClient, .destinationPort = adapter.port()};
    adapter.address().copy(addresses.destinationIp, sizeof addresses.destinationIp);
    OpenChannel channel("dorvex.dll", 3, &addresses);
    adapter.waitUntilConnected();
    return measure("drivers.net.receive", adapter, channel, bench::atLeast(2e6));
}

std::uint64_t measureUsb(sim::Bus& bus)
{
    sim::UsbAdapter adapter(bus);
    OpenChannel channel("fellick.dll", 1);
    return measure("drivers.usb.receive", adapter, channel, bench::atLeast(1e6));
}

} // namespace

int main(int, char** argv)
{
    const testkit::Sandbox sandbox(argv);
    os::setProgramDirectory(QString::fromStdString(testkit::privateDirectory()));
    sim::Bus bus;
    bench::measure("drivers", [&] {
        std::uint64_t lost = measureNetwork(bus);
        lost += measureUsb(bus);
        bench::report("drivers.lost", double(lost), "frames", bench::atMost(0));
    });
    return bench::exitStatus();
}

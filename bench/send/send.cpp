// The timing of a channel window's sends, as a simulated USB adapter sees it.

#include "bench/kit/benchkit.h"
#include "platform/binlog/binlog.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "tarvelon/send/panels/basesendwidget.h"
#include "tarvelon/send/panels/filesendwidget.h"
#include "testing/qtkit/qtkit.h"
#include "testing/simulator/simulator.h"

#include <QEventLoop>

namespace {

using namespace std::chrono_literals;

constexpr int kPeriodMs = 10;

class SendBench
{
public:
    explicit SendBench(sim::Adapter& adapter) : m_adapter(adapter)
    {
        m_window.setProtocolIndex(ovix::ProtocolCan);
        m_window.resize(1200, 700);
        m_window.show();
    }

    void measurePeriod()
    {
        constexpr int kFrames = 500;
        baseSend(kFrames, kPeriodMs, 1);
        reportSpanError("send.period.error", kFrames, std::chrono::milliseconds(kPeriodMs));
    }

    void measureFile()
    {
        constexpr int kFrames = 1001;
        QByteArray log = "date\nbase\nversion\n";
        for (int i = 0; i < kFrames; ++i)
            log += QByteArray::number(i * kPeriodMs / 1000.0, 'f', 6) + "\t1\t123\tRx\td\t1\tAA\n";
        Q_EMIT testkit::child<FileSendWidget>(m_window).fileSend(testkit::writeFile("log.asc", log), {.sendTimes = 1});
        reportSpanError("send.file.error", kFrames, std::chrono::milliseconds(kPeriodMs));
    }

    /// A dense BLF log: 10 s at 10,000 frames/s.
    void measureBlfFile()
    {
        constexpr int kFrames = 100'001;
        constexpr std::chrono::nanoseconds kPeriod = 100us;
        const QString path = testkit::path("dense.blf");
        {
            const binlog::OwnedHandle file(binlog::BLCreateFile(path.toUtf8().constData(), binlog::GENERIC_WRITE));
            if (!binlog::BLSetApplication(file.get(), 6, 1, 0, 1) || !binlog::BLSetWriteOptions(file.get(), 6, 0))
                throw std::runtime_error("cannot write the log");
            for (int i = 0; i < kFrames; ++i) {
                const binlog::CanMessage message{{.timeStamp = std::uint64_t(i * kPeriod.count())}, 1, 0, 8, 0x123};
                if (!binlog::BLWriteObject(file.get(), message))
                    throw std::runtime_error("cannot write the log");
            }
        }
        Q_EMIT testkit::child<FileSendWidget>(m_window).fileSend(path, {.sendTimes = 1});
        reportSpanError("send.file.blf.error", kFrames, kPeriod);
    }

    void measureStop()
    {
        baseSend(2, 10'000, 1);
        bench::runEventLoop(500ms);
        const bench::Stopwatch stopwatch;
        Q_EMIT testkit::child<BaseSendWidget>(m_window).stopBaseSend();
        waitForEnd();
        bench::report("send.stop", stopwatch.seconds() * 1000, "ms", bench::atMost(50));
    }

    void measureRate()
    {
        m_adapter.clearHistory();
        m_adapter.keepHistory(false);
        const std::size_t before = m_adapter.transmittedCount();
        const bench::Stopwatch stopwatch;
        baseSend(1'000'000, 0, 20);
        waitForEnd();
        bench::report("send.rate", double(m_adapter.transmittedCount() - before) / stopwatch.seconds(), "frames/s",
                      bench::atLeast(100'000));
    }

private:
    void baseSend(quint32 times, quint32 interval, quint8 framesPerCall)
    {
        Q_EMIT testkit::child<BaseSendWidget>(m_window).BaseSend(times, interval, 0, framesPerCall, {.length = 8});
    }

    void waitForEnd()
    {
        QEventLoop loop;
        QObject::connect(&m_window, &ChannelWidget::endSend, &loop, &QEventLoop::exit);
        if (loop.exec() != SendEnded)
            throw std::runtime_error("the send failed");
    }

    /// How far the time from the first frame to the last is from what their period makes it.
    void reportSpanError(const char* name, std::size_t frames, std::chrono::nanoseconds period)
    {
        waitForEnd();
        const std::vector<sim::Transmission> sent = m_adapter.transmitted();
        m_adapter.clearHistory();
        if (sent.size() != frames)
            throw std::runtime_error("frames are missing");
        const std::chrono::duration<double, std::milli> span = sent.back().time - sent.front().time;
        const std::chrono::duration<double, std::milli> expected = period * (frames - 1);
        bench::report(name, 100 * std::abs(span / expected - 1), "%", bench::atMost(1));
    }

    sim::Adapter& m_adapter;
    ChannelWidget m_window{0};
};

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 1});
    constexpr int kOneChannelUsbType = 1;
    const auto driver = OvixCANFDInterface::getInstance();
    bench::measure("send", [&] {
        if (!driver->loadLibrary(kOneChannelUsbType) || !driver->openDevice(kOneChannelUsbType, 0) ||
            !driver->initChannel(0, {}) || !driver->startChannel(0))
            throw std::runtime_error("cannot open the simulated adapter");
        SendBench measurements(adapter);
        bench::measure("send.period.error", [&] { measurements.measurePeriod(); });
        bench::measure("send.file.error", [&] { measurements.measureFile(); });
        bench::measure("send.file.blf.error", [&] { measurements.measureBlfFile(); });
        bench::measure("send.stop", [&] { measurements.measureStop(); });
        bench::measure("send.rate", [&] { measurements.measureRate(); });
    });
    driver->closeDevice();
    driver->unloadLibrary();
    return bench::exitStatus();
}

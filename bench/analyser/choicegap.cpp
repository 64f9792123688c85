// Eight channels at 20,000 frames/s each record CSV into a folder that also holds 100,000 later files of the series
// "big.csv" ("big-1.csv" to "big-100000.csv") and 100,000 other files. Then the merge window's recording switch goes
// on and its file dialog chooses "big.csv": from that choice until the recording runs, the window's thread must go on
// answering. Every frame of the nine recordings is checked afterwards.

#include "bench/analyser/choicegap.h"

#include "bench/analyser/openedchannel.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/logs/logreader.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/endtoend/odometer.h"
#include "testing/qtkit/dialogs.h"
#include "testing/qtkit/freewindow.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

using namespace std::chrono_literals;

constexpr int kChannelCount = 8;
constexpr double kRate = 20'000; // a channel
constexpr int kLaterFiles = 100'000;
constexpr int kOtherFiles = 100'000;
constexpr auto kSettling = 2s; // of traffic before the choice
constexpr auto kRecordedAfterStart = 1s;
constexpr auto kLongestStart = 120s;
constexpr std::uint32_t kFirstId = 0x100; // channel n sends its numbered frames with the identifier 0x100 + n

void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

/// A folder of the private directory, crowded with empty files before anything is timed; it goes with its object.
class CrowdedFolder
{
public:
    explicit CrowdedFolder(const QString& name) : m_path(testkit::path(name).toStdString())
    {
        std::filesystem::create_directory(m_path);
        for (int n = 1; n <= kLaterFiles; ++n)
            create("big-" + std::to_string(n) + ".csv");
        for (int n = 1; n <= kOtherFiles; ++n)
            create("other-" + std::to_string(n) + ".csv");
    }

    ~CrowdedFolder()
    {
        // A recording whose window went before it stopped, as after a failure, completes its file on a thread of its
        // own: the folder goes once nothing writes into it.
        CompletingFiles::instance().wait();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    CrowdedFolder(const CrowdedFolder&) = delete;
    CrowdedFolder& operator=(const CrowdedFolder&) = delete;

    QString file(const QString& name) const { return QString::fromStdString((m_path / name.toStdString()).string()); }

private:
    void create(const std::string& name) const
    {
        const std::filesystem::path file = m_path / name;
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0)
            throw std::system_error(errno, std::generic_category(), file.string());
        ::close(descriptor);
    }

    std::filesystem::path m_path;
};

sim::Frame numberedFrame(int channel, std::uint64_t number)
{
    return sim::Frame::classic(kFirstId + std::uint32_t(channel), testkit::odometerFrame(number).bytes());
}

/// The numbers of one channel's frames in a recording.
struct Sequence {
    std::optional<std::uint64_t> first;
    std::uint64_t last = 0;
    std::uint64_t frames = 0;
    std::uint64_t skipped = 0;    ///< Frames missing between the first and the last.
    std::uint64_t disordered = 0; ///< Frames that stand twice or before an earlier one.

    void add(std::uint64_t number)
    {
        ++frames;
        if (first && number <= last)
            ++disordered;
        else if (first)
            skipped += number - last - 1;
        first = first.value_or(number);
        last = std::max(last, number);
    }

    /// Frames that the recording should hold, from `latestFirst` (or earlier) to the last one sent, and lacks.
    std::uint64_t lacking(std::uint64_t latestFirst, std::uint64_t sent) const
    {
        if (!first)
            return sent - std::min(sent, latestFirst);
        return (*first > latestFirst ? *first - latestFirst : 0) + skipped + (last + 1 < sent ? sent - 1 - last : 0);
    }
};

/// "name.csv" for 0, else "name-1.csv", "name-2.csv"…
QString fileOfSeries(const QString& first, int number)
{
    return number == 0 ? first : QString(first).insert(first.size() - 4, QString("-%1").arg(number));
}

/// The frames of each channel in a CSV recording and the later files of its series that it wrote: the folder's
/// stale ones that it did not reach stay empty.
std::vector<Sequence> sequencesOf(const QString& first)
{
    std::vector<Sequence> channels(kChannelCount);
    for (int number = 0; QFileInfo(fileOfSeries(first, number)).size() > 0; ++number) {
        const QString file = fileOfSeries(first, number);
        const auto reader = LogReader::create(file);
        if (!reader || reader->open() != OpenStatus::Opened)
            fail(file + " cannot be read");
        LogEntry entry;
        ReadStatus status{};
        while ((status = reader->next(entry)) == ReadStatus::Frame) {
            const std::uint32_t channel = entry.frame.id() - kFirstId;
            if (channel >= std::uint32_t(kChannelCount))
                fail(file + " holds a frame that no channel sent");
            channels[channel].add(testkit::odometerNumber(entry.frame.data.data()));
        }
        if (status != ReadStatus::End)
            fail(file + " holds a row that is not a frame");
    }
    return channels;
}

/// What a recording of these channels lacks of their frames, each from its latest first frame on, or holds wrongly;
/// empty when it holds them all and no other.
QString faultOf(const std::vector<Sequence>& channels, const std::vector<int>& recorded,
                const std::vector<std::uint64_t>& latestFirst, const std::vector<std::uint64_t>& sent)
{
    std::uint64_t lacking = 0;
    std::uint64_t disordered = 0;
    std::uint64_t foreign = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Sequence& sequence = channels[std::size_t(channel)];
        if (std::ranges::find(recorded, channel) == recorded.end()) {
            foreign += sequence.frames;
            continue;
        }
        lacking += sequence.lacking(latestFirst[std::size_t(channel)], sent[std::size_t(channel)]);
        disordered += sequence.disordered;
    }
    QStringList faults;
    if (lacking > 0)
        faults << QString("lacks %1 frames").arg(lacking);
    if (disordered > 0)
        faults << QString("holds %1 frames twice or out of order").arg(disordered);
    if (foreign > 0)
        faults << QString("holds %1 frames of other channels").arg(foreign);
    return faults.join(" and ");
}

struct ChoiceOutcome {
    double longestGap;
    std::vector<std::uint64_t> receivedAtChoice;
};

/// The recording has written its file's header and at least one frame.
bool holdsAFrame(const QString& file)
{
    QFile csv(file);
    return csv.open(QIODevice::ReadOnly) && csv.read(1 << 16).count('\n') >= 2;
}

/// The window's recording switch goes on, and its file dialog chooses the file. From the choice on, each event posted
/// to the window's thread is timed until the recording runs. The choice also gives what each channel had received
/// then: from those frames on, the recording must hold every one.
ChoiceOutcome choose(const QString& file, ChannelWidget& window, const QList<ChannelWidget*>& channels,
                     testkit::Dialogs& dialogs)
{
    std::optional<bench::GuiDelayProbe> probe;
    std::vector<std::uint64_t> receivedAtChoice;
    dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectNameFilter(dialog.nameFilters().filter("CSV").value(0));
        testkit::child<QLineEdit>(dialog, "fileNameEdit").setText(file);
        for (const ChannelWidget* channel : channels)
            receivedAtChoice.push_back(channel->frameCounts().second);
        probe.emplace();
        static_cast<QDialog&>(dialog).accept();
        if (dialog.isVisible())
            dialog.reject();
    });
    testkit::click(testkit::child<SwitchButton>(window, "realTimeSaveSwitch"));
    if (!testkit::waitFor([&] { return probe && window.isRealTimeSaving() && holdsAFrame(file); }, kLongestStart))
        fail("the merge window's recording did not start: " + dialogs.messages().join('|'));
    return {probe->percentile(1), receivedAtChoice};
}

} // namespace

void measureChoiceGap(sim::Adapter& adapter)
{
    // Before the window and its clock, and gone after the window.
    const CrowdedFolder folder("choice");
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=3\n");
    testkit::Dialogs dialogs;
    Tarvelon window;
    (void)openedChannel(window, dialogs);
    QList<ChannelWidget*> channels = window.findChildren<ChannelWidget*>();
    std::sort(channels.begin(), channels.end(), [](const ChannelWidget* one, const ChannelWidget* other) {
        return one->channelIndex() < other->channelIndex();
    });
    if (channels.size() != kChannelCount)
        fail("the analyser did not open the adapter's eight channels");
    testkit::child<MainMenus>(window).action(Command::Merge)->trigger();
    ChannelWidget* const merged = testkit::freeWindow<ChannelWidget>();
    if (!merged)
        fail("the merge window did not open");

    QStringList recorded;
    for (ChannelWidget* channel : channels) {
        recorded << folder.file(QString("channel%1.csv").arg(channel->channelIndex()));
        dialogs.chooseFile(recorded.back(), "CSV");
        testkit::click(testkit::child<SwitchButton>(*channel, "realTimeSaveSwitch"));
        if (!testkit::waitFor([&] { return channel->isRealTimeSaving() && QFile::exists(recorded.back()); }))
            fail("a channel's recording did not start: " + dialogs.messages().join('|'));
    }
    std::vector<sim::Stream> traffic;
    for (int channel = 0; channel < kChannelCount; ++channel)
        traffic.push_back(adapter.stream(channel, {.perSecond = kRate},
                                         [channel](std::uint64_t n) { return numberedFrame(channel, n); }));
    bench::runEventLoop(kSettling);

    const QString chosen = folder.file("big.csv");
    const ChoiceOutcome choice = choose(chosen, *merged, channels, dialogs);
    bench::runEventLoop(kRecordedAfterStart);

    std::vector<std::uint64_t> sent;
    for (sim::Stream& stream : traffic) {
        stream.stop();
        sent.push_back(stream.sent());
    }
    // What is late counts as lost.
    (void)testkit::waitFor(
        [&] {
            return std::ranges::all_of(channels, [&](const ChannelWidget* channel) {
                return channel->frameCounts().second == sent[std::size_t(channel->channelIndex())];
            });
        },
        5s);
    for (ChannelWidget* channel : channels)
        channel->stopRealTimeSave();
    merged->stopRealTimeSave();
    CompletingFiles::instance().wait();
    window.close();

    QStringList faults;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const QString fault =
            faultOf(sequencesOf(recorded[channel]), {channel}, std::vector<std::uint64_t>(kChannelCount), sent);
        if (!fault.isEmpty())
            faults << QString("channel %1's recording %2").arg(channel).arg(fault);
    }
    std::vector<int> everyChannel(kChannelCount);
    std::iota(everyChannel.begin(), everyChannel.end(), 0);
    if (const QString fault = faultOf(sequencesOf(chosen), everyChannel, choice.receivedAtChoice, sent);
        !fault.isEmpty())
        faults << "the merge window's recording " + fault;
    if (!dialogs.messages().isEmpty())
        faults << "the window said \"" + dialogs.messages().join("\", \"") + '"';
    if (!faults.isEmpty())
        fail(faults.join("; ") + QString(" (the longest gap after the choice was %1 ms)").arg(choice.longestGap));

    bench::report("analyser.choice.gap", choice.longestGap, "ms", bench::atMost(50));
}

// The highest frame rate that the DBC receive view holds without a backlog and without keeping the user waiting.
#include "bench/kit/benchkit.h"
#include "common/files.h"
#include "common/sleep.h"
#include "tarvelon/dbcview/receive/dbcwidget.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTreeView>

#include <cstring>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr int kMessages = 200;
constexpr int kSignals = 8;
constexpr auto kDuration = 20s;
constexpr auto kBatchPeriod = 10ms;
/// The view must have shown the last frame this long after it came.
constexpr auto kCatchUpTime = 200ms;
constexpr double kLongestDelayMs = 100;
/// The first is far beyond any bus, so nothing faster is tried.
constexpr int kRates[] = {200'000, 50'000, 10'000, 2'000, 500};

QString writeDatabase()
{
    QString text = "VERSION \"\"\nNS_ :\nBS_:\nBU_: Ecu\n";
    for (int message = 0; message < kMessages; ++message) {
        text += QString("BO_ %1 Message%1: 8 Ecu\n").arg(message);
        for (int signal = 0; signal < kSignals; ++signal)
            text += QString(" SG_ Signal%1 : %2|8@1+ (0.5,-40) [0|0] \"V\" Ecu\n").arg(signal).arg(8 * signal);
    }
    const QString path = QDir::current().filePath("bench.dbc");
    if (!files::save(path, text.toUtf8()))
        throw std::runtime_error("the database cannot be written");
    return path;
}

/// Gives the number of frames offered.
uint64_t offerFrames(FrameFeed& feed, int rate, const std::stop_token& stop)
{
    std::vector<Ovix_CANFD_Data> batch(rate / (1s / kBatchPeriod), {.length = 8});
    uint64_t count = 0;
    for (auto due = std::chrono::steady_clock::now(); sleepUntil(stop, due); due += kBatchPeriod) {
        for (Ovix_CANFD_Data& frame : batch) {
            frame.idWord = count % kMessages;
            frame.timeStamp = ++count;
            const uint64_t scrambled = count * 0x9E3779B97F4A7C15;
            std::memcpy(frame.data.data(), &scrambled, sizeof scrambled);
        }
        feed.offer(batch);
    }
    return count;
}

/// The 99th percentile of the GUI delay; nothing when the view fell behind.
std::optional<double> delayAt(int rate, MessageTreeModel::DisplayType type, const QString& database)
{
    ToolFeeds feeds;
    DBCWidget view(0, feeds.dbcView);
    view.findChild<QComboBox*>("m_comboBoxDisplayType")->setCurrentIndex(type);
    view.show();
    view.loadDatabase(database);
    while (!feeds.dbcView.open)
        bench::runEventLoop(10ms);
    view.findChild<QMessageBox*>()->accept();

    auto* tree = view.findChild<QTreeView*>();
    uint64_t offered = 0;
    bench::GuiDelayProbe probe;
    {
        const std::jthread bus([&](const std::stop_token& stop) { offered = offerFrames(feeds.dbcView, rate, stop); });
        bench::runEventLoop(1s);
        if (type == MessageTreeModel::ClassifiedDisplay)
            tree->expandAll();
        bench::runEventLoop(kDuration - 1s);
    }
    bench::runEventLoop(kCatchUpTime);
    const bool allShown = static_cast<MessageTreeModel*>(tree->model())->messageCount() == offered;
    return allShown ? std::optional(probe.percentile(0.99)) : std::nullopt;
}

void measure(const std::string& name, MessageTreeModel::DisplayType type, const QString& database, bench::Target least)
{
    for (const int rate : kRates) {
        if (const auto delay = delayAt(rate, type, database); delay && *delay < kLongestDelayMs) {
            bench::report(name.c_str(), rate, "frames/s", least);
            bench::report((name + ".delay").c_str(), *delay, "ms");
            return;
        }
    }
    bench::report(name.c_str(), 0, "frames/s", least);
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("dbcview", [] {
        const QString database = writeDatabase();
        measure("dbcview.classified", MessageTreeModel::ClassifiedDisplay, database, bench::atLeast(10'000));
        measure("dbcview.scroll", MessageTreeModel::ScrollDisplay, database, bench::atLeast(2'000));
    });
    return bench::exitStatus();
}

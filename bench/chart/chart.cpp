// The road from the bus through the analyser to Grelda's tiles. Grelda's main window runs in this process, the
// analyser's in a second one.

#include "bench/chart/traffic.h"
#include "bench/kit/benchkit.h"
#include "common/feedpacket.h"
#include "grelmar/link/portfile.h"
#include "grelmar/shell/grelmar.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "testing/qtkit/dialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace std::chrono_literals;
using testkit::child;

namespace {

constexpr char kDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Node
BO_ %1 Clock: 8 Node
 SG_ SentAt : 0|64@1+ (1,0) [0|1E+015] "us" Node
 SG_ LowByte : 0|8@1+ (1,0) [0|255] "" Node
)";

/// A number tile for the lag, and a plot whose points count the frames.
void openDashboard(Grelmar& window)
{
    Roughdata number;
    number.Type = "DataShow";
    number.SignalName = "SentAt";
    Roughdata plot;
    plot.Type = "GraphS";
    plot.y = 100;
    plot.signalData[0] = {kMessageId, "LowByte"};
    const Project project{.dbcPath = testkit::writeFile("clock.dbc", QString(kDbc).arg(kMessageId).toUtf8()),
                          .pageCount = 1,
                          .elements = {number, plot}};

    testkit::Dialogs dialogs;
    dialogs.chooseFile(testkit::path("clock.proj"));
    if (!ProjectFile::writeProject(project, testkit::path("clock.proj")))
        qFatal("The project could not be written.");
    child<QAction>(window, "actionOpenProject").trigger();
    const auto isReady = [&] {
        return window.findChild<PlotArea*>() && child<QLabel>(window, "linkTextLabel").text() == "connected";
    };
    if (!testkit::waitFor(isReady))
        qFatal("Grelda did not open the project or reach the analyser.");
    testkit::click(child<QPushButton>(window, "runButton"));
}

/// The lag is the greatest age that the number on the tile reaches: a value is oldest just as it is replaced.
void measureTraffic(Grelmar& window, QProcess& analyser)
{
    double shownMicroseconds = 0;
    double worstMicroseconds = 0;
    QObject listener;
    QObject::connect(&child<QLineEdit>(window, "m_valueEdit"), &QLineEdit::textChanged, &listener,
                     [&](const QString& text) {
                         const double replaced = std::exchange(shownMicroseconds, text.toDouble());
                         const double sentAt = replaced > 0 ? replaced : shownMicroseconds;
                         worstMicroseconds = std::max(worstMicroseconds, double(microsecondsNow()) - sentAt);
                     });

    analyser.write("\n");
    bench::runEventLoop(std::chrono::seconds(kFrameCount / kFramesPerSecond) + 3s);
    if (shownMicroseconds == 0)
        qFatal("No value reached the number tile.");
    bench::report("chart.lost", kFrameCount - child<PlotArea>(window).pointCount(), "frames");
    bench::report("chart.lag", worstMicroseconds / 1000, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    QProcess analyser;
    analyser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    analyser.start(ANALYSER_PROGRAM, QStringList());

    testkit::writeFile("Config.ini", "[Language]\nValue=1\n");
    writePortFile(QString::number(feed::kDefaultPort));
    Grelmar window;
    window.resize(1440, 900);
    window.show();
    openDashboard(window);

    bench::report("chart.idle", bench::percentOfOneCore(5s), "%");
    measureTraffic(window, analyser);
    analyser.closeWriteChannel();
    analyser.waitForFinished();
}

#include "testing/chartkit/chartkit.h"

#include "grelmar/link/portfile.h"
#include "grelmar/shell/grelmar.h"
#include "grelmar/tiles/curve/curvetile.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "testing/qtkit/dialogs.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace chartkit {

std::unique_ptr<Grelmar> openDashboard(const QString& port)
{
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n");
    writePortFile(port);
    auto window = std::make_unique<Grelmar>();
    window->resize(1440, 900);
    window->show();

    Roughdata number;
    number.Type = "DataShow";
    number.SignalName = "SentAt";
    Roughdata plot;
    plot.Type = "GraphS";
    plot.y = 100;
    plot.signalData[0] = {kMessageId, "Number"};
    const Project project{.dbcPath = testkit::writeFile("clock.dbc", QString(kDbc).arg(kMessageId).toUtf8()),
                          .pageCount = 1,
                          .elements = {number, plot}};

    testkit::Dialogs dialogs;
    dialogs.chooseFile(testkit::path("clock.proj"));
    if (!ProjectFile::writeProject(project, testkit::path("clock.proj")))
        throw std::runtime_error("the project could not be written");
    testkit::child<QAction>(*window, "actionOpenProject").trigger();
    const auto isReady = [&] {
        return window->findChild<PlotArea*>() && testkit::child<QLabel>(*window, "linkTextLabel").text() == "connected";
    };
    if (!testkit::waitFor(isReady))
        throw std::runtime_error("Grelda did not open the project or reach the analyser");
    testkit::click(testkit::child<QPushButton>(*window, "runButton"));
    return window;
}

CurveTile& plotTile(const Grelmar& window)
{
    return testkit::child<DataGraphS>(window);
}

FrameNumbers::FrameNumbers(const CurveTile& tile)
{
    connect(&testkit::child<CurveDecoder>(tile), &CurveDecoder::valuesDecoded, this,
            qOverload<const std::vector<CurveValue>&>(&FrameNumbers::note));
}

void FrameNumbers::note(const std::vector<CurveValue>& values)
{
    for (const CurveValue& value : values)
        note(value.value);
}

void FrameNumbers::note(double number)
{
    ++m_arrived;
    if (number > m_last && number == std::floor(number)) {
        ++m_inOrder;
        m_last = number;
    }
}

} // namespace chartkit

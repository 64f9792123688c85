// The heaviest everyday jobs of the small tools, through their windows.

#include "bench/kit/benchkit.h"
#include "testing/qtkit/dialogs.h"
#include "tools/bittiming/kessin.h"
#include "tools/bittiming/lpc546widget.h"
#include "tools/offline/configuration.h"
#include "tools/offline/tembor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace std::chrono_literals;
using testkit::child;

namespace {

void measureWorstSearch()
{
    Kessin window;
    window.show();
    for (QLineEdit* rate : window.findChildren<QLineEdit*>("m_pLineEditBaudrate"))
        rate->setText("1");
    for (QComboBox* tolerance : window.findChildren<QComboBox*>("m_pComboBoxError"))
        tolerance->setCurrentText("<=10%");
    bench::runEventLoop(200ms);

    QEventLoop loop;
    int searches = 2;
    for (const auto ended : {&LPC546Widget::ArbitrationEnd, &LPC546Widget::DataEnd}) {
        QObject::connect(&child<LPC546Widget>(window), ended, &loop, [&] {
            if (--searches == 0)
                loop.quit();
        });
    }
    bench::GuiDelayProbe delays;
    const bench::Stopwatch stopwatch;
    testkit::click(child<QPushButton>(window, "m_pushButtonCalculate"));
    loop.exec();
    QCoreApplication::processEvents();

    bench::report("kessin.worst", stopwatch.seconds(), "s", bench::atMost(2));
    bench::report("kessin.worst.rows", child<QTableView>(window, "m_pTableWidgetArbitration").model()->rowCount(),
                  "rows");
    bench::report("kessin.worst.gui.max", delays.percentile(1), "ms");
}

/// From the click, through the file dialog, until the rows are painted and the closing message is dismissed.
void measureLoad()
{
    constexpr int kRows = 300;
    const offline::Configuration configuration{.rows = std::vector<offline::ListRow>(kRows)};
    Tembor window;
    window.show();
    bench::runEventLoop(200ms);

    testkit::Dialogs dialogs;
    dialogs.chooseFile(testkit::writeFile("list.txt", configuration.toFile()));
    const bench::Stopwatch stopwatch;
    testkit::click(child<QPushButton>(window, "pushButton_3"));
    QCoreApplication::processEvents();
    const double seconds = stopwatch.seconds();

    if (child<QTableWidget>(window).rowCount() != kRows)
        throw std::runtime_error("the list was not loaded");
    bench::report("tembor.load", seconds, "s", bench::atMost(1));
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("kessin.worst", measureWorstSearch);
    bench::measure("tembor.load", measureLoad);
    return bench::exitStatus();
}

#include "testing/endtoend/suite.h"

#include "testing/endtoend/odometer.h"

#include <QFile>
#include <QRegularExpression>

namespace testkit {

void Tarvel::openDevice()
{
    click("FancyTab/Open device");
    click("m_pPushButtonOpen");
    waitForText("FancyTab", "Close device");
}

void Tarvel::closeDevice()
{
    click("FancyTab/Close device");
    waitForText("FancyTab", "Open device");
}

void Tarvel::waitForFrame(int index, std::uint64_t number)
{
    waitForText(channel(index) + "/m_pTableWidgetDatas", [number](const QString& row) {
        static const QRegularExpression odometerRow(R"(18FF1017.*\|((?:\w\w ){7}\w\w))");
        const QByteArray data = QByteArray::fromHex(odometerRow.match(row).captured(1).toLatin1());
        return !data.isEmpty() && odometerNumber(data.constData()) >= number;
    });
}

void Tarvel::startRecording(int index, const QString& file)
{
    click(channel(index) + "/realTimeSaveSwitch");
    chooseFile(file);
    if (!eventually([&] { return QFile::exists(file); }))
        throw std::runtime_error("no recording began in " + file.toStdString());
}

void Tarvel::stopRecording(int index)
{
    click(channel(index) + "/realTimeSaveSwitch");
    // The click posts the work, and this request waits behind it.
    read(channel(index));
    // The file is completed on the writer's thread, and the label says so until it is, in either language.
    waitForText(channel(index) + "/realTimeSaveLabel", [](const QString& text) { return !text.contains("..."); });
}

void Tarvel::openDbcView(int index)
{
    choose(channel(index) + "/DBCShow");
    click("DBCWidget/m_pButtonLoad");
    chooseFile(sourcePath("examples/vehicle.dbc"));
    waitForMessage("Load successful");
}

void Tarvel::waitForOdometer(std::uint64_t number)
{
    waitForText("m_pTreeWidgetMessage", QString(R"(Odometer\|%1\|)").arg(number));
}

void Tarvel::exit()
{
    close("Tarvelon");
    waitForCleanExit();
}

Grelda::Grelda(Tarvel& analyser, const QString& port)
    : Program("Grelda", [&analyser] { analyser.choose("Tarvelon/Grelda"); })
{
    if (!port.isEmpty()) {
        choose("actionSetPort");
        type("intoPort/portEdit", port);
        click("intoPort/QPushButton");
    }
    choose("actionOpenProject");
    chooseFile(sourcePath("examples/vehicle.proj"));
    click("runButton");
    waitForText("linkTextLabel", "^connected");
}

void Grelda::waitForOdometer(std::uint64_t number)
{
    waitForText("DataNumShow/m_valueEdit", QString(R"(^%1\.000$)").arg(number));
}

void Grelda::exit()
{
    click("runButton");
    close("Grelmar");
    click("QMessageBox/No");
    waitForCleanExit();
}

} // namespace testkit

// An export of a DBC view that goes on alone once its view has gone, with the real analyser.

#include "tarvelon/shell/tests/shippedanalyser.h"
#include "testing/endtoend/odometer.h"
#include "testing/simulator/simulator.h"
#include "testing/slowfolder/slowfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace testkit;

namespace {

class AnExportAlone : public testing::Test
{
protected:
    void SetUp() override
    {
        writeFile("Config.ini", kUsbConfig);
        keepAnalyserErrors(slowFolder.environment());
        tarvel.emplace();
        tarvel->openDevice();
        tarvel->openDbcView(0);
        adapter.stream(0, {.perSecond = 10'000, .count = 100}, odometerFrame).wait();
        tarvel->waitForOdometer(99);
    }

    void TearDown() override { showAnalyserErrors(); }

    /// Exports the view's rows onto the drive that takes nothing, and closes the view meanwhile.
    void exportAndCloseTheView()
    {
        tarvel->click("DBCWidget/m_pToolButtonExport");
        tarvel->chooseFile(exported);
        // It writes beside its file, unnamed until it is in place, and waits for the drive.
        ASSERT_TRUE(eventually([this] { return writesInTheSlowFolder(); }));
        tarvel->close("DBCWidget");
        tarvel->waitUntilGone("DBCWidget");
    }

    bool writesInTheSlowFolder() const
    {
        return std::ranges::any_of(openFiles(tarvel->processId()),
                                   [](const QString& file) { return file.startsWith(path("slow/")); });
    }

    SlowFolder slowFolder{"slow"};
    const QString exported = path("slow/rows.csv");
    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
    std::optional<Tarvel> tarvel;
};

// The main window's close waits for it, saying so, and closes once it has ended.
TEST_F(AnExportAlone, KeepsTheClosingMainWindowUntilItHasEnded)
{
    exportAndCloseTheView();
    tarvel->close("Tarvelon");
    tarvel->waitForText("statusText", "^Completing the saves\\.\\.\\.$");
    EXPECT_FALSE(QFile::exists(exported));

    slowFolder.letGo();
    tarvel->waitForCleanExit();
    EXPECT_TRUE(readFile(exported).contains("Odometer"));
}

// One that fails on a full drive is told in the main window, while the program runs; answered, the end names it no
// more.
TEST_F(AnExportAlone, ThatFailsIsToldInTheMainWindow)
{
    exportAndCloseTheView();
    slowFolder.breakDown();
    tarvel->waitForMessage("Unable to write to file!");
    EXPECT_FALSE(QFile::exists(exported));
    tarvel->waitForText("statusText", "^Device connected$");

    tarvel->exit();
    EXPECT_FALSE(readFile(kAnalyserErrors).contains("could not write"));
}

} // namespace

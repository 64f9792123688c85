#include "tarvelon/shell/tests/analyser.h"
#include "testing/qtkit/freewindow.h"

#include "tarvelon/j1939obd/obd/obdwidget.h"
#include "tarvelon/j1939obd/obd/pidtree.h"
#include "testing/ecu/ecu.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"

#include <QLineEdit>

using namespace testkit;

namespace {

class ObdTool : public Analyser
{
protected:
    void SetUp() override
    {
        installProgram("pid.xml");
        start();
        openDevice();
        choose(Command::Obd);
        ASSERT_TRUE(testkit::freeWindow<OBDWidget>());
    }

    template <typename Widget = QWidget>
    static Widget& part(const QString& name = {})
    {
        return child<Widget>(*testkit::freeWindow<OBDWidget>(), name);
    }

    template <typename Widget = QLineEdit>
    static bool comesToShow(const char* name, const QString& text)
    {
        return waitFor([&] { return part<Widget>(name).text() == text; });
    }

    static QTreeWidgetItem& firstEntry(int pid) { return *part<PidTree>().topLevelItem(pid)->child(0); }

    sim::Ecu& ecu = bus.attach<sim::Ecu>();
};

TEST_F(ObdTool, ReadsAPidTheVinAndTheFaultCodesAndClearsThem)
{
    bus.call([this] { ecu.currentData[0x05] = {0x5A}; });
    type(part("m_pLineEditPID"), "05");
    click(part("m_pPushbuttonGetPID"));
    EXPECT_TRUE(comesToShow<QLabel>("m_pLabelValue", "50"));
    EXPECT_EQ(adapter->waitForTransmitted(1).at(0).frame.bytes(), (sim::Bytes{2, 1, 5, 0, 0, 0, 0, 0}));

    click(part("m_pPushbuttonReadVinCode"));
    EXPECT_TRUE(comesToShow("m_pLineEditReadVINcode", "TARVEL0SAMPLE1234"));
    click(part("m_pPushbuttonReadfaultCode"));
    EXPECT_TRUE(comesToShow("m_pLineEditReadFalutCode", "133 271 420"));
    click(part("m_pPushbuttonClearFalutCode"));
    EXPECT_TRUE(comesToShow("m_pLineEditClearfalutcode", "Cleared"));
    click(part("m_pPushbuttonReadfaultCode"));
    EXPECT_TRUE(comesToShow("m_pLineEditReadFalutCode", ""));
}

TEST_F(ObdTool, GetRealDataFillsTreeAndGaugesTwice)
{
    constexpr int kLastPid = 0x5F;
    for (const std::uint8_t run : {1, 2}) {
        bus.call([&] { ecu.currentData[0x0D] = ecu.currentData[kLastPid] = {run}; });
        click(part("m_pChenkRealdata"));
        ASSERT_TRUE(waitFor([&] { return firstEntry(kLastPid).text(PidTree::Value).toInt() == run; }));
        EXPECT_FALSE(part("m_pPushbuttonGetPID").isEnabled());
        click(part("m_pChenkRealdata"));
        EXPECT_EQ(part<QLineEdit>("lineEdit_5").text().toInt(), run);
        EXPECT_EQ(adapter->waitForTransmitted(96 * run).size(), 96u * run);
    }
    for (int pid = 0; pid <= kLastPid; ++pid)
        EXPECT_NE(firstEntry(pid).text(PidTree::Value), "") << pid;
    for (const auto& [column, text] : {std::pair{"widget_6", "2"}, {"widget_7", "1726"}, {"widget_8", "60"}})
        EXPECT_EQ(child<DigitalDashboardWidget>(part(column)).picture().centreText(), text);
    for (const auto& [column, value] : {std::pair{"widget_12", 90}, {"widget_13", 20}, {"widget_14", 40}})
        EXPECT_EQ(child<Cthermometer>(part(column)).value(), value);
}

TEST_F(ObdTool, FollowsTheInterfaceLanguage)
{
    EXPECT_EQ(firstEntry(0x0D).text(PidTree::Name), "Vehicle speed");
    choose(Command::Chinese);
    ASSERT_TRUE(comesToShow<QLabel>("m_pLabelCarSPeed", "车速"));
    EXPECT_EQ(firstEntry(0x0D).text(PidTree::Name), "车速");

    QEvent sameLanguage(QEvent::LanguageChange);
    QApplication::sendEvent(testkit::freeWindow<OBDWidget>(), &sameLanguage);
    EXPECT_EQ(firstEntry(0x0D).text(PidTree::Name), "车速");
}

TEST_F(ObdTool, IsOnePageThatKeepsItsChannelAndOutlivesTheDevice)
{
    const auto requestingChannel = [this] {
        adapter->clearHistory();
        click(part("m_pPushbuttonClearFalutCode"));
        return adapter->waitForTransmitted(1).at(0).channel;
    };
    const int first = requestingChannel();
    child<QMdiArea>(*window).setActiveSubWindow(subWindows().at(1 - first));
    choose(Command::Obd);
    EXPECT_EQ(requestingChannel(), first);

    const QPointer page = testkit::freeWindow<OBDWidget>();
    page->close();
    EXPECT_FALSE(testkit::freeWindow<OBDWidget>());
    choose(Command::Obd);
    EXPECT_EQ(requestingChannel(), 1 - first);
    EXPECT_TRUE(waitFor([&] { return !page; }));

    click(part("m_pChenkRealdata"));
    const QPointer closedChannel = &channel(1 - first);
    choose(Command::Device);
    // A request under way when the device closes lets the close finish once it has ended.
    ASSERT_TRUE(waitFor([&] { return !isDeviceOpen(); }));
    ASSERT_TRUE(waitFor([&] { return !closedChannel; }));
    click(part("m_pChenkRealdata"));
    click(part("m_pPushbuttonReadVinCode"));
    EXPECT_TRUE(testkit::freeWindow<OBDWidget>()->close());
}

} // namespace

#include "grelmar/link/portfile.h"
#include "grelmar/shell/dialogs/intoport.h"
#include "grelmar/shell/tests/window.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "grelmar/tiles/value/datanumshow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LiveView : public Window
{
protected:
    void SetUp() override
    {
        loadDbc();
        addPage();
        analyser.waitForClient();
    }
};

TEST_F(LiveView, ShowsAPacketThatComesInTwoPiecesAndIgnoresADamagedOne)
{
    const auto& level = addNumber("Short", "Level");
    const auto& marker = addNumber("Vehicle", "Speed");
    toggleRunning();
    EXPECT_EQ(label("linkTextLabel"), "connected");

    QByteArray packet = QByteArray::fromHex("550000000018 0000000000000000 00000123 00000002 1122000000000000 5E");
    send(0x200, "01");
    analyser.send(packet.left(13));
    ASSERT_TRUE(comesToShow(marker, "2.000"));
    analyser.send(packet.mid(13));
    ASSERT_TRUE(comesToShow(level, "872.100"));

    packet[22] = 0x12;
    analyser.send(packet);
    send(0x200, "02");
    ASSERT_TRUE(comesToShow(marker, "4.000"));
    EXPECT_EQ(shown(level), "872.100");

    analyser.dropClient();
    EXPECT_TRUE(testkit::waitFor([&] { return label("linkTextLabel") == "Not connected"; }));
}

TEST_F(LiveView, DecodesOnlyWhatAFrameReallyHolds)
{
    const auto& speed = addNumber("Engine", "Speed");
    const auto& rear = addNumber("Tyres", "Rear");
    const auto& total = addNumber("Wide", "Total");
    toggleRunning();

    send(0x100, "00 B80B");
    send(0x100, "00 01"); // too short
    analyser.send(testkit::FeedRecord{0x100, QByteArray(8, 0), 1, 0, 0x20}.packet());
    send(0x200, "07 0707"); // another message with a "Speed"
    send(0x300, "01 2A");
    send(0x300, "00 63"); // the front wheel
    send(0x18FF0001, "0000000000000080");
    ASSERT_TRUE(comesToShow(total, "9223372036854775808.000"));
    EXPECT_EQ(shown(speed), "3000.000");
    EXPECT_EQ(shown(rear), "42.000");
}

TEST_F(LiveView, EachRunningPageFollowsItsChannelWhateverTheLanguage)
{
    const auto& first = addNumber("Short", "Level");
    addPage();
    const auto& second = addNumber("Short", "Level");
    addPage();
    const auto& stopped = addNumber("Short", "Level");
    const QString untouched = shown(stopped);
    chooseChannel(1, 3);
    toggleRunning(0);
    toggleRunning(1);
    trigger("Chinese");
    ASSERT_TRUE(testkit::waitFor([&] { return label("linkTextLabel") == "已连接"; }));

    send(0x123, "0A00", 0);
    send(0x123, "1400", 3);
    send(0x123, "1E00", 5);
    ASSERT_TRUE(comesToShow(second, "2.000"));
    EXPECT_EQ(shown(first), "1.000");
    EXPECT_EQ(shown(stopped), untouched);
    EXPECT_FALSE(testkit::child<QComboBox>(page(1), "channelBox").isEnabled());
}

TEST_F(LiveView, APlotGetsEveryFrameOfABurstAndANumberTheLast)
{
    auto& plot = addTile<DataGraphS>("GraphS");
    drop(plot, "Short", "Level");
    const auto& level = addNumber("Short", "Level");
    toggleRunning();

    for (int i = 0; i < 999; ++i)
        send(0x123, "0100");
    send(0x123, "7D00");
    EXPECT_TRUE(comesToShow(level, "12.500"));
    EXPECT_TRUE(testkit::waitFor([&] { return testkit::child<PlotArea>(plot).pointCount() == 1000; }));
}

TEST_F(LiveView, ARunningPageKeepsItsBindingsAndSurvivesDbcLoads)
{
    auto& level = addNumber("Short", "Level");
    toggleRunning();
    drop(level, "Engine", "Speed");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{kStopFirst});

    const QString broken = testkit::writeFile("broken.dbc", "BO_ nonsense");
    loadDbc(broken);
    EXPECT_TRUE(dialogs.waitForMessage("Error parsing DBC file:" + broken));
    EXPECT_EQ(label("dbcStatusLabel"), "The Current DBC file:" + testkit::path("bus.dbc"));
    send(0x123, "0A00");
    EXPECT_TRUE(comesToShow(level, "1.000"));

    loadDbc(testkit::writeFile("other.dbc", testkit::readFile("bus.dbc").replace("(0.1,0)", "(0.5,0)")));
    send(0x123, "0A00");
    EXPECT_TRUE(comesToShow(level, "5.000"));
}

TEST_F(LiveView, EndingTheProgramLeavesTheFeedOnForAnotherClient)
{
    window.reset();
    EXPECT_EQ(analyser.waitForHangUp(), QByteArray());
}

TEST_F(LiveView, ThePortDialogStoresThePortAndMovesTheLink)
{
    testkit::FeedPeer other;
    dialogs.onNext<intoPort>([&](intoPort& dialog) {
        auto& field = testkit::child<QLineEdit>(dialog, "portEdit");
        EXPECT_EQ(field.text(), analyser.port());
        field.clear();
        testkit::click(testkit::child<QPushButton>(dialog));
        EXPECT_TRUE(dialog.isVisible());
        testkit::type(field, other.port());
        testkit::click(testkit::child<QPushButton>(dialog));
    });
    trigger("SetPort");
    EXPECT_EQ(readPortFile(), other.port());
    EXPECT_EQ(label("portValueLabel"), other.port());
    EXPECT_EQ(other.waitForClient(), QByteArray::fromHex("00000001"));
}

} // namespace

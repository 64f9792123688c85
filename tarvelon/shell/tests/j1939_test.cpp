#include "common/hextext.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/j1939obd/analysis/j1939tablemodel.h"
#include "tarvelon/j1939obd/analysis/j1939view.h"
#include "tarvelon/j1939obd/transmit/j1939transmit.h"
#include "tarvelon/shell/tests/analyser.h"
#include "testing/j1939node/j1939node.h"
#include "testing/qtkit/freewindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <numeric>

namespace {

sim::Bytes counting(std::size_t size, std::uint8_t first = 1)
{
    sim::Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

class J1939Tools : public Analyser
{
protected:
    void SetUp() override
    {
        start();
        openDevice();
        choose(Command::J1939Transmit);
        choose(Command::J1939Analysis);
        composer = testkit::freeWindow<J1939transmit>();
        analysis = testkit::freeWindow<J1939view>();
        ASSERT_TRUE(composer && analysis);
    }

    void send(const QString& identifier, const sim::Bytes& data) const
    {
        auto& identifierField = testkit::child<QLineEdit>(*composer, "lineEdit");
        testkit::type(identifierField, identifier);
        QTest::keyClick(&identifierField, Qt::Key_Return);
        testkit::type(testkit::child<QLineEdit>(*composer, "lineEdit_2"), QString::number(data.size()));
        testkit::child<QLineEdit>(*composer, "lineEdit_3").setText(text::hexBytes(data));
        auto& button = testkit::child<QPushButton>(*composer, "pushButton");
        testkit::click(button);
        EXPECT_TRUE(testkit::waitFor([&] { return button.text() != "Stop"; }));
    }

    /// Waits for a row that begins with "channel direction status identifier" and has these bytes.
    [[nodiscard]] bool shows(const QString& head, const sim::Bytes& data) const
    {
        const auto& model = testkit::child<J1939TableModel>(*analysis);
        const auto matches = [&](int row) {
            const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
            const QString frame = cell(J1939TableModel::CanFrame);
            const QStringList parts{cell(J1939TableModel::Channel), cell(J1939TableModel::Direction),
                                    cell(J1939TableModel::Status), frame.mid(6, 8)};
            return parts.join(' ') == head && frame.endsWith("Data: " + text::hexBytes(data));
        };
        return testkit::waitFor([&] {
            for (int row = 0; row < model.rowCount(); ++row) {
                if (matches(row))
                    return true;
            }
            return false;
        });
    }

    QPointer<J1939transmit> composer;
    QPointer<J1939view> analysis;
};

TEST_F(J1939Tools, BroadcastsOnTheChosenChannel)
{
    testkit::child<QComboBox>(*composer, "comboBox_2").setCurrentText("Channel1");
    send("18FEF100", counting(10));
    EXPECT_TRUE(shows("CAN1 Send Success 18fef100", counting(10)));
    EXPECT_TRUE(shows("CAN0 Receive Success 18fef100", counting(10)));

    const auto sent = adapter->waitForTransmitted(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].channel, 1);
    EXPECT_EQ(sent[0].frame.stampedAt(0), sim::Frame::classic(0x18ECFF00, {0x20, 0x0A, 0, 2, 0xFF, 0xF1, 0xFE, 0}));
    EXPECT_EQ(sent[1].frame.stampedAt(0), sim::Frame::classic(0x18EBFF00, {1, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sent[2].frame.stampedAt(0), sim::Frame::classic(0x18EBFF00, {2, 8, 9, 10, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(J1939Tools, TalksToAPeerOnCanAndCanFd)
{
    const auto& peer = bus.attach<sim::J1939Node>();
    for (const auto& [protocol, size] : {std::pair{"CAN", 20}, {"CANFD BRS", 130}}) {
        const sim::Bytes data = counting(size);
        testkit::child<QComboBox>(*composer, "comboBox_6").setCurrentText(protocol);
        // The composer gives the peer half a second, which a loaded machine may miss.
        EXPECT_TRUE(testkit::waitFor([&] {
            send("18EF2101", data);
            return std::ranges::count(peer.received(), sim::J1939Node::Message{0xEF00, 0x01, data}) > 0;
        }));
        EXPECT_TRUE(shows("CAN0 Send Success 18ef2101", data));
        EXPECT_TRUE(shows("CAN1 Receive Success 18ef2101", data));
    }
    EXPECT_TRUE(adapter->transmittedFrames().back().bitRateSwitch);
}

TEST_F(J1939Tools, KeepsInterleavedBroadcastsApart)
{
    const auto first = sim::J1939Node::broadcastFrames({0xFEE3, 0x00, counting(20)});
    const auto second = sim::J1939Node::broadcastFrames({0xFECA, 0x03, counting(18, 0x80)});
    for (std::size_t index = 0; index < first.size(); ++index) {
        adapter->inject(0, first[index]);
        adapter->inject(0, second[index]);
    }
    EXPECT_TRUE(shows("CAN0 Receive Success 18fee300", counting(20)));
    EXPECT_TRUE(shows("CAN0 Receive Success 18feca03", counting(18, 0x80)));
}

TEST_F(J1939Tools, ExistOnceAndKeepTheAnalyserOpen)
{
    composer->showMinimized();
    choose(Command::J1939Transmit);
    choose(Command::J1939Analysis);
    EXPECT_FALSE(composer->isMinimized());

    const auto expectRefusals = [&](const QString& message) {
        choose(Command::Device);
        EXPECT_TRUE(isDeviceOpen());
        EXPECT_FALSE(window->close());
        EXPECT_EQ(dialogs.takeMessages(), QStringList{message});
    };
    expectRefusals("J1939transmit Windows not Close");
    QTest::keyClick(composer, Qt::Key_Escape);
    ASSERT_TRUE(testkit::waitFor([&] { return !composer; }));
    EXPECT_FALSE(ChannelFeedHub::instance().composerOpen);

    expectRefusals("J1939analysis Windows not Close");
    analysis->close();
    ASSERT_TRUE(testkit::waitFor([&] { return !analysis; }));
    EXPECT_FALSE(DataHub::instance().j1939ViewReceiveOpen || DataHub::instance().j1939ViewSendOpen);
    EXPECT_TRUE(endProgram());
}

} // namespace

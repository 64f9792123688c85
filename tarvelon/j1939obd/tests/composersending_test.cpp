#include "tarvelon/j1939obd/tests/composerfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject row(const char* detail, const char* data = "", int interval = 0, const char* protocol = "CAN")
{
    return {{"detail", detail}, {"data", data}, {"interval", interval}, {"cantype", protocol}};
}

QByteArray json(const QJsonArray& rows)
{
    return QJsonDocument(rows).toJson();
}

void receive(quint32 identifier, std::vector<quint8> bytes)
{
    Ovix_CANFD_Data frame{.idWord = identifier | ovix::ExtendedBit};
    frame.setBytes(bytes);
    ChannelFeedHub::instance().push(0, frame);
}

TEST_F(Composer, SendsOneFrameOrABroadcastTransfer)
{
    box("comboBox_2").setCurrentIndex(1);
    compose("18FEF100", 8, "abcde");
    click("pushButton");
    EXPECT_EQ(takeSent(1), QStringList{"D8FEF100 AB CD 0E 00 00 00 00 00"});
    EXPECT_EQ(requests[0].channel, 1);
    EXPECT_EQ(requests[0].frame.flags, 0x40);

    compose("19FEF100", 9, "0102030405060708090a");
    click("pushButton");
    EXPECT_EQ(takeSent(3), QStringList({"D8ECFF00 20 09 00 02 FF F1 FE 01", "D8EBFF00 01 01 02 03 04 05 06 07",
                                        "D8EBFF00 02 08 09 FF FF FF FF FF"}));

    box("comboBox_6").setCurrentIndex(2);
    compose("18EFFF05", 64, "11");
    click("pushButton");
    EXPECT_EQ(takeSent(1), QStringList{"D8EFFF05 11" + QString(" 00").repeated(63)});
    compose("18EFFF05", 65, "11");
    click("pushButton");
    EXPECT_EQ(takeSent(3),
              QStringList({"D8ECFF05 20 41 00 02 FF 00 EF 00", "D8EBFF05 01 11" + QString(" 00").repeated(62),
                           "D8EBFF05 02 00 00" + QString(" FF").repeated(61)}));
    EXPECT_EQ(requests.back().frame.flags, 0x43);
}

TEST_F(Composer, SendsPacketsOnlyAfterAFreshClearToSend)
{
    const std::vector<quint8> clearToSend{0x11, 1, 1, 0xFF, 0xFF, 0, 0xEF, 0};
    int requestsToSend = 0;
    // On the dispatcher's thread, so that a busy GUI thread cannot make the answers late. The peer is ready from the
    // second request on: a flag set by the test could reach the answers to the first.
    QObject::connect(window.get(), &J1939transmit::signalSendJ1939,
                     [&](quint32, quint32, quint8, quint8, const Ovix_CANFD_Transmit_Data& frame) {
                         if (frame.data[0] != j1939::RequestToSend)
                             return;
                         receive(0x18EC0122, clearToSend);
                         receive(0x18EC0221, clearToSend);
                         receive(0x18EC0121, {0x11, 0, 1, 0xFF, 0xFF, 0, 0xEF, 0});
                         receive(0x18EC0121, {0x11, 1, 1, 0x00, 0xFF, 0, 0xEF, 0});
                         if (++requestsToSend > 1)
                             receive(0x18EC0121, clearToSend);
                     });
    const QString request = "D8EC2101 10 14 00 03 FF 00 EF 00";
    compose("18EF2101", 20, "01");

    receive(0x18EC0121, clearToSend);
    click("pushButton");
    EXPECT_EQ(takeSent(1), QStringList{request});

    click("pushButton");
    EXPECT_EQ(takeSent(4), QStringList({request, "D8EB2101 01 01 00 00 00 00 00 00", "D8EB2101 02 00 00 00 00 00 00 00",
                                        "D8EB2101 03 00 00 00 00 00 00 FF"}));
}

TEST_F(Composer, SendsTheUsableRowsInEachPass)
{
    QJsonObject unchecked = row("ID:1 Len:0");
    unchecked["checked"] = false;
    QJsonObject repeated = row("ID:123 | Standard Frame | Len:1", "AA BB");
    repeated["limit"] = 3;
    import(json({repeated, unchecked, row("no identifier"), row("ID:18FEF100 Len:1786"), row("ID:1 Len:99999999999"),
                 row("ID:7 | 扩展帧 | 远程帧 | Len:1"), row("ID:8 | Extended Frame | Remote Frame | Len:1"),
                 row("ID:F8FEF100 | Len:2", "1")}));
    testkit::type(edit("lineEdit_7"), "2");
    click("PushButtonList");
    const QStringList pass{"80000123 AA", "E0000007 00", "E0000008 00", "D8FEF100 01 00"};
    EXPECT_EQ(takeSent(8), pass + pass);
    EXPECT_EQ(requests[0].count, 3u);

    click("cancelButton");
    switchToChinese();
    compose("00000005", 1, "01");
    click("pushButton_2");
    click("PushButtonList");
    EXPECT_EQ(takeSent(2), QStringList({"C0000005 01", "C0000005 01"}));
}

TEST_F(Composer, StopsAtOnceWhateverHappenedMeanwhile)
{
    import(json({row("ID:1 Len:1", "01"), row("ID:2 Len:1", "02", 99'999)}));
    click("PushButtonList");
    ASSERT_TRUE(testkit::waitFor([&] { return sent.size() == 1; }));
    EXPECT_FALSE(button("pushButton").isEnabled());

    EXPECT_FALSE(window->close());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(dialogs.takeMessages(), QStringList({"Please Stop sending data!", "Please Stop sending data!"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(testkit::path("config_j1939.ini")));

    edit("lineEdit_7").clear();
    switchToChinese();
    EXPECT_EQ(button("PushButtonList").text(), "停止");
    click("PushButtonList");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(button("PushButtonList").text(), "列表发送");

    // The end of the stopped send is still on its way when the next one starts.
    edit("lineEdit_7").setText("1");
    button("PushButtonList").click();
    button("PushButtonList").click();
    button("PushButtonList").click();
    const int before = sent.size();
    ASSERT_TRUE(testkit::waitFor([&] { return sent.size() > before; }));
    EXPECT_FALSE(isIdle());
    EXPECT_EQ(sent.filter("80000001 01"), sent);
    window.reset(); // in the middle of the long pause
}

} // namespace

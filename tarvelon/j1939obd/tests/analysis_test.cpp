#include "common/bytespan.h"
#include "common/hextext.h"
#include "platform/os/language.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/j1939obd/analysis/elidedlines.h"
#include "tarvelon/j1939obd/analysis/j1939decoder.h"
#include "tarvelon/j1939obd/analysis/j1939tablemodel.h"
#include "tarvelon/j1939obd/analysis/j1939view.h"
#include "tarvelon/logs/recorder.h"
#include "testing/qtkit/dialogs.h"
#include "widgets/datadetailswdiget.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace {

using Frames = std::vector<Ovix_CANFD_Data>;

Ovix_CANFD_Data frame(quint32 identifier, const QString& data, quint8 channel = 0)
{
    const QByteArray bytes = text::parseHexBytes(data);
    Ovix_CANFD_Data result{.idWord = identifier | ovix::ExtendedBit, .channel = channel};
    result.setBytes(bytesOf(bytes));
    return result;
}

Ovix_CANFD_Data at(int milliseconds, Ovix_CANFD_Data frame)
{
    frame.receiveTime = ReceiveTime::fromEpochMilliseconds(milliseconds);
    return frame;
}

Ovix_CANFD_Data refused(Ovix_CANFD_Data frame)
{
    frame.errorMarker = 0xFF;
    return frame;
}

/// Each row as "channel direction status identifier bytes".
QStringList decode(const Frames& sent, const Frames& received)
{
    J1939Decoder decoder;
    decoder.decode(sent, received);
    QStringList rows;
    for (const J1939DisplayItem& row : decoder.takeRows()) {
        rows << QStringList{row.channel, row.direction, row.status, row.canFrame.mid(6, 8),
                            row.canFrame.section("Data: ", 1)}
                    .join(' ');
    }
    return rows;
}

const QString kNineBytes = "01 02 03 04 05 06 07 08 09";
const auto kAnnouncement = frame(0x18ECFF00, "20 09 00 02 FF E3 FE 00");
const auto kFirstPacket = frame(0x18EBFF00, "01 01 02 03 04 05 06 07");
const auto kLastPacket = frame(0x18EBFF00, "02 08 09 FF FF FF FF FF");
const QString kBroadcastRow = "CAN0 Receive Success 18fee300 " + kNineBytes;

const auto kRequest = frame(0x18EC3D21, "10 09 00 02 FF 00 EF 00");
const auto kClearToSend = frame(0x1CEC213D, "11 02 01 FF FF 00 EF 00");
const auto kFirstDirected = frame(0x18EB3D21, "01 01 02 03 04 05 06 07");
const auto kLastDirected = frame(0x18EB3D21, "02 08 09 FF FF FF FF FF");
const auto kAcknowledgement = frame(0x1CEC213D, "13 09 00 02 FF 00 EF 00");

TEST(J1939Decoder, WordsItsRows)
{
    Ovix_CANFD_Data standard = frame(0x123, "01");
    standard.idWord &= ~ovix::ExtendedBit;
    Ovix_CANFD_Data remote = frame(0x18EA0001 | ovix::RemoteBit, "");
    remote.flags = ovix::KindFdBrs;

    J1939Decoder decoder;
    decoder.decode({}, Frames{standard, kAnnouncement, kFirstPacket, kLastPacket, frame(0x0F0A0B0C, "AB", 7), remote});
    const auto rows = decoder.takeRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d\.\d{3}$)").match(rows[0].timestamp).hasMatch());
    EXPECT_EQ(rows[0].description, "PDU2");
    EXPECT_EQ(rows[0].idArea, "Pri   R    DP    PF    GE    SA    PGN\n0x6  0x0  0x0  0xfe  0xe3  0x00  0xfee3");
    EXPECT_EQ(rows[0].canFrame, "ID: 0x18fee300|Extended Frame |Data Frame |DLC: 9 |Data: " + kNineBytes);
    EXPECT_EQ(rows[1].channel, "CAN7");
    EXPECT_EQ(rows[1].description, "PDU1");
    EXPECT_EQ(rows[1].idArea, "Pri   R    DP    PF    DA    SA    PGN\n0x3  0x1  0x1  0x0a  0x0b  0x0c  0x30a00");
    EXPECT_EQ(rows[2].description, "FD BRS");
    EXPECT_EQ(rows[2].idArea, "");
    EXPECT_EQ(rows[2].canFrame, "ID: 0x18ea0001|Extended Frame |Remote Frame |DLC: 0 |Data: ");
}

TEST(J1939Decoder, ReassemblesTransfers)
{
    const QString firstAlone = "CAN0 Receive Success 18ebff00 01 01 02 03 04 05 06 07";
    const QString lastAlone = "CAN0 Receive Success 18ebff00 02 08 09 FF FF FF FF FF";
    const auto onChannel1 = [](Ovix_CANFD_Data frame) { return frame.channel = 1, frame; };
    const struct {
        const char* name;
        Frames received;
        QStringList rows;
    } cases[] = {
        {"no announcement", {kFirstPacket}, {firstAlone}},
        {"a repeat", {kAnnouncement, kFirstPacket, kFirstPacket, kLastPacket}, {firstAlone, kBroadcastRow}},
        {"a gap", {kAnnouncement, kLastPacket, kLastPacket}, {lastAlone, lastAlone}},
        {"a new announcement",
         {kAnnouncement, kFirstPacket, kAnnouncement, kFirstPacket, kLastPacket},
         {kBroadcastRow}},
        {"a short announcement", {frame(0x18ECFF00, "20 09 00 02"), kFirstPacket}, {firstAlone}},
        {"size 0", {frame(0x18ECFF00, "20 00 00 02 FF E3 FE 00"), kFirstPacket, kLastPacket}, {}},
        {"an abort",
         {kAnnouncement, kFirstPacket, frame(0x18ECFF00, "FF"), kLastPacket},
         {"CAN0 Receive Success 18ecff00 FF", kBroadcastRow}},
        {"two channels",
         {kAnnouncement, onChannel1(kAnnouncement), kFirstPacket, onChannel1(kFirstPacket), onChannel1(kLastPacket),
          kLastPacket},
         {"CAN1 Receive Success 18fee300 " + kNineBytes, kBroadcastRow}},
        {"CAN FD on data page 1",
         {frame(0x0CECFF05, "20 41 00 02 FF 01 F0 03"), frame(0x0CEBFF05, "01" + QString("11").repeated(63)),
          frame(0x0CEBFF05, "02" + QString("22").repeated(63))},
         {"CAN0 Receive Success 0df00105 " + QString("11 ").repeated(63) + "22 22"}},
        {"a connection",
         {kRequest, kClearToSend, kFirstDirected, kLastDirected, kAcknowledgement},
         {"CAN0 Receive Success 18ef3d21 " + kNineBytes}},
        {"no CTS", {kRequest, kFirstDirected, kLastDirected, kAcknowledgement}, {}},
        {"the acknowledgements of others",
         {kRequest, kClearToSend, kFirstDirected, kLastDirected, onChannel1(kAcknowledgement),
          frame(0x1CEC213E, "13 09 00 02 FF 00 EF 00")},
         {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(decode({}, each.received), each.rows) << each.name;
}

TEST(J1939Decoder, FollowsTheComposersTransfers)
{
    EXPECT_EQ(decode({kAnnouncement, kFirstPacket, refused(kLastPacket), refused(kAnnouncement)}, {}),
              QStringList({"CAN0 Send Failed 18ebff00 02 08 09 FF FF FF FF FF",
                           "CAN0 Send Failed 18ecff00 20 09 00 02 FF E3 FE 00"}));

    // Two transfers of a list within one look at the feeds; the first CTS came before the record of its RTS.
    const Frames sent{at(1, kRequest),  at(2, kFirstDirected),  at(7, kLastDirected),
                      at(12, kRequest), at(14, kFirstDirected), at(19, kLastDirected)};
    const QString row = "CAN0 Send Success 18ef3d21 " + kNineBytes;
    EXPECT_EQ(decode(sent, {at(12, kAcknowledgement), at(13, kClearToSend), at(20, kAcknowledgement)}),
              QStringList({row, row}));
    EXPECT_EQ(decode(sent, {at(13, kClearToSend)}), QStringList{});
}

TEST(J1939TableModel, KeepsTheLatestRows)
{
    J1939TableModel model;
    int number = 0;
    for (const auto& [count, rows, oldest] : {std::tuple{1500, 1500, "0"}, {800, 2000, "300"}, {2500, 2000, "2800"}}) {
        std::vector<J1939DisplayItem> batch(count);
        for (J1939DisplayItem& item : batch)
            item.canFrame = QString::number(number++);
        model.appendBatch(batch);
        EXPECT_EQ(model.rowCount(), rows);
        EXPECT_EQ(model.index(0, J1939TableModel::Number).data().toInt(), 1);
        EXPECT_EQ(model.index(0, J1939TableModel::CanFrame).data().toString(), oldest);
        EXPECT_EQ(model.index(rows - 1, J1939TableModel::CanFrame).data().toInt(), number - 1);
    }
}

TEST(ElidedLines, ShowThatTheyCutTheText)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    const QString message =
        "ID: 0x18fee300|Extended Frame |Data Frame |DLC: 20 |Data: " + QString("0A ").repeated(20).trimmed();
    const double line = metrics.height();
    const double width = metrics.horizontalAdvance(message) * 0.4;
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        int lines;
        bool cut;
    };
    const Case cases[] = {
        {"one line", "DLC: 8", {width, 2 * line}, 1, false},
        {"all lines", message, {width, 3 * line}, 3, false},
        {"too few lines", message, {width, 2.5 * line}, 2, true},
        {"less than a line", message, {width, line / 2}, 1, true},
        {"a word that is too long", QString(200, 'F'), {width, 3 * line}, 3, true},
    };
    for (const Case& entry : cases) {
        const QStringList lines = elidedLines(entry.text, font, entry.box).split(QChar::LineSeparator);
        EXPECT_EQ(lines.size(), entry.lines) << entry.what;
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), entry.cut) << entry.what;
        for (const QString& shown : lines)
            EXPECT_LE(metrics.horizontalAdvance(shown.trimmed()), entry.box.width()) << entry.what;
        const QString kept = lines.join("").remove(QChar(0x2026));
        EXPECT_TRUE(entry.text.startsWith(kept.trimmed())) << entry.what;
        if (!entry.cut) {
            EXPECT_EQ(lines.join(""), entry.text) << entry.what;
        }
    }
}

class Analysis : public testing::Test
{
protected:
    Analysis()
    {
        // Left over from before the window opened.
        hub.j1939SendFeed.push(kFirstPacket);
        hub.j1939ReceiveFeed.push(kFirstPacket);
        window.emplace().show();
    }
    ~Analysis() override { os::setLanguage(os::Language::English); }

    J1939TableModel& model() const { return testkit::child<J1939TableModel>(*window); }
    QPushButton& button(const char* name) const { return testkit::child<QPushButton>(*window, name); }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }

    void receive(const Frames& frames, int rowsThen)
    {
        hub.j1939ReceiveFeed.push(frames);
        ASSERT_TRUE(
            testkit::waitFor([&] { return hub.j1939ReceiveFeed.size() == 0 && model().rowCount() >= rowsThen; }));
        ASSERT_EQ(model().rowCount(), rowsThen);
    }

    DataHub& hub = DataHub::instance();
    testkit::Dialogs dialogs;
    std::optional<J1939view> window;
};

TEST_F(Analysis, FiltersPausesAndClears)
{
    auto& channels = testkit::child<QComboBox>(*window);
    channels.setCurrentText("Channel2");
    receive({frame(0x18FEF100, "01", 1), frame(0x18FEF100, "02", 2), kAnnouncement, kFirstPacket}, 1);
    EXPECT_EQ(cell(0, J1939TableModel::Channel), "CAN2");

    testkit::click(button("m_pPushButtonPause"));
    os::setLanguage(os::Language::Chinese);
    ASSERT_TRUE(testkit::waitFor([&] { return button("m_pPushButtonPause").text() == "继续"; }));
    EXPECT_EQ(channels.currentText(), "通道2");
    channels.setCurrentIndex(0);
    hub.j1939SendFeed.push(Frames(1000, kFirstPacket));
    receive(Frames(1000, kFirstPacket), 1);
    // A frame that gives no row: once it is taken too, the worker has dealt with those before it.
    for (int pass = 0; pass < 2; ++pass)
        receive({Ovix_CANFD_Data{}}, 1);

    testkit::click(button("m_pPushButtonPause"));
    receive({kLastPacket}, 2);
    EXPECT_TRUE(cell(1, J1939TableModel::CanFrame).startsWith("ID: 0x18ebff00|扩展帧"))
        << "the pause ended its transfer";
    testkit::click(button("m_pPushButtonClear"));
    EXPECT_EQ(model().rowCount(), 0);
}

TEST_F(Analysis, ShowsDetailsAndExports)
{
    receive({kAnnouncement, kFirstPacket, kLastPacket}, 1);
    QStringList shown;
    dialogs.onNext<DataDetailsWdiget>([&](DataDetailsWdiget& details) {
        shown << testkit::child<QLineEdit>(details, "m_pLineEditID").text() << text::hexBytes(details.getData());
        details.reject();
    });
    auto& table = testkit::child<QTableView>(*window);
    QAction& details = *testkit::child<QMenu>(*window).actions().first();
    table.setCurrentIndex({});
    details.trigger();
    EXPECT_EQ(shown, QStringList{});
    table.selectRow(0);
    details.trigger();
    EXPECT_EQ(shown, QStringList({"0x18FEE300", kNineBytes}));

    model().appendBatch({{.channel = " a,b\r\n"}});
    dialogs.chooseFile(testkit::path("rows.csv"));
    testkit::click(button("m_pPushButtonSave"));
    EXPECT_EQ(testkit::readFile("rows.csv"),
              QByteArray("\uFEFFNo.,Channel,Direction,Timestamp,Status,Description,J1939 IDArea,CAN Frame\n"
                         "\t1,\tCAN0,\tReceive,\t%1,\tSuccess,\tPDU2,"
                         "\tPri   R    DP    PF    GE    SA    PGN0x6  0x0  0x0  0xfe  0xe3  0x00  0xfee3,"
                         "\tID: 0x18fee300|Extended Frame |Data Frame |DLC: 9 |Data: 01 02 03 04 05 06 07 08 09\n"
                         "\t2,\ta;b,\t,\t,\t,\t,\t,\t\n")
                  .replace("%1", cell(0, J1939TableModel::Timestamp).toUtf8()));

    // A failure is named at the program's end until its box is answered.
    (void)CompletingFiles::instance().takeFailedFiles();
    dialogs.chooseFile("/proc/rows.csv");
    testkit::click(button("m_pPushButtonSave"));
    ASSERT_TRUE(testkit::waitFor([this] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.takeMessages(), QStringList({"Data exported successfully!", "Failed to create file!"}));
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
    dialogs.chooseFile("/proc/rows.csv");
    testkit::click(button("m_pPushButtonSave"));
    window.reset();
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(), QStringList{"/proc/rows.csv"});
}

// The export would take the recording's file's place, and the recording would go on into a file that no name leads to.
TEST_F(Analysis, ExportsNothingOntoAFileThatARecordingWrites)
{
    receive({kAnnouncement, kFirstPacket, kLastPacket}, 1);
    FrameFeed feed;
    Recorder recorder(feed);
    recorder.arm();
    ASSERT_TRUE(recorder.start(testkit::path("recorded.csv"), {}));
    dialogs.chooseFile(testkit::path("recorded.csv"));
    testkit::click(button("m_pPushButtonSave"));
    EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being recorded. Please choose another file."});
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_FALSE(testkit::readFile("recorded.csv").contains("J1939 IDArea"));

    // Another save that holds the file is told as such.
    const auto hold = Recorder::holdForSave(testkit::path("saved.csv"));
    ASSERT_TRUE(hold);
    dialogs.chooseFile(testkit::path("saved.csv"));
    testkit::click(button("m_pPushButtonSave"));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being saved. Please choose another file."});
    EXPECT_FALSE(QFile::exists(testkit::path("saved.csv")));
}

} // namespace

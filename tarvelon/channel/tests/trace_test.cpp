#include "tarvelon/channel/tests/channelfixture.h"
#include "tarvelon/channel/trace/idcatchwidget.h"
#include "tarvelon/channel/trace/idtracewidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using sim::Frame;
using testkit::child;
using testkit::click;
using testkit::waitFor;

namespace {

Ovix_CANFD_Data frameAt(std::uint64_t stamp, const std::vector<std::uint8_t>& bytes, std::uint32_t id = 1)
{
    Ovix_CANFD_Data frame{.idWord = id, .timeStamp = stamp};
    frame.setBytes(bytes);
    return frame;
}

QStringList rowsOf(const IdentifierTrace& trace)
{
    QStringList rows;
    for (const ShowData& row : trace.rows()) {
        EXPECT_EQ(row.dataText().size(), 192);
        rows << QStringList{row.periodText(), row.lengthText(), row.dataText().trimmed(), QString::number(row.count)}
                    .join('|');
    }
    return rows;
}

class TraceWindows : public ChannelWindowTest
{
protected:
    template <typename Window>
    Window& startFollowing(const QString& entry, const QString& id)
    {
        choose(entry);
        Window& tool = *topLevel<Window>();
        testkit::type(child<QLineEdit>(tool), id);
        click(child<SwitchButton>(tool));
        return tool;
    }
};

} // namespace

TEST(IdentifierTrace, CollapsesRepeatsAndMarksChanges)
{
    IdentifierTrace trace;
    trace.start(1, 2000);
    trace.add(frameAt(1000, {0xAB, 2}));
    EXPECT_EQ(rowsOf(trace), QStringList{"000000000.00|02|ab 02|1"});

    Ovix_CANFD_Data sent = frameAt(12000, {9, 9});
    sent.flags = ovix::SentFlag;
    for (const auto& frame : {frameAt(3000, {0xAB, 2}), sent, frameAt(12500, {7}, 2), frameAt(13000, {0xAB, 2}),
                              frameAt(13000, {0xAB, 2}), frameAt(13500, {0xAB, 3}), frameAt(500, {0xAB})})
        trace.add(frame);
    trace.add(frameAt(600, {0xAB, 4}));
    trace.setDashesUnchangedBytes(false);
    trace.add(frameAt(700, {0xAB, 5}));
    EXPECT_EQ(rowsOf(trace), (QStringList{"00000010.000|02|ab 02|3", "00000000.500|02|-- 03|1", "00000000.000|01|ab|1",
                                          "00000000.100|02|ab 04|1", "00000000.100|02|ab 05|1"}));

    trace.clear();
    trace.add(frameAt(800, {1}));
    EXPECT_EQ(rowsOf(trace), QStringList{"000000000.00|01|01|1"});
}

TEST(IdentifierTrace, KeepsTheLatestFramesWhileStopped)
{
    IdentifierTrace trace;
    trace.start(1, 0);
    trace.stop();
    for (int stamp = 1; stamp <= 500; ++stamp)
        trace.add(frameAt(stamp, {1}));
    EXPECT_TRUE(trace.rows().empty());
    trace.start(1, 2000);
    EXPECT_EQ(trace.rows().back().count, IdentifierTrace::kLeastBufferSize);
}

TEST_F(TraceWindows, CaptureKeepsChangedBytesRedUntilRefreshed)
{
    auto& capture = startFollowing<IDCatchWidget>("SignleCatch", "7E8");
    const auto& grid = child<QTableWidget>(capture);
    receive({Frame::fd(0x7E8, sim::Bytes(12, 0x10)), Frame::classic(0x7E8, {0x10, 0x11, 0x10}),
             Frame::classic(0x7E8, {0x10, 0x11, 0x10}), Frame::classic(0x7E9, {0xEE})});
    ASSERT_TRUE(waitFor([&] { return grid.item(1, 1)->text() == "11"; }));
    EXPECT_EQ(grid.item(1, 0)->foreground().color(), Qt::black);
    EXPECT_EQ(grid.item(1, 1)->foreground().color(), Qt::red);
    EXPECT_EQ(grid.item(3, 0)->text(), "");
    child<QComboBox>(capture).setCurrentIndex(1);
    EXPECT_EQ(grid.item(1, 1)->text(), "17");

    click(child<QPushButton>(capture));
    EXPECT_EQ(grid.item(1, 1)->text(), "");
    receive({Frame::classic(0x7E8, {0, 5})});
    ASSERT_TRUE(waitFor([&] { return grid.item(1, 1)->text() == "5"; }));
    EXPECT_EQ(grid.item(1, 1)->foreground().color(), Qt::black);
}

TEST_F(TraceWindows, TracingLastsUntilTheLastWindowClosesAndNoWindowOutlivesItsChannel)
{
    int traced = 0;
    QObject::connect(window.get(), &ChannelWidget::SendToIDTrace, [&] { ++traced; });
    auto& trace = startFollowing<IDTraceWidget>("MultipleCatch", "123");
    EXPECT_EQ(child<QComboBox>(trace).currentText(), "Channel1");
    startFollowing<IDCatchWidget>("SignleCatch", "123").close();
    ASSERT_TRUE(waitFor([] { return !topLevel<IDCatchWidget>(); }));

    std::vector<Frame> frames;
    for (std::uint8_t n = 0; n < 100; ++n)
        frames.push_back(Frame::classic(0x123, {n}));
    receive(frames);
    const auto& rows = child<CANFDDatasTableWidget>(trace);
    auto& bar = child<QScrollBar>(trace, "m_pVerticalScrollBar");
    ASSERT_TRUE(waitFor([&] { return bar.maximum() == 100; }));
    EXPECT_EQ(rows.item(rows.visibleRowCount() - 1, 2)->text().trimmed(), "63");
    bar.setValue(0);
    EXPECT_EQ(rows.item(0, 2)->text().trimmed(), "00");

    trace.close();
    receive(frames);
    EXPECT_EQ(traced, 100);

    choose("MultipleCatch");
    window.reset();
    EXPECT_FALSE(topLevel<IDTraceWidget>());
}

TEST_F(TraceWindows, TheTraceMovesWithUpDownAndTheWheelAlone)
{
    auto& trace = startFollowing<IDTraceWidget>("MultipleCatch", "123");
    std::vector<Frame> frames;
    for (std::uint8_t n = 0; n < 100; ++n)
        frames.push_back(Frame::classic(0x123, {n}));
    receive(frames);
    auto& rows = child<CANFDDatasTableWidget>(trace);
    auto& bar = child<QScrollBar>(trace, "m_pVerticalScrollBar");
    ASSERT_TRUE(waitFor([&] { return bar.maximum() == 100; }));
    const int last = rows.visibleRowCount() - 1;
    ASSERT_GT(last, 2);

    const struct {
        int row;
        std::function<void()> act;
        int rowAfter, valueAfter;
    } cases[] = {
        {1, [&] { QTest::keyClick(&rows, Qt::Key_Down); }, 2, 100},
        {2, [&] { QTest::keyClick(&rows, Qt::Key_Up); }, 1, 100},
        {1, [&] { Q_EMIT rows.tableWheelEvent(-120); }, 2, 100},
        {2, [&] { Q_EMIT rows.tableWheelEvent(120); }, 1, 100},
        {last, [&] { QTest::keyClick(&rows, Qt::Key_Down); }, last, 100}, // at the end already
        {0, [&] { QTest::keyClick(&rows, Qt::Key_Up); }, 0, 99},
        // The table passes on no other key.
        {1, [&] { QTest::keyClick(&rows, Qt::Key_PageDown); }, 1, 100},
        {1, [&] { QTest::keyClick(&rows, Qt::Key_A); }, 1, 100},
        {1, [&] { QTest::keyClick(&rows, Qt::Key_Control); }, 1, 100},
    };
    for (const auto& [row, act, rowAfter, valueAfter] : cases) {
        bar.setValue(100);
        rows.selectRow(row);
        act();
        EXPECT_EQ(rows.selectedRow(), rowAfter) << "from row " << row;
        EXPECT_EQ(bar.value(), valueAfter) << "from row " << row;
    }
}

#include "tarvelon/dbcview/receive/dbcwidget.h"
#include "tarvelon/dbcview/transmit/dbctransmitwidget.h"
#include "tarvelon/dbcview/transmit/sendlistfile.h"
#include "tarvelon/shell/tests/analyser.h"
#include "testing/dbcviewkit/fixtures.h"
#include "testing/qtkit/freewindow.h"

#include <QPointer>
#include <QTreeView>

using testkit::child;
using testkit::waitFor;

namespace {

class DbcWindows : public Analyser
{
protected:
    void SetUp() override
    {
        start();
        openDevice();
    }

    static QList<DBCWidget*> views()
    {
        QList<DBCWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* view = qobject_cast<DBCWidget*>(widget))
                found << view;
        }
        return found;
    }

    QAbstractItemModel& openView(int index)
    {
        const QList<DBCWidget*> before = views();
        child<QAction>(channel(index), "DBCShow").trigger();
        DBCWidget* view = nullptr;
        for (DBCWidget* candidate : views())
            view = before.contains(candidate) ? view : candidate;
        view->loadDatabase(databaseFile());
        expectMessage(dialogs, "Load successful");
        return *child<QTreeView>(*view).model();
    }

    DBCTransmitWidget& openPanel(const SendListRow& row, SendMode mode, const QByteArray& moreDatabase = {})
    {
        child<QAction>(channel(1), "DBCSend").trigger();
        DBCTransmitWidget& panel = *testkit::freeWindow<DBCTransmitWidget>();
        const SendListFile file{databaseFile(moreDatabase), mode, {row}};
        dialogs.chooseFile(testkit::writeFile("list.json", file.toJson()));
        press(panel, "m_Import");
        expectMessage(dialogs, "Load successful");
        return panel;
    }
};

} // namespace

TEST_F(DbcWindows, EachChannelHasOneViewOfItsOwnFrames)
{
    const QAbstractItemModel& first = openView(0);
    const QAbstractItemModel& second = openView(1);
    child<QAction>(channel(0), "DBCShow").trigger();
    EXPECT_EQ(views().size(), 2);

    adapter->inject(0, sim::Frame::classic(kDriveId, {0xD2, 0x04, 0xFB, 0, 0, 0, 0, 0}));
    adapter->inject(1, sim::Frame::classic(kPagedId, {0, 1}));
    ASSERT_TRUE(waitFor([&] { return first.rowCount() == 1 && second.rowCount() == 1; }));
    EXPECT_EQ(first.index(1, MessageRow::Value, first.index(0, 0)).data().toString(), "123.4");
    EXPECT_EQ(second.index(0, MessageRow::Name).data().toString(), "Paged");
}

TEST_F(DbcWindows, TheyGoWithTheirDeviceUnderTraffic)
{
    const QAbstractItemModel& model = openView(1);
    child<QAction>(channel(1), "DBCSend").trigger();
    const QPointer panel = testkit::freeWindow<DBCTransmitWidget>();
    const auto traffic = adapter->stream(1, {.perSecond = 2000}, [](auto) {
        return sim::Frame::classic(kPagedId, {0, 1});
    });
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 1; }));

    choose(Command::Device);
    EXPECT_TRUE(waitFor([&] { return !isDeviceOpen() && !panel && views().isEmpty(); }));
}

TEST_F(DbcWindows, ACyclicListRunsUntilStopOrClose)
{
    DBCTransmitWidget& panel =
        openPanel({true, "Drive", "123", 0, "1", "1", "8", "03 00 FB 00 00 00 00 00 "}, CyclicSend);
    press(panel, "m_ListSend");
    EXPECT_FALSE(child<QAbstractButton>(panel, "m_ListSend").isEnabled());
    const auto sent = adapter->waitForTransmitted(3);
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[2].channel, 1);
    EXPECT_EQ(sent[2].frame.stampedAt(0), sim::Frame::classic(kDriveId, {3, 0, 0xFB, 0, 0, 0, 0, 0}));
    press(panel, "m_ListStop");
    EXPECT_TRUE(
        waitFor([&] { return !channel(1).isSending() && child<QAbstractButton>(panel, "m_ListSend").isEnabled(); }));

    press(panel, "m_ListSend");
    EXPECT_TRUE(channel(1).isSending());
    panel.close();
    EXPECT_TRUE(waitFor([&] { return !channel(1).isSending(); }));
}

TEST_F(DbcWindows, ALongJ1939RowGoesOutAsATransfer)
{
    const SendListRow row{true, "Faults", "18feca00", 0, "1", "0", "21", QString("AB ").repeated(21)};
    DBCTransmitWidget& panel = openPanel(row, SequentialSend, kJ1939Definition);
    press(panel, "m_ListSend");
    EXPECT_TRUE(waitFor([&] { return child<QAbstractButton>(panel, "m_ListSend").isEnabled(); }));
    const auto sent = adapter->waitForTransmitted(4);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].frame.bytes(), sim::Bytes({0x20, 21, 0, 3, 0xFF, 0xCA, 0xFE, 0}));
}

TEST_F(DbcWindows, ThePlaybackViewOffersLogsAndEndsWithTheMainWindow)
{
    choose(Command::DbcPlayback);
    ASSERT_EQ(views().size(), 1);
    EXPECT_TRUE(child<QAbstractButton>(*views().first(), "m_pButtonLoadFile").isVisible());
    window.reset();
    EXPECT_EQ(views().size(), 0);
}

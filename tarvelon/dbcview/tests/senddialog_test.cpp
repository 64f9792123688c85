#include "tarvelon/dbcview/receive/dbcsendwidget.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "testing/dbcviewkit/fixtures.h"
#include "testing/simulator/simulator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using testkit::child;

namespace {

class SendDialog : public testing::Test
{
protected:
    static constexpr int kChannel = 1;
    static constexpr int kDataColumn = 10;

    void SetUp() override
    {
        constexpr int kTwoChannelUsbType = 2;
        ASSERT_TRUE(driver->loadLibrary(kTwoChannelUsbType) && driver->openDevice(kTwoChannelUsbType, 0));
        ASSERT_TRUE(driver->initChannel(kChannel, {.protocol = ovix::ProtocolFdBrs}) && driver->startChannel(kChannel));
    }

    void TearDown() override
    {
        dialog.reset();
        driver->closeDevice();
        driver->unloadLibrary();
    }

    void open(uint32_t id, const QByteArray& data, bool remote = false, bool extended = false)
    {
        const MessageRow row({messages.findShown(idWordOf(id)), 0, remote, extended, data}, 0, false);
        dialog = std::make_unique<DBCSendWidget>(row, kChannel, nullptr);
        dialog->show();
    }

    void send(const QString& count, const QString& interval = "0")
    {
        child<QLineEdit>(*dialog, "m_pLineEditFrequency").setText(count);
        child<QLineEdit>(*dialog, "m_pLineEditSendInterval").setText(interval);
        press(*dialog, "m_pushButtonSend");
    }

    QTreeWidgetItem& message() const { return *child<QTreeWidget>(*dialog).topLevelItem(0); }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
    const std::shared_ptr<OvixCANFDInterface> driver = OvixCANFDInterface::getInstance();
    const MessageTable messages{DbcDatabase::load(databaseFile())};
    testkit::Dialogs dialogs;
    std::unique_ptr<DBCSendWidget> dialog;
};

} // namespace

TEST_F(SendDialog, SendsTheEditedPayload)
{
    open(kDriveId, QByteArray::fromHex("D2040000000000AA"));
    QTreeWidgetItem& speed = *message().child(1);
    QTreeWidgetItem& temp = *message().child(2);
    EXPECT_EQ(temp.text(MessageRow::Description) + temp.text(11), "20:Warm -5:Cold -40 - 100");

    auto& tree = child<QTreeWidget>(*dialog);
    Q_EMIT tree.itemDoubleClicked(&speed, MessageRow::Value);
    // The second value is typed without another click.
    for (const auto& [typed, raw] : {std::pair{"25", "0xfa"}, {"0.3", "0x3"}}) {
        QTest::keyClicks(dialog->focusWidget(), typed);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(testkit::waitFor([&, raw = raw] { return speed.text(MessageRow::RawValue) == raw; })) << typed;
    }
    temp.setText(MessageRow::Value, "-5");
    temp.setText(MessageRow::Value, "128");
    expectMessage(dialogs, "The entered value is out of range");

    EXPECT_EQ(temp.text(MessageRow::Value) + ' ' + temp.text(MessageRow::RawValue), "-5 0xfb");
    EXPECT_EQ(message().text(kDataColumn), "03 00 FB 00 00 00 00 AA ");
    EXPECT_EQ(message().child(3)->text(4) + ' ' + message().child(4)->text(4), "FB 11111011");

    send("3");
    expectMessage(dialogs, "Send successfully");
    const auto sent = adapter.waitForTransmitted(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].channel, kChannel);
    EXPECT_EQ(sent[2].frame.stampedAt(0), sim::Frame::classic(kDriveId, {3, 0, 0xFB, 0, 0, 0, 0, 0xAA}));
}

TEST_F(SendDialog, TheValueDescriptionsFitTheirColumn)
{
    const MessageTable described{
        DbcDatabase::load(databaseFile("VAL_ 512 First 7 \"minus five and a half degrees\" 8 \"eight\" ;\n"))};
    const MessageRow row({described.findShown(kPagedId), 0, false, false, QByteArray(2, 0)}, 0, false);
    dialog = std::make_unique<DBCSendWidget>(row, kChannel, nullptr);
    dialog->show();
    const QString text = message().child(2)->text(MessageRow::Description);
    ASSERT_EQ(text, "7:minus five and a half degrees 8:eight ");
    const auto& tree = child<QTreeWidget>(*dialog);
    // The item view keeps a few pixels of margin on either side.
    EXPECT_GE(tree.columnWidth(MessageRow::Description), tree.fontMetrics().horizontalAdvance(text.trimmed()) + 6);
}

TEST_F(SendDialog, TheFrameHasTheKindOfItsRow)
{
    open(kDriveId, QByteArray(8, 0), true, true);
    child<QComboBox>(*dialog).setCurrentIndex(1);
    send("1");
    expectMessage(dialogs, "Send successfully");
    open(kWideId, QByteArray(64, 7), false, true);
    send("1");
    expectMessage(dialogs, "Send successfully");

    const auto sent = adapter.waitForTransmitted(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].frame.stampedAt(0), sim::Frame::remoteRequest(kDriveId, 8).asExtended());
    EXPECT_TRUE(sent[0].selfToSelf);
    EXPECT_EQ(sent[1].frame.stampedAt(0), sim::Frame::fd(kWideId, sim::Bytes(64, 7)));
}

TEST_F(SendDialog, AnIntegerMeetsTheBitsOfItsSignalExactly)
{
    open(kWideId, QByteArray(64, 0));
    QTreeWidgetItem& count = *message().child(1);
    count.setText(MessageRow::Value, "18446744073709551615");
    count.setText(MessageRow::Value, "18446744073709551616");
    expectMessage(dialogs, "The entered value is out of range");
    EXPECT_EQ(count.text(MessageRow::Value), "18446744073709551615");
    EXPECT_TRUE(message().text(kDataColumn).startsWith("FF FF FF FF FF FF FF FF 00 "));

    for (const auto& [typed, payload] : {std::pair{"18446744073709551614", "FE FF FF FF FF FF FF FF 00 "},
                                         {"9007199254740992.5", "01 00 00 00 00 00 20 00 00 "}}) {
        count.setText(MessageRow::Value, typed);
        EXPECT_EQ(count.text(MessageRow::Value), typed);
        EXPECT_TRUE(message().text(kDataColumn).startsWith(payload)) << typed;
    }
    EXPECT_EQ(count.text(MessageRow::RawValue), "0x20000000000001");
    EXPECT_EQ(message().child(message().childCount() - 2)->text(2), "01");
}

TEST_F(SendDialog, WhatCannotBeSentFails)
{
    open(kWideId, QByteArray(65, 0));
    send("1");
    expectMessage(dialogs, "Fail to send");
    open(kDriveId, QByteArray(8, 0));
    send("");
    expectMessage(dialogs, "Fail to send");
    EXPECT_EQ(adapter.transmittedCount(), 0u);

    send("4000000000", "1");
    adapter.waitForTransmitted(1);
    driver->closeDevice();
    driver->unloadLibrary();
    expectMessage(dialogs, "Fail to send");
}

TEST_F(SendDialog, ClosingCancelsTheSendSilently)
{
    open(kDriveId, QByteArray(8, 0));
    send("9999", "9999");
    adapter.waitForTransmitted(1);
    dialog->close();
    EXPECT_TRUE(testkit::waitFor([&] { return child<QAbstractButton>(*dialog, "m_pushButtonSend").isEnabled(); }));
    EXPECT_EQ(dialog->findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(dialogs.messages(), QStringList());
}

#include "tools/netsetup/dialogs/hollin.h"
#include "tools/netsetup/dialogs/specifyipsearch.h"
#include "tools/netsetup/settings/addresstext.h"
#include "tools/netsetup/tests/fixture.h"

#include <QProgressBar>
#include <QTextEdit>

namespace {

class Search : public HollinTest
{
protected:
    void enterRange(const QString& start, const QString& end)
    {
        dialogs.onNext<SpecifyIPSearch>([=](SpecifyIPSearch& dialog) {
            type(child<QLineEdit>(dialog, "lineEdit"), start);
            type(child<QLineEdit>(dialog, "lineEdit_2"), end);
            click(child<QPushButton>(dialog, "pushButton_2"));
        });
    }

    /// Gives the adapters a second to answer the next search, then hurries it to its end.
    void finishSearch()
    {
        dialogs.onNext<WaitDialog>([](WaitDialog& dialog) {
            EXPECT_TRUE(waitFor([&] { return child<QProgressBar>(dialog).value() >= 10; }));
            while (dialog.isVisible())
                dialog.slot_timeout();
        });
    }

    sim::NetAdapter second{bus, {.interfaceKind = 5, .identity = {"Twenty characters ab", "2"}}};
    const QStringList both{"127.0.0.2", "127.0.0.3"};
};

TEST_F(Search, ListsEachAdapterOnceAndComplainsOnlyWhenNoneAnswers)
{
    scan(2);
    finishSearch();
    EXPECT_EQ(press("m_pSearch"), QStringList());
    EXPECT_EQ(listed(), both);
    const int row = table().findItems("127.0.0.3", Qt::MatchExactly).first()->row();
    EXPECT_EQ(table().item(row, 0)->text(), "Twenty characters ab");
    EXPECT_EQ(table().item(row, 2)->text(), "02:00:7F:00:00:03");

    adapter.switchOff();
    second.switchOff();
    finishSearch();
    EXPECT_EQ(press("m_pSearch"), kNoAnswer);
    EXPECT_EQ(listed(), both);
}

TEST_F(Search, ARangeHoldsForOneSearchHoweverThatEnds)
{
    scan(2);
    enterRange("127.0.0.3", "127.0.0.3");
    dialogs.onNext<WaitDialog>([](WaitDialog& dialog) {
        dialog.slot_timeout();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(press("m_pSpecific"), QStringList());
    EXPECT_EQ(listed(), QStringList{"127.0.0.3"});
    scan(2);

    enterRange("127.0.0.4", "127.0.1.0");
    finishSearch();
    EXPECT_EQ(press("m_pSpecific"), kNoAnswer);
    EXPECT_EQ(listed(), QStringList());
    scan(2);
}

TEST_F(Search, DeletingTheShownAdapterOrClearingEmptiesTheTree)
{
    scan(2);
    chooseFromMenu(dialogs, table(), 1, "Read Device");
    chooseFromMenu(dialogs, table(), 0, "Delete Device");
    EXPECT_NE(pages(), QStringList());
    chooseFromMenu(dialogs, table(), 0, "Delete Device");
    EXPECT_EQ(pages() + listed(), QStringList());

    scan(2);
    read();
    press("m_pClear");
    EXPECT_EQ(pages() + listed(), QStringList());
}

TEST_F(Search, BindingACardMovesTheSocketAndStillFindsAdapters)
{
    EXPECT_TRUE(readFile("/proc/net/udp").contains("0100007F:1F41")) << "port 8001";
    press("m_pBindnic");
    click(child<QPushButton>(child<Hollin>(*window), "pushButton_2"));
    EXPECT_TRUE(waitFor([&] { return !window->findChild<Hollin*>(); }));
    const QByteArray sockets = readFile("/proc/net/udp");
    EXPECT_TRUE(sockets.contains("0100007F:2260")) << "port 8800";
    EXPECT_FALSE(sockets.contains(":1F41"));

    dialogs.onNext<WaitDialog>([this](WaitDialog& dialog) {
        EXPECT_TRUE(child<QTextEdit>(dialog).toPlainText().startsWith("The current nic is :.lo 127.0.0.1\n"));
        EXPECT_TRUE(waitFor([&] { return listed() == both; }));
        dialog.close();
    });
    press("m_pSearch");
}

TEST(Addresses, AreOrderedByTheirFirstFourParts)
{
    EXPECT_EQ(netsetup::IP2Long(""), 0u);
    EXPECT_EQ(netsetup::IP2Long("192.168.1.10.7.7"), 0xC0A8010Au);
    EXPECT_EQ(netsetup::IP2Long("10.0.x.1"), 0x0A000001u);
}

} // namespace

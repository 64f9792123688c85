#include "platform/os/program.h"
#include "tools/netsetup/dialogs/aboutdialog.h"
#include "tools/netsetup/dialogs/filterdialog.h"
#include "tools/netsetup/dialogs/hollin.h"
#include "tools/netsetup/tests/fixture.h"

#include <QDate>
#include <QFile>
#include <QLabel>

namespace {

class Filters : public testing::Test
{
protected:
    QStringList press(const char* name)
    {
        click(child<QPushButton>(dialog, name));
        return dialogs.takeMessages();
    }

    void load(const FilterRows& rows)
    {
        ASSERT_TRUE(filterfile::save(path("rows.json"), rows));
        dialogs.chooseFile(path("rows.json"));
        press("m_pPushButtonLoad");
        dialog.show();
    }

    QStringList closeWith(QMessageBox::StandardButton answer)
    {
        dialogs.answer(answer);
        dialog.close();
        return dialogs.takeMessages();
    }

    Dialogs dialogs;
    FilterDialog dialog{1, {.standard = {1, {{.type = 7, .id1 = 0x7FF, .id2 = 0x1A}}}}};
};

TEST_F(Filters, OnlyValidRowsReachTheFileAndTheCaller)
{
    const std::pair<FilterRow, const char*> cases[] = {
        {{0, 0, "0x123", "0x122"}, "ID2 should be greater than or equal to ID1."},
        {{1, 0, "0x123", "0x122"}, "ID1 > ID2"},
        {{0, 2, "0x123", "0x122"}, "ID set error"},
        {{0, 0, "0", "800"}, "ID set error"},
        {{1, 1, "0", "0x20000000"}, "ID set error"},
        {{0, 0, "0x", "0x1"}, "ID set error"},
        {{0, 0, "0x0", "0x1g"}, "ID set error"},
        {{2, 0, "0x0", "0x1"}, "ID set error"},
        {{0, 3, "0x0", "0x1"}, "ID set error"},
    };
    for (const auto& [row, message] : cases) {
        load({{0, 0, "0", "1"}, row});
        EXPECT_EQ(press("m_pushButtonOK"), QStringList{message});
        EXPECT_EQ(closeWith(QMessageBox::Yes), (QStringList{"Whether to commit changes", message}));
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_FALSE(QFile::exists(path("FilterDatas1.json")));

    const FilterRows valid{{1, 2, "0x1FFFFFFF", "0x1fffffff"}, {0, 1, "7FF", "0x7FF"}};
    load(valid);
    closeWith(QMessageBox::Yes);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(filterfile::parse(readFile("FilterDatas1.json")), valid);
    const Standard_Extend filters = dialog.filterData();
    EXPECT_EQ(filters.standard.entries[0].id1, 0x7FFu);
    EXPECT_EQ(filters.extended.entries[0].type, 2);
}

TEST_F(Filters, DiscardedEditsAndBadFilesChangeNothing)
{
    dialog.show();
    dialogs.chooseFile(writeFile("bad.json", "{"));
    EXPECT_EQ(press("m_pPushButtonLoad"), QStringList{"Error loading file"});
    dialogs.chooseFile("/proc/sys/vm/drop_caches"); // not even root may read it
    EXPECT_EQ(press("m_pPushButtonLoad"), QStringList{"Error loading file"});
    EXPECT_EQ(child<QTableWidget>(dialog).item(0, 2)->text(), "0x7ff");
    scrollOver(*child<QTableWidget>(dialog).cellWidget(0, 0));
    dialog.close();
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    load({});
    closeWith(QMessageBox::No);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.filterData().standard.entries[0].type, 7);
    EXPECT_FALSE(QFile::exists(path("FilterDatas1.json")));
}

TEST_F(Filters, OnlyRowsThatAreLeftOutAreReported)
{
    const QStringList surplus{"Standard frames cannot exceed 128", "Extended frames cannot exceed 64"};
    for (const int extra : {0, 1}) {
        load(FilterRows(128 + extra, {0, 0, "1", "2"}) + FilterRows(64 + extra, {1, 0, "1", "2"}));
        press("m_pushButtonOK");
        const Standard_Extend filters = dialog.filterData();
        EXPECT_EQ(filters.standard.count, 128u);
        EXPECT_EQ(filters.extended.count, 64u);
        EXPECT_EQ(dialogs.takeMessages(), extra ? surplus : QStringList());
    }
}

TEST(Targets, ConfirmSendsTheFilledRowsUnlessOneIsNoAddress)
{
    const iPconfig targets[] = {{{0x1F, 0x40}, {10, 1, 2, 3}}, {{0, 1}, {10, 0, 0, 2}}, {{0, 2}, {10, 0, 0, 3}}};
    TargetDialog dialog(TargetDialog::Wifi, targets);
    std::optional<QByteArray> sent;
    QObject::connect(&dialog, &TargetDialog::slg_SendIP, [&](const iPconfig* entries, int count) {
        sent = QByteArray(reinterpret_cast<const char*>(entries), count * sizeof(iPconfig)).toHex(' ');
    });
    dialog.show();
    auto& table = child<QTableWidget>(dialog);
    EXPECT_EQ(table.rowCount(), 7);

    Dialogs dialogs;
    chooseFromMenu(dialogs, table, 1, "Clear Current colom");
    auto& port = *static_cast<QLineEdit*>(table.cellWidget(2, 1));
    type(port, "65536");
    EXPECT_EQ(port.text(), "6553");
    type(port, "60080");
    table.item(2, 0)->setText("10.1.2.300");
    click(child<QPushButton>(dialog));
    EXPECT_TRUE(dialog.isVisible() && !sent);
    EXPECT_EQ(table.selectedItems(), QList{table.item(2, 0)});

    table.item(2, 0)->setText("10.1.2.30");
    click(child<QPushButton>(dialog));
    EXPECT_EQ(sent, "1f 40 0a 01 02 03 ea b0 0a 01 02 1e");
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    chooseFromMenu(dialogs, table, 0, "Clear List");
    click(child<QPushButton>(dialog));
    EXPECT_EQ(sent, "");
}

TEST(Cards, WithoutACardNothingIsBound)
{
    Hollin dialog;
    QObject::connect(&dialog, &Hollin::slg_bindIP, [] { ADD_FAILURE(); });
    dialog.show();
    child<QComboBox>(dialog).clear();
    click(child<QPushButton>(dialog, "pushButton_2"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(About, NamesTheVersionAndTheYear)
{
    const AboutDialog dialog;
    const QString text = child<QLabel>(dialog, "label").text();
    EXPECT_TRUE(text.contains("Version：" + os::programVersion()));
    EXPECT_TRUE(text.contains(QString::number(QDate::currentDate().year())));
    EXPECT_FALSE(child<QLabel>(dialog, "m_pLabelLogo").pixmap(Qt::ReturnByValue).isNull());
}

} // namespace

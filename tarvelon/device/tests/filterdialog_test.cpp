#include "tarvelon/device/filterdialog.h"

#include "testing/qtkit/dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace testkit;

namespace {

const FilterRows kAcceptAll{{0, 0, "0x00", "0x7FF"}, {1, 0, "0x00", "0x1FFFFFFF"}};

FilterRows rowsIn(const QString& file)
{
    return filterfile::parse(readFile(file)).value_or(FilterRows{});
}

void press(FilterDialog& dialog, const char* button)
{
    click(child<QPushButton>(dialog, button));
}

TEST(FilterDialog, EveryChannelKeepsItsEditsUntilTheFilesAreEmptied)
{
    FilterDialog dialog(7);
    EXPECT_EQ(rowsIn("FilterDatas7.json"), kAcceptAll);
    dialog.show();
    type(child<QLineEdit>(dialog, "m_lineEditStartID"), "1a3");
    press(dialog, "m_pushButtonAdd");

    Dialogs dialogs;
    dialogs.onNext<QMenu>([](QMenu& menu) {
        menu.actions().first()->trigger();
        menu.close();
    });
    auto& table = child<QTableWidget>(dialog);
    table.setCurrentCell(0, 2);
    Q_EMIT table.customContextMenuRequested({});
    press(dialog, "m_pushButtonOK");
    EXPECT_EQ(rowsIn("FilterDatas7.json"), (FilterRows{kAcceptAll[1], {0, 0, "0x1a3", "0x0"}}));
    EXPECT_EQ(FilterDialog(7).filterData().standard[0].id1, 0x1A3u);

    FilterDialog::emptyChannelFiles();
    EXPECT_EQ(readFile("FilterDatas7.json"), "");
    EXPECT_EQ(FilterDialog(7).filterData().standard[0].id2, 0x7FFu);
}

TEST(FilterDialog, TheBlockHoldsTheRowsThatTheAdapterCanTake)
{
    writeFile("FilterDatas0.json", R"({"FilterDatas": [
        {"FrameType": 0, "FilterType": 2, "ID1": "7FF", "ID2": "0X7f0"}, {"FrameType": 2}, {"FilterType": 3},
        {"FrameType": 1, "FilterType": 1.5, "ID1": "0x1FFFFFFFF", "ID2": 5}]})");
    const FilterBlock block = FilterDialog(0).filterData();
    ASSERT_EQ(block.standardCount, 1u);
    ASSERT_EQ(block.extendedCount, 1u);
    const auto fields = [](const Ovix_FilterEntry& e) { return QList<uint>{e.frameType, e.filterType, e.id1, e.id2}; };
    EXPECT_EQ(fields(block.standard[0]), (QList<uint>{0, 2, 0x7FF, 0x7F0}));
    EXPECT_EQ(fields(block.extended[0]), (QList<uint>{1, 0, 0, 0}));

    Dialogs dialogs;
    for (const int extra : {0, 1}) {
        filterfile::save(path("FilterDatas1.json"),
                         FilterRows(128 + extra, kAcceptAll[0]) + FilterRows(64 + extra, kAcceptAll[1]));
        const FilterBlock full = FilterDialog(1).filterData();
        EXPECT_EQ(full.standardCount, 128u);
        EXPECT_EQ(full.extendedCount, 64u);
    }
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"Standard frames cannot exceed 128", "Extended frames cannot exceed 64"}));
}

TEST(FilterDialog, ExportsAndImportsAndKeepsTheTableOnFailure)
{
    Dialogs dialogs;
    FilterDialog dialog(0);
    auto& table = child<QTableWidget>(dialog);
    dialog.show();
    dialogs.chooseFile(path("exported"));
    press(dialog, "m_pPushButtonSave");
    EXPECT_EQ(rowsIn("exported.json"), kAcceptAll);

    for (const auto& [content, rowCount] : {std::pair{"{broken", 2}, {"[]", 0}}) {
        dialogs.chooseFile(writeFile("imported.json", content));
        press(dialog, "m_pPushButtonLoad");
        EXPECT_EQ(table.rowCount(), rowCount);
    }
    press(dialog, "m_pPushButtonSave");
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Save successfully", "Error loading file", "List is empty"}));
    EXPECT_EQ(rowsIn("FilterDatas0.json"), kAcceptAll);
}

TEST(FilterDialog, ClosingAsksOnlyAboutChanges)
{
    Dialogs dialogs;
    const auto editAndClose = [](const char* text) {
        FilterDialog dialog(0);
        dialog.show();
        child<QTableWidget>(dialog).item(0, 3)->setText(text);
        EXPECT_TRUE(dialog.close());
        return rowsIn("FilterDatas0.json")[0].id2;
    };
    EXPECT_EQ(editAndClose("0x7FF"), "0x7FF");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
    dialogs.answer(QMessageBox::No);
    EXPECT_EQ(editAndClose("0x100"), "0x7FF");
    dialogs.answer(QMessageBox::Yes);
    EXPECT_EQ(editAndClose("0x100"), "0x100");
}

TEST(FilterDialog, StaysOpenWhenItsFileCannotBeWritten)
{
    QDir().mkpath(path("FilterDatas0.json"));
    Dialogs dialogs;
    FilterDialog dialog(0);
    dialog.show();
    press(dialog, "m_pushButtonAdd");
    press(dialog, "m_pushButtonOK");
    dialogs.answer(QMessageBox::Yes);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"Unable to write to file!", "Whether to commit changes", "Unable to write to file!"}));
}

} // namespace

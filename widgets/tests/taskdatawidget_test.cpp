#include "widgets/taskdatawidget.h"

#include "testing/qtkit/dialogs.h"
#include "widgets/datadetailswdiget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testkit::child;
using enum TaskDataWidget::Mode;

TEST(DataCell, ALengthCutsOrPadsTheDecodedBytes)
{
    const struct {
        TaskDataWidget::Mode mode;
        const char* text;
        int length;
        const char* expected;
    } cases[] = {
        {ReadOnly, "00 11 22 33", 3, "00 11 22"},
        {ReadOnly, "00 11 22 33", 0, ""},
        {ReadOnly, "01 02 03 ", 3, "01 02 03 "},
        {ReadOnly, "01 02 03 ", 5, "01 02 03 00 00"},
        {ReadOnly, "", 2, "00 00"},
        {ReadOnly, "11223344", 2, "11 22"},
        {ReadOnly, "11 22 3", 4, "01 12 23 00"},
        {Editable, "11 22 3", 4, "11 22 03 00"},
        {Editable, "123 4x5", 4, "01 23 45 00"},
    };
    for (const auto& c : cases) {
        TaskDataWidget cell(0, nullptr, c.mode);
        cell.setText(c.text);
        cell.setDataLength(c.length);
        EXPECT_EQ(cell.text(), c.expected) << c.text;
    }
}

TEST(DataCell, RegroupsInPairsWithoutShiftingBytes)
{
    TaskDataWidget cell(0, nullptr, Editable);
    cell.setDataText("1122 3\taB");
    EXPECT_EQ(cell.dataText(), "11 22 03 aB ");
    cell.slot_clearText(2);
    EXPECT_EQ(cell.dataText(), "11 22 ");
    cell.slot_clearText(0);
    EXPECT_EQ(cell.dataText(), "");
}

TEST(DataCell, OnlyTheEditableCellTakesTypingAndReportsItsDigits)
{
    TaskDataWidget fixed(0);
    testkit::type(child<QLineEdit>(fixed), "11");
    EXPECT_EQ(fixed.text(), "00 11 22 33 44 55 66 77");

    TaskDataWidget cell(4, nullptr, Editable);
    std::pair<int, int> report;
    QObject::connect(&cell, &TaskDataWidget::singl_length, [&](int digits, int row) { report = {digits, row}; });
    testkit::type(child<QLineEdit>(cell), "11 22 3");
    EXPECT_EQ(report, std::pair(5, 4));
}

TEST(DataCell, TheEditorGetsTheRowsIdentifierAndOnlyOkWritesBack)
{
    for (const auto& [mode, radixText] : {std::pair(ReadOnly, "Data (HEX)"), std::pair(Editable, "Date (HEX)")}) {
        TaskDataWidget cell(7, nullptr, mode);
        cell.setText("0102");
        QObject::connect(&cell, &TaskDataWidget::getID, [&](int row) { cell.slot_getID(QString("A%1").arg(row)); });

        testkit::Dialogs dialogs;
        for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
            dialogs.onNext<DataDetailsWdiget>([&](DataDetailsWdiget& editor) {
                EXPECT_EQ(child<QLineEdit>(editor, "m_pLineEditID").text(), "0xA7");
                EXPECT_EQ(child<QComboBox>(editor, "m_pComboBoxDataType").currentText(), radixText);
                child<QLineEdit>(editor, "m_pLineEditASC").setText("zÿ");
                editor.done(result);
            });
            testkit::click(child<QPushButton>(cell));
            EXPECT_EQ(cell.text(), result == QDialog::Accepted ? "7A FF " : "0102");
        }
    }
}

TEST(DataCell, MayBeDeletedWhileItsEditorIsOpen)
{
    auto cell = std::make_unique<TaskDataWidget>(0);
    testkit::Dialogs dialogs;
    dialogs.onNext<DataDetailsWdiget>([&](DataDetailsWdiget& editor) {
        cell.reset();
        editor.accept();
    });
    cell->onPushButtonDataEdite();
    EXPECT_FALSE(cell);
}

} // namespace

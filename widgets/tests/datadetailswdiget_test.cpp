#include "widgets/datadetailswdiget.h"

#include "testing/qtkit/qtkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using testkit::child;

struct Editor : DataDetailsWdiget {
    Editor(int length, const char* hex, int mode = EditMode, Variant variant = Variant::Analyser)
        : DataDetailsWdiget(length, "7FF", QByteArray::fromHex(hex), mode, nullptr, variant)
    {
        show();
    }

    QLineEdit* cell(int i) { return qobject_cast<QLineEdit*>(table.cellWidget(2 * (i / 16) + 1, i % 16)); }

    QString cells()
    {
        QStringList texts;
        for (int i = 0; cell(i); ++i)
            texts.append(cell(i)->text());
        return texts.join(' ');
    }

    QTableWidget& table = child<QTableWidget>(*this);
    QLineEdit& textLine = child<QLineEdit>(*this, "m_pLineEditASC");
    QComboBox& radix = child<QComboBox>(*this, "m_pComboBoxDataType");
    QComboBox& order = child<QComboBox>(*this, "m_pComboBoxRestType");
    QPushButton& fill = child<QPushButton>(*this, "m_pPushButtonFill");
    QPushButton& ok = child<QPushButton>(*this, "m_pPushButtonOK");
};

TEST(ByteEditor, HasExactlyTheCellsOfItsLength)
{
    const struct {
        int length;
        const char* given;
        int rows;
        QByteArray data;
        QString text;
    } cases[] = {
        {0, "41", 0, "", ""},
        {-1, "41", 0, "", ""},
        {2, "414243", 2, "AB", "AB"},
        {3, "004142", 2, QByteArray("\0AB", 3), ""},
        {20, "41E9", 4, QByteArray("A\xE9") + QByteArray(18, 0), "Aé"},
        {64, "", 8, QByteArray(64, 0), ""},
    };
    for (const auto& c : cases) {
        Editor editor(c.length, c.given);
        EXPECT_EQ(editor.table.rowCount(), c.rows);
        EXPECT_EQ(editor.getData(), c.data);
        EXPECT_EQ(editor.textLine.text(), c.text);
    }
    EXPECT_EQ(Editor(20, "").table.item(2, 3)->text(), "19");
}

TEST(ByteEditor, RadixesKeepTheValuesAndRefuseWhatIsNoByte)
{
    Editor editor(2, "FF05");
    editor.radix.setCurrentIndex(1);
    EXPECT_EQ(editor.cells(), "255 5");
    testkit::type(*editor.cell(1), "256");
    editor.radix.setCurrentIndex(2);
    EXPECT_EQ(editor.cells(), "11111111 00011001");
    EXPECT_GT(editor.table.columnWidth(0), editor.fontMetrics().horizontalAdvance("00000000"));
    testkit::type(*editor.cell(1), "1021");
    editor.radix.setCurrentIndex(0);
    EXPECT_EQ(editor.cells(), "FF 05");
    EXPECT_EQ(editor.table.columnWidth(0), 43);
    editor.cell(0)->clear();
    EXPECT_EQ(editor.getData(), QByteArray::fromHex("0005"));
}

TEST(ByteEditor, FillWrapsWithinAByte)
{
    const struct {
        int order;
        const char *start, *cells, *text;
    } cases[] = {{0, "FE", "fe ff 00 01", "þÿ"}, {1, "0", "00 ff fe fd", ""}, {2, "4a", "4a 4a 4a 4a", "JJJJ"}};
    Editor editor(4, "");
    for (const auto& c : cases) {
        editor.order.setCurrentIndex(c.order);
        testkit::type(child<QLineEdit>(editor, "m_pLineEditVal"), c.start);
        testkit::click(editor.fill);
        EXPECT_EQ(editor.cells(), c.cells);
        EXPECT_EQ(editor.textLine.text(), c.text);
    }
}

TEST(ByteEditor, CellsAndTextLineFollowEachOther)
{
    Editor editor(4, "11223344");
    testkit::type(editor.textLine, "Az");
    EXPECT_EQ(editor.cells(), "41 7a 00 00");
    editor.textLine.setText("é中");
    EXPECT_EQ(editor.cells(), "41 7a 00 00");

    testkit::type(*editor.cell(3), "43");
    EXPECT_EQ(editor.textLine.text(), "Az");
    testkit::type(*editor.cell(2), "e9");
    EXPECT_EQ(editor.textLine.text(), "AzéC");
    EXPECT_EQ(editor.getData(), QByteArray::fromHex("417AE943"));
}

TEST(ByteEditor, OnlyEditModeCanBeAccepted)
{
    Editor view(1, "11", Editor::ViewMode);
    EXPECT_FALSE(view.ok.isVisible() || view.fill.isVisible() || view.order.isVisible());
    Editor edit(1, "11");
    testkit::click(edit.ok);
    EXPECT_EQ(edit.result(), QDialog::Accepted);
}

// Each program's form has its own height; the title bar comes on top of it.
TEST(ByteEditor, EachProgramsFormKeepsItsSize)
{
    for (const auto& [variant, size] : {std::pair{Editor::Variant::Analyser, QSize(704, 363)},
                                        std::pair{Editor::Variant::OfflineTool, QSize(704, 311)}}) {
        const Editor editor(8, "11", Editor::EditMode, variant);
        EXPECT_EQ(editor.getCenterWidget()->size(), size);
    }
}

} // namespace

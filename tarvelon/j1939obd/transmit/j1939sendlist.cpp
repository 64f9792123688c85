#include "tarvelon/j1939obd/transmit/j1939sendlist.h"

#include "tarvelon/j1939obd/columnwidths.h"
#include "tarvelon/j1939obd/transmit/datatext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kColumnWidths[] = {40, 80, 100, 130, 80, 130, 130, 50, 80};
constexpr int kEditorButtonWidth = 30;

// The caret stays behind the digit that it followed.
void pairDigits(QLineEdit& edit)
{
    const int digits = edit.text().left(edit.cursorPosition()).remove(' ').size();
    edit.setText(datatext::paired(edit.text()));
    edit.setCursorPosition(digits > 0 ? digits + (digits - 1) / 2 : 0);
}

} // namespace

J1939SendList::J1939SendList(QWidget* parent) : QTableWidget(0, J1939SendRow::ColumnCount, parent)
{
    setAlternatingRowColors(true);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    connect(this, &QWidget::customContextMenuRequested, this, &J1939SendList::onTreecustomContextMenuRequested);
}

void J1939SendList::retranslate()
{
    setHorizontalHeaderLabels({tr("Serial Number"), tr("Send Mode"), tr("Message Description"), tr("J1939 IDArea"),
                               tr("Message Protocol"), tr("Frame Information"), tr("DATA"), tr("Number of Sends"),
                               tr("Interval(ms)")});
    setColumnWidths(*this, kColumnWidths);
}

J1939SendRow J1939SendList::rowAt(int row) const
{
    J1939SendRow content{item(row, J1939SendRow::SerialNumber)->checkState()};
    for (int column = 0; column < J1939SendRow::ColumnCount; ++column)
        content.texts[column] = column == J1939SendRow::Data ? dataEdit(row).text() : item(row, column)->text();
    return content;
}

std::vector<J1939SendRow> J1939SendList::rows() const
{
    std::vector<J1939SendRow> result;
    for (int row = 0; row < rowCount(); ++row)
        result.push_back(rowAt(row));
    return result;
}

void J1939SendList::setRows(const std::vector<J1939SendRow>& rows)
{
    setRowCount(0);
    for (const J1939SendRow& row : rows)
        appendRow(row);
}

void J1939SendList::appendRow(const J1939SendRow& content)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; const QString& text : content.texts) {
        if (column == J1939SendRow::Data)
            setCellWidget(row, column, createDataCell(text.isEmpty() ? " " : text));
        else
            setItem(row, column, new QTableWidgetItem(text));
        ++column;
    }
    item(row, J1939SendRow::SerialNumber)->setCheckState(content.checkState);
    setupRowCells(row);
}

QWidget* J1939SendList::createDataCell(const QString& data)
{
    auto* cell = new QWidget;

    auto* edit = new QLineEdit;
    edit->setMaxLength(std::numeric_limits<int>::max()); // The default would cut a long CAN FD message.
    edit->setText(data);
    edit->setCursorPosition(0);
    edit->setAlignment(Qt::AlignCenter);
    edit->setPlaceholderText("请输入十六进制数据");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f ]*"), edit));
    connect(edit, &QLineEdit::textEdited, edit, [edit] { pairDigits(*edit); });

    auto* button = new QPushButton("...");
    button->setFixedWidth(kEditorButtonWidth);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this, cell] { onDATAeditList(cell); });

    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(3);
    layout->addWidget(edit);
    layout->addWidget(button);
    return cell;
}

void J1939SendList::setupRowCells(int row)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        }
    }
}

QLineEdit& J1939SendList::dataEdit(int row) const
{
    return *cellWidget(row, J1939SendRow::Data)->findChild<QLineEdit*>();
}

void J1939SendList::onDATAeditList(const QWidget* cell)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, J1939SendRow::Data) != cell)
            continue;
        if (const auto message = rowAt(row).message(QRegularExpression::CaseInsensitiveOption))
            datatext::editBytes(dataEdit(row), message->length, message->idText);
    }
}

void J1939SendList::onTreecustomContextMenuRequested()
{
    if (rowCount() == 0)
        return;
    QMenu menu(this);
    menu.addAction(tr("Delete"), this, &J1939SendList::deleteRow);
    menu.exec(QCursor::pos());
}

void J1939SendList::deleteRow()
{
    removeRow(currentRow() >= 0 ? currentRow() : rowCount() - 1);
    for (int row = 0; row < rowCount(); ++row)
        item(row, J1939SendRow::SerialNumber)->setText(QString::number(row + 1));
}

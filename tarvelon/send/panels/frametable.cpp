#include "tarvelon/send/panels/frametable.h"

#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/panels/panelparts.h"
#include "widgets/storedchoice.h"
#include "widgets/taskdatawidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {

constexpr int kListRowHeight = 20;
constexpr int kHeaderHeight = 24;

} // namespace

FrameTable::FrameTable(QWidget* parent) : QTableWidget(parent)
{
    verticalHeader()->setMinimumSectionSize(kListRowHeight);
    verticalHeader()->setDefaultSectionSize(kListRowHeight);
    horizontalHeader()->setMinimumSectionSize(kListRowHeight);
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollMode(ScrollPerPixel);
}

void FrameTable::setColumns(const Columns& columns, const QList<int>& widths)
{
    m_columns = columns;
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

TaskData FrameTable::newFrame(int protocol)
{
    return {.protocol = quint8(protocol),
            .sendTimes = 1,
            .dataLen = ovix::ClassicDataSize,
            .strData = "00 11 22 33 44 55 66 77"};
}

int FrameTable::appendRow(const TaskData& frame, const QString& idText, int highestProtocol)
{
    const QSignalBlocker noItemChanges(this);
    const int row = rowCount();
    insertRow(row);
    setItem(row, m_columns.name, new QTableWidgetItem(frame.name));
    setItem(row, m_columns.sendTimes, new QTableWidgetItem(QString::number(frame.sendTimes)));
    setItem(row, m_columns.sendInterval, new QTableWidgetItem(QString::number(frame.sendInterval)));

    auto* id = new QLineEdit(idText);
    id->setFrame(false);
    setCellWidget(row, m_columns.id, id);
    addBox(row, m_columns.frameType, frameTypeTexts(), frame.frameType);
    addBox(row, m_columns.frameFormat, frameFormatTexts(), frame.frameFormat);

    QComboBox* protocols = addBox(row, m_columns.protocol, {}, 0);
    PanelParts::offerProtocols(protocols, highestProtocol);
    selectOrFirst(protocols, frame.protocol);

    const bool classic = protocols->currentIndex() == ovix::ProtocolCan;
    QComboBox* lengths = addBox(row, m_columns.length, {}, 0);
    PanelParts::offerLengths(lengths, protocols->currentIndex());
    lengths->setCurrentText(
        QString::number(classic ? std::min<int>(frame.dataLen, ovix::ClassicDataSize) : frame.dataLen));

    auto* data = new TaskDataWidget(row);
    data->setText(frame.strData);
    setCellWidget(row, m_columns.data, data);

    connect(protocols, qOverload<int>(&QComboBox::currentIndexChanged), this, &FrameTable::onComboBoxProChanged);
    connect(lengths, qOverload<int>(&QComboBox::currentIndexChanged), this, &FrameTable::onDataLenChanged);
    connect(data, &TaskDataWidget::getID, this, &FrameTable::getID);
    return row;
}

TaskData FrameTable::frameAt(int row) const
{
    return {.id = PanelParts::identifierOf(idEdit(row)->text()),
            .frameType = quint8(box(row, m_columns.frameType)->currentIndex()),
            .frameFormat = quint8(box(row, m_columns.frameFormat)->currentIndex()),
            .protocol = quint8(box(row, m_columns.protocol)->currentIndex()),
            .sendTimes = item(row, m_columns.sendTimes)->text().toUInt(),
            .sendInterval = item(row, m_columns.sendInterval)->text().toUInt(),
            .dataLen = box(row, m_columns.length)->currentText().toUShort(),
            .strData = dataCell(row)->text(),
            .name = item(row, m_columns.name)->text()};
}

void FrameTable::removeSelectedRow()
{
    if (const auto selected = selectedItems(); !selected.isEmpty())
        removeRow(selected.first()->row());
}

bool FrameTable::checkIdentifiers()
{
    for (int row = 0; row < rowCount(); ++row) {
        const TaskData frame = frameAt(row);
        if (frame.id > maxIdentifier(frame.frameType)) {
            selectRow(row);
            return PanelParts::checkIdentifier(parentWidget(), frame.id, frame.frameType);
        }
    }
    return true;
}

void FrameTable::retranslateRows()
{
    for (int row = 0; row < rowCount(); ++row) {
        setItemTexts(row, m_columns.frameType, frameTypeTexts());
        setItemTexts(row, m_columns.frameFormat, frameFormatTexts());
        PanelParts::retranslateProtocols(box(row, m_columns.protocol));
    }
}

QComboBox* FrameTable::addBox(int row, int column, const QStringList& items, qint64 index)
{
    auto* choice = new QComboBox;
    choice->addItems(items);
    selectOrFirst(choice, index);
    setCellWidget(row, column, choice);
    return choice;
}

void FrameTable::setItemTexts(int row, int column, const QStringList& texts)
{
    for (int index = 0; index < texts.size(); ++index)
        box(row, column)->setItemText(index, texts[index]);
}

QComboBox* FrameTable::box(int row, int column) const
{
    return static_cast<QComboBox*>(cellWidget(row, column));
}

QLineEdit* FrameTable::idEdit(int row) const
{
    return static_cast<QLineEdit*>(cellWidget(row, m_columns.id));
}

int FrameTable::rowOf(const QObject* cell, int column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, column) == cell)
            return row;
    }
    return -1;
}

// The data keeps its bytes; a frame takes as many of them as its length says.
void FrameTable::onComboBoxProChanged(int nIndex)
{
    QComboBox* lengths = box(rowOf(sender(), m_columns.protocol), m_columns.length);
    const QSignalBlocker blocker(lengths);
    PanelParts::offerLengths(lengths, nIndex);
    lengths->setCurrentText(QString::number(ovix::ClassicDataSize));
}

void FrameTable::onDataLenChanged()
{
    const int row = rowOf(sender(), m_columns.length);
    const int length = box(row, m_columns.length)->currentText().toInt();
    dataCell(row)->setDataLength(length);
    Q_EMIT lengthChanged(row, length);
}

void FrameTable::getID()
{
    const int row = rowOf(sender(), m_columns.data);
    dataCell(row)->slot_getID(idEdit(row)->text());
}

void FrameTable::onMoveRow(int currentRow, int toRow)
{
    setFocus();
    if (currentRow < 0 || toRow < 0 || toRow > rowCount())
        return;
    const QSignalBlocker noItemChanges(this);
    const bool upward = toRow < currentRow;
    insertRow(toRow);
    const int source = upward ? currentRow + 1 : currentRow;
    for (int column = 0; column < columnCount(); ++column) {
        if (QWidget* widget = cellWidget(source, column))
            setCellWidget(toRow, column, widget);
        else
            setItem(toRow, column, takeItem(source, column));
    }
    removeRow(source);
    selectRow(upward ? toRow : toRow - 1);
}

TaskDataWidget* FrameTable::dataCell(int row) const
{
    return static_cast<TaskDataWidget*>(cellWidget(row, m_columns.data));
}

QStringList FrameTable::frameTypeTexts()
{
    return {tr("Standard frame"), tr("Extend frame")};
}

QStringList FrameTable::frameFormatTexts()
{
    return {tr("Data frame"), tr("Remote frame")};
}

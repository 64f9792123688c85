#include "tools/offline/sendlisttable.h"

#include "common/canlimits.h"
#include "drivers/include/ovix.h"
#include "widgets/choicebox.h"
#include "widgets/taskdatawidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>

#include <algorithm>

using offline::ListRow;
using offline::TaskData;

namespace {

constexpr int kRowHeight = 20;
constexpr int kRowsPerRepaint = 100;
constexpr std::pair<SendListTable::Column, int> kColumnWidths[] = {
    {SendListTable::Channel, 100},  {SendListTable::FrameType, 150}, {SendListTable::FrameFormat, 150},
    {SendListTable::Protocol, 100}, {SendListTable::Times, 100},     {SendListTable::Interval, 150},
    {SendListTable::Length, 100},   {SendListTable::Data, 200},
};

QStringList lengthItems(int longest)
{
    QStringList items;
    for (const int length : kDataLengths) {
        if (length <= longest)
            items << QString::number(length);
    }
    return items;
}

QComboBox* makeSelector(const QStringList& items, int index)
{
    auto* selector = new ChoiceBox;
    selector->addItems(items);
    selector->setCurrentIndex(index);
    return selector;
}

QLineEdit* makeLine(const QString& text, const QRegularExpression& accepted)
{
    auto* line = new QLineEdit(text);
    line->setValidator(new QRegularExpressionValidator(accepted, line));
    return line;
}

} // namespace

SendListTable::SendListTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent), m_pMenu(new QMenu(this))
{
    setHorizontalHeaderLabels({tr("Channel"), tr("ID(HEX)"), tr("Frame type"), tr("Frame format"), tr("Protocol"),
                               tr("Times"), tr("Interval(0.1ms)"), tr("Len"), tr("Data")});
    horizontalHeader()->setStretchLastSection(true);
    for (const auto& [column, width] : kColumnWidths)
        setColumnWidth(column, width);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    m_pMenu->addAction(tr("Add"), this, &SendListTable::onActionAdd);
    m_pMenu->addAction(tr("Delete"), this, &SendListTable::onActionDelete);
    m_pMenu->addAction(tr("ClearAll"), this, &SendListTable::onActionClearAll);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &SendListTable::onCustomContextMenuRequested);
}

void SendListTable::setChannelCount(int count)
{
    m_channelCount = count;
    for (int row = 0; row < rowCount(); ++row)
        offerChannels(selector(row, Channel), selector(row, Channel)->currentIndex());
}

std::vector<ListRow> SendListTable::rows() const
{
    std::vector<ListRow> rows;
    for (int row = 0; row < rowCount(); ++row) {
        rows.push_back({.channel = selector(row, Channel)->currentIndex(),
                        .id = line(row, Id)->text(),
                        .frameType = selector(row, FrameType)->currentIndex(),
                        .frameFormat = selector(row, FrameFormat)->currentIndex(),
                        .protocol = selector(row, Protocol)->currentIndex(),
                        .times = line(row, Times)->text(),
                        .interval = line(row, Interval)->text(),
                        .length = length(row),
                        .data = dataCell(row)->dataText()});
    }
    return rows;
}

void SendListTable::setRows(const std::vector<ListRow>& rows)
{
    onActionClearAll();
    // A visible table lays all its cell widgets out again for each new one.
    viewport()->hide();
    setRowCount(int(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        fillRow(row, rows[row]);
        dataCell(row)->setDataText(rows[row].data);
        // The window goes on painting. Input waits, as the list is not whole yet.
        if ((row + 1) % kRowsPerRepaint == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    viewport()->show();
}

std::optional<std::vector<TaskData>> SendListTable::getData()
{
    std::vector<TaskData> tasks;
    for (const ListRow& row : rows()) {
        const std::optional<TaskData> task = offline::toTaskData(row);
        if (!task) {
            selectRow(int(tasks.size()));
            return std::nullopt;
        }
        tasks.push_back(*task);
    }
    return tasks;
}

void SendListTable::setData(const std::vector<TaskData>& tasks)
{
    std::vector<ListRow> rows;
    std::ranges::transform(tasks, std::back_inserter(rows), offline::toListRow);
    setRows(rows);
    for (int row = 0; row < rowCount(); ++row)
        limitDataToLength(row);
}

void SendListTable::onActionAdd()
{
    const int row = currentRow() + 1;
    insertRow(row);
    fillRow(row, {});
    limitDataToLength(row);
}

void SendListTable::onActionDelete()
{
    removeRow(currentRow());
}

void SendListTable::onActionClearAll()
{
    clearContents();
    setRowCount(0);
}

void SendListTable::onPushButtonUp()
{
    onMoveRow(currentRow(), currentRow() - 1);
}

void SendListTable::onPushButtonDown()
{
    onMoveRow(currentRow(), currentRow() + 2);
}

// The table follows the focus of its cell widgets by itself, but not that of a data cell's line and button.
bool SendListTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const auto* cell = qobject_cast<TaskDataWidget*>(watched->parent()))
            setCurrentCell(rowOf(cell, Data), Data);
    }
    return QTableWidget::eventFilter(watched, event);
}

void SendListTable::fillRow(int row, const ListRow& content)
{
    // Texts from a file begin with blanks.
    static const QRegularExpression upTo255(" *(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])");
    static const QRegularExpression fiveDigits(" *[0-9]{5}");
    static const QStringList lengths = lengthItems(ovix::FdDataSize);

    auto* channel = new ChoiceBox;
    offerChannels(channel, content.channel);
    auto* protocol = makeSelector({"CAN", "CANFD", tr("FD BRS")}, content.protocol);
    auto* length = makeSelector(lengths, lengths.indexOf(QString::number(content.length)));
    auto* data = new TaskDataWidget(row, nullptr, TaskDataWidget::Mode::Editable);
    data->setText(content.data);

    QWidget* const cells[ColumnCount] = {
        channel,
        new QLineEdit(content.id),
        makeSelector({tr("Standard frame"), tr("Extend frame")}, content.frameType),
        makeSelector({tr("Data frame"), tr("Remote frame")}, content.frameFormat),
        protocol,
        makeLine(content.times, upTo255),
        makeLine(content.interval, fiveDigits),
        length,
        data,
    };
    for (int column = 0; QWidget * cell : cells) {
        cell->setContextMenuPolicy(Qt::NoContextMenu);
        setCellWidget(row, column++, cell);
    }
    for (QWidget* part : data->findChildren<QWidget*>())
        part->installEventFilter(this);

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(protocol, indexChanged, this, [this, protocol] { onComboBoxProChanged(rowOf(protocol, Protocol)); });
    connect(length, indexChanged, this, [this, length] { onDataLenChanged(rowOf(length, Length)); });
    connect(data, &TaskDataWidget::getID, this, [this, data] {
        if (const QLineEdit* id = line(rowOf(data, Data), Id))
            data->slot_getID(id->text());
    });
}

void SendListTable::limitDataToLength(int row)
{
    TaskDataWidget* data = dataCell(row);
    connect(data, &TaskDataWidget::singl_length, this,
            [this, data](int hexDigits) { slot_getTextLen(hexDigits, rowOf(data, Data)); });
}

void SendListTable::offerChannels(QComboBox* selector, int channel) const
{
    const int count = std::max(m_channelCount, std::min(channel, offline::kMaxChannels - 1) + 1);
    QStringList items;
    for (int number = 0; number < count; ++number)
        items << tr("Channel%1").arg(number);
    selector->clear();
    selector->addItems(items);
    selector->setCurrentIndex(channel);
}

void SendListTable::onCustomContextMenuRequested()
{
    m_pMenu->exec(QCursor::pos());
}

/// Puts the row in front of the present row `to`.
void SendListTable::onMoveRow(int from, int to)
{
    setFocus();
    if (from < 0 || to < 0 || to > rowCount())
        return;
    insertRow(to);
    const bool up = to < from;
    const int source = up ? from + 1 : from;
    for (int column = 0; column < ColumnCount; ++column)
        setCellWidget(to, column, cellWidget(source, column));
    removeRow(source);
    selectRow(up ? to : to - 1);
}

void SendListTable::onComboBoxProChanged(int row)
{
    if (row < 0)
        return;
    const bool classic = selector(row, Protocol)->currentIndex() == ovix::ProtocolCan;
    const int longest = classic ? ovix::ClassicDataSize : ovix::FdDataSize;
    QComboBox* lengths = selector(row, Length);
    if (length(row) > longest)
        lengths->setCurrentText(QString::number(longest));

    const int index = lengths->currentIndex();
    const QSignalBlocker keepData(lengths);
    lengths->clear();
    lengths->addItems(lengthItems(longest));
    lengths->setCurrentIndex(index);
}

void SendListTable::onDataLenChanged(int row)
{
    if (row >= 0)
        dataCell(row)->setDataLength(length(row));
}

void SendListTable::slot_getTextLen(int hexDigits, int row)
{
    if (row < 0 || hexDigits <= 2 * length(row))
        return;
    dataCell(row)->slot_clearText(length(row));
    Q_EMIT dataTooLong();
}

int SendListTable::rowOf(const QWidget* cell, Column column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, column) == cell)
            return row;
    }
    return -1;
}

QComboBox* SendListTable::selector(int row, Column column) const
{
    return static_cast<QComboBox*>(cellWidget(row, column));
}

QLineEdit* SendListTable::line(int row, Column column) const
{
    return static_cast<QLineEdit*>(cellWidget(row, column));
}

TaskDataWidget* SendListTable::dataCell(int row) const
{
    return static_cast<TaskDataWidget*>(cellWidget(row, Data));
}

int SendListTable::length(int row) const
{
    return selector(row, Length)->currentText().toInt();
}

#include "tarvelon/channel/table/frametablepresenter.h"

#include "common/bytespan.h"
#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/channel/table/canfddatastablewidget.h"
#include "tarvelon/channel/table/displaydatawidget.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/device/ovixcanfdinterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace {

constexpr std::chrono::milliseconds kClickDelay{80};
constexpr std::array<int, column::Total> kLeastWidths{70, 40, 85, 50, 80, 60, 65, 70, 50, 50, 40, 160, 60};
constexpr int kCellPadding = 10;
constexpr QColor kMatchColour(0, 120, 215);

} // namespace

FrameTablePresenter::FrameTablePresenter(CANFDDatasTableWidget& table, QScrollBar& scrollBar, ChannelPipeline& pipeline,
                                         bool withChannelColumn)
    : m_table(table), m_scrollBar(scrollBar), m_pipeline(pipeline), m_formatter{.withChannel = withChannelColumn}
{
    m_table.horizontalHeader()->setSectionResizeMode(column::Data, QHeaderView::Fixed);
    m_table.horizontalHeader()->setSectionResizeMode(column::Channel, QHeaderView::Fixed);
    connect(m_table.horizontalHeader(), &QHeaderView::sectionResized, this, &FrameTablePresenter::stretchDataColumn);
    buildRows();
    column::Choice all;
    all.fill(true);
    showColumns(all);
    retranslate();

    m_clickTimer.setSingleShot(true);
    m_clickTimer.setInterval(kClickDelay);
    connect(&m_clickTimer, &QTimer::timeout, this, &FrameTablePresenter::selectClickedCell);
    connect(&table, &CANFDDatasTableWidget::keyPress, this, &FrameTablePresenter::onTableKeyPress);
    connect(&table, &CANFDDatasTableWidget::tableWheelEvent, this, &FrameTablePresenter::onTableWheelEvent);
    connect(&table, &CANFDDatasTableWidget::tableResize, this, &FrameTablePresenter::onTableResize);
    connect(&table, &QTableWidget::cellClicked, this, &FrameTablePresenter::onClicked);
    connect(&table, &QTableWidget::cellDoubleClicked, this, &FrameTablePresenter::onDoubleClicked);
    connect(&scrollBar, &QScrollBar::valueChanged, this, &FrameTablePresenter::onTableSliderValueChanged);
}

void FrameTablePresenter::buildRows()
{
    m_page = {};
    m_table.buildRows();
    if (m_mode == DisplayMode::Classified) {
        for (int row = 0; row < m_table.rowCount(); ++row) {
            delete m_table.takeItem(row, column::Data);
            m_table.setCellWidget(row, column::Data, new DisplayDataWidget(&m_formatter.dataFormat));
        }
    }
}

void FrameTablePresenter::refill(int position)
{
    const int rowsBefore = filledRows();
    const int visibleRows = m_table.visibleRowCount();
    m_page = m_pipeline.display.page(position, visibleRows);
    m_formatter.names = DataHub::instance().nameMap.get();
    m_formatter.statusLayout = statusLayoutOf(OvixCANFDInterface::getInstance()->driverFamily());
    {
        const QSignalBlocker oneRepaintForAllCells(m_table.model());
        for (int row = 0; row < std::max(rowsBefore, filledRows()); ++row)
            fillRow(row, row < filledRows() ? &m_page.entries[row] : nullptr);
    }
    m_table.viewport()->update();

    const QSignalBlocker noSecondRefill(m_scrollBar);
    m_scrollBar.setRange(0, std::max(0, m_page.total - visibleRows));
    m_scrollBar.setPageStep(std::max(1, visibleRows));
    m_scrollBar.setValue(m_page.first);
}

void FrameTablePresenter::fillRow(int row, const ClassifiedEntry* entry)
{
    const int number = m_page.first + row;
    TableRow content;
    if (entry && m_mode == DisplayMode::Scroll)
        content = m_formatter.fillScrollRow(entry->lastFrame, number);
    else if (entry)
        content = m_formatter.fillClassifiedRow(*entry, number);

    const QBrush colour(QColor::fromRgb(content.argb));
    for (int column = 0; column < column::Total; ++column) {
        if (QTableWidgetItem* item = m_table.item(row, column)) {
            item->setText(content.texts[column]);
            item->setForeground(colour);
        }
    }
    if (auto* cell = qobject_cast<DisplayDataWidget*>(m_table.cellWidget(row, column::Data))) {
        cell->clear();
        if (entry) {
            cell->setData(toByteArray(entry->previousFrame.bytes()));
            cell->setData(toByteArray(entry->lastFrame.bytes()));
        }
    }
}

void FrameTablePresenter::refillInPlace()
{
    const bool atTail = m_scrollBar.value() == m_scrollBar.maximum();
    refill(atTail ? DisplayBuffer::kTail : m_scrollBar.value());
}

void FrameTablePresenter::setDisplayMode(DisplayMode mode)
{
    m_mode = mode;
    m_pipeline.display.setMode(mode);
    buildRows();
    applyColumnChoice();
    refill(DisplayBuffer::kTail);
}

void FrameTablePresenter::setTimeMode(int mode)
{
    m_formatter.timeMode = mode;
    retranslate();
}

void FrameTablePresenter::setDataFormat(int format)
{
    m_formatter.dataFormat = format;
    refillInPlace();
}

void FrameTablePresenter::applyColumnChoice()
{
    showColumns(column::loadChoice());
}

void FrameTablePresenter::showColumns(column::Choice shown)
{
    shown[column::Count] = shown[column::Period] = m_mode == DisplayMode::Classified;
    shown[column::Channel] = m_formatter.withChannel;
    for (int column = 0; column < column::Total; ++column)
        m_table.setColumnHidden(column, !shown[column]);
    stretchDataColumn();
}

void FrameTablePresenter::retranslate()
{
    const QString time = tr("Time") + (m_formatter.timeMode == TimeOfDay ? "" : "(us)");
    m_table.setHorizontalHeaderLabels({tr("Num"), tr("DIR"), time, tr("Name"), "ID", tr("Count"), tr("Period(ms)"),
                                       tr("CAN type"), tr("Format"), tr("Type"), tr("Len"), tr("Data"), tr("Channel")});
    fitColumns();
    refillInPlace();
}

/// Widens the columns whose usual texts would be cut off in this font and language.
void FrameTablePresenter::fitColumns()
{
    const RowFormatter plain;
    const TableRow samples[] = {
        plain.fillClassifiedRow({.lastFrame = {.idWord = 0x1DDDDDDD | ovix::RemoteBit, .timeStamp = 10'000'000}}, 0),
        plain.fillScrollRow({.idWord = ovix::ExtendedBit, .flags = ovix::KindFdBrs}, 0),
        plain.fillScrollRow({.errorMarker = 1}, 0),
    };
    const QFontMetrics metrics = m_table.fontMetrics();
    for (int column = 0; column < column::Total; ++column) {
        if (column == column::Data)
            continue;
        int textWidth = metrics.horizontalAdvance(m_table.horizontalHeaderItem(column)->text());
        for (const TableRow& sample : samples)
            textWidth = std::max(textWidth, metrics.horizontalAdvance(sample.texts[column]));
        m_table.setColumnWidth(column, std::max(kLeastWidths[column], textWidth + kCellPadding));
    }
}

/// The header's own stretching would squeeze the data out of a narrow window; this way the table scrolls sideways.
void FrameTablePresenter::stretchDataColumn()
{
    int room = m_table.viewport()->width();
    for (int column = 0; column < column::Total; ++column)
        room -= column == column::Data ? 0 : m_table.columnWidth(column);
    m_table.setColumnWidth(column::Data, std::max(kLeastWidths[column::Data], room));
}

std::optional<Ovix_CANFD_Data> FrameTablePresenter::selectedFrame() const
{
    const int row = m_table.selectedRow();
    return row >= 0 && row < filledRows() ? std::optional(m_page.entries[row].lastFrame) : std::nullopt;
}

std::optional<FrameTablePresenter::Match> FrameTablePresenter::find(std::uint32_t id, bool up)
{
    const std::vector<int> matches = m_pipeline.display.findAllMatches(id);
    if (matches.empty())
        return std::nullopt;

    const int currentRow = std::max(0, m_table.currentRow());
    const int start = currentRow < filledRows() ? m_page.first + currentRow : 0;
    const int total = static_cast<int>(matches.size());
    const auto neighbour = up ? std::ranges::lower_bound(matches, start) - matches.begin() - 1
                              : std::ranges::upper_bound(matches, start) - matches.begin();
    const int found = (static_cast<int>(neighbour) + total) % total;

    const int position = matches[found];
    const bool visible = position >= m_page.first && position < m_page.first + filledRows();
    refill(visible ? m_page.first : std::max(0, position - m_table.visibleRowCount() / 2));
    m_table.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table.selectRow(position - m_page.first);

    // The search dialog has the focus, and the colour of an inactive selection is easily missed.
    QPalette palette = m_table.palette();
    palette.setColor(QPalette::Highlight, kMatchColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_table.setPalette(palette);
    return Match{found + 1, total};
}

void FrameTablePresenter::onCopy()
{
    if (const QTableWidgetItem* item = m_table.item(m_clickedRow, m_clickedColumn))
        QGuiApplication::clipboard()->setText(item->text());
}

void FrameTablePresenter::onTableResize()
{
    stretchDataColumn();
    refillInPlace();
}

void FrameTablePresenter::onTableSliderValueChanged(int nVal)
{
    if (!m_pipeline.state.receiving)
        refill(nVal);
}

void FrameTablePresenter::onTableKeyPress(int nKey)
{
    if (!m_pipeline.state.isBusy())
        m_table.stepSelection(nKey == Qt::Key_Up, filledRows(), m_scrollBar);
}

void FrameTablePresenter::onTableWheelEvent(int nVal)
{
    onTableKeyPress(nVal > 0 ? Qt::Key_Up : Qt::Key_Down);
}

void FrameTablePresenter::onClicked(int r, int c)
{
    if (std::exchange(m_doubleClicked, false))
        m_table.clearSelection();
    m_clickedRow = r;
    m_clickedColumn = c;
    m_clickTimer.start();
}

void FrameTablePresenter::selectClickedCell()
{
    m_table.setSelectionBehavior(QAbstractItemView::SelectRows);
    if (QTableWidgetItem* item = m_table.item(m_clickedRow, m_clickedColumn))
        m_table.setCurrentItem(item);
}

void FrameTablePresenter::onDoubleClicked(int r, int c)
{
    m_clickTimer.stop();
    if (r >= filledRows() || m_mode == DisplayMode::Classified)
        return;
    QTableWidgetItem* item = m_table.item(r, c);
    m_table.setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table.clearSelection();
    m_table.setCurrentItem(item);
    m_doubleClicked = true;
    QGuiApplication::clipboard()->setText(item->text());
}

#include "tarvelon/device/filterdialog.h"

#include "common/files.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "ui_filterwidget.h"
#include "widgets/filedialogs.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>

namespace {

enum Column { FrameTypeColumn, FilterTypeColumn, Id1Column, Id2Column };
constexpr int rowHeight = 20;

FilterRows acceptAllRows()
{
    return {{ovix::FilterStandard, ovix::FilterRange, "0x00", "0x7FF"},
            {ovix::FilterExtended, ovix::FilterRange, "0x00", "0x1FFFFFFF"}};
}

// Copies as many rows of the frame type as the list has room for. False when some were left over.
bool fillList(const FilterRows& rows, ovix::FilterFrameType frameType, std::span<Ovix_FilterEntry> list,
              uint32_t& count)
{
    for (const FilterRow& row : rows) {
        // An imported row may have no filter type, and the adapter would not know what to make of it.
        if (row.frameType != frameType || row.filterType < 0)
            continue;
        if (count == list.size())
            return false;
        list[count++] = {frameType, static_cast<uint8_t>(row.filterType), filterfile::identifier(row.id1),
                         filterfile::identifier(row.id2)};
    }
    return true;
}

QComboBox* choiceLike(const QComboBox* model, int index)
{
    auto* box = new QComboBox;
    for (int i = 0; i < model->count(); ++i)
        box->addItem(model->itemText(i));
    box->setCurrentIndex(index);
    return box;
}

} // namespace

FilterDialog::FilterDialog(uint8_t channel, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::FilterWidget>()), m_channelFile(filterfile::channelPath(channel))
{
    ui->setupUi(this);
    ui->m_tableWidgetFilters->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->m_tableWidgetFilters->verticalHeader()->setMinimumSectionSize(rowHeight);
    ui->m_tableWidgetFilters->verticalHeader()->setDefaultSectionSize(rowHeight);
    connect(ui->m_pushButtonAdd, &QPushButton::clicked, this, &FilterDialog::onPushButtonAdd);
    connect(ui->m_pushButtonOK, &QPushButton::clicked, this, &FilterDialog::onPushButtonOK);
    connect(ui->m_pPushButtonSave, &QPushButton::clicked, this, &FilterDialog::onPushButtonClickedSave);
    connect(ui->m_pPushButtonLoad, &QPushButton::clicked, this, &FilterDialog::onPushButtonClickedLoad);
    connect(ui->m_tableWidgetFilters, &QWidget::customContextMenuRequested, this,
            &FilterDialog::onTableWidgetFilterscustomContextMenuRequested);

    LoadFilterFile();
    m_rowsAtOpening = rows();
}

FilterDialog::~FilterDialog() = default;

FilterBlock FilterDialog::filterData()
{
    const FilterRows table = rows();
    FilterBlock block;
    if (!fillList(table, ovix::FilterStandard, block.standard, block.standardCount))
        inform(tr("Standard frames cannot exceed 128"));
    if (!fillList(table, ovix::FilterExtended, block.extended, block.extendedCount))
        inform(tr("Extended frames cannot exceed 64"));
    return block;
}

FilterBlock FilterDialog::defaultFilterData()
{
    FilterBlock block;
    fillList(acceptAllRows(), ovix::FilterStandard, block.standard, block.standardCount);
    fillList(acceptAllRows(), ovix::FilterExtended, block.extended, block.extendedCount);
    return block;
}

void FilterDialog::emptyChannelFiles()
{
    for (int channel = 0; channel < OvixCANFDInterface::maxChannels; ++channel)
        QFile(filterfile::channelPath(channel)).open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void FilterDialog::closeEvent(QCloseEvent* event)
{
    const auto wantsCommit = [] {
        return QMessageBox::information(nullptr, tr("Hit"), tr("Whether to commit changes"),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    if (rows() != m_rowsAtOpening && wantsCommit() && !SaveFilterFile())
        event->ignore();
    else
        accept();
}

void FilterDialog::onPushButtonAdd()
{
    appendRow({ui->m_comboBoxFrameType->currentIndex(), ui->m_comboBoxFilterType->currentIndex(),
               "0x" + ui->m_lineEditStartID->text(), "0x" + ui->m_lineEditEndID->text()});
}

void FilterDialog::onPushButtonOK()
{
    if (SaveFilterFile())
        accept();
}

void FilterDialog::onTableWidgetFilterscustomContextMenuRequested()
{
    if (ui->m_tableWidgetFilters->currentRow() < 0)
        return;
    QMenu menu(this);
    menu.addAction(tr("Delete"), this, &FilterDialog::onActionDel);
    menu.exec(QCursor::pos());
}

void FilterDialog::onActionDel()
{
    ui->m_tableWidgetFilters->removeRow(ui->m_tableWidgetFilters->currentRow());
}

void FilterDialog::onPushButtonClickedSave()
{
    if (ui->m_tableWidgetFilters->rowCount() == 0) {
        inform(tr("List is empty"));
        return;
    }
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("JSON File(*.json)"));
    if (!path.isEmpty() && save(path))
        inform(tr("Save successfully"));
}

void FilterDialog::onPushButtonClickedLoad()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, tr("JSON File(*.json);;"));
    if (path.isEmpty())
        return;
    if (const std::optional<QByteArray> text = files::load(path))
        showFile(*text);
}

void FilterDialog::LoadFilterFile()
{
    QFile file(m_channelFile);
    if (!file.open(file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        return;
    if (file.size() > 0) {
        showFile(file.readAll());
    } else {
        setRows(acceptAllRows());
        filterfile::save(m_channelFile, acceptAllRows());
    }
}

bool FilterDialog::SaveFilterFile()
{
    return save(m_channelFile);
}

bool FilterDialog::save(const QString& path)
{
    const bool saved = filterfile::save(path, rows());
    if (!saved)
        inform(tr("Unable to write to file!"));
    return saved;
}

void FilterDialog::showFile(const QByteArray& text)
{
    if (const std::optional<FilterRows> loaded = filterfile::parse(text))
        setRows(*loaded);
    else
        inform(tr("Error loading file"));
}

FilterRows FilterDialog::rows() const
{
    const QTableWidget* table = ui->m_tableWidgetFilters;
    FilterRows result;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto choice = [&](Column column) {
            return static_cast<QComboBox*>(table->cellWidget(row, column))->currentIndex();
        };
        result.append({choice(FrameTypeColumn), choice(FilterTypeColumn), table->item(row, Id1Column)->text(),
                       table->item(row, Id2Column)->text()});
    }
    return result;
}

void FilterDialog::setRows(const FilterRows& rows)
{
    ui->m_tableWidgetFilters->setRowCount(0);
    for (const FilterRow& row : rows)
        appendRow(row);
}

void FilterDialog::appendRow(const FilterRow& row)
{
    QTableWidget* table = ui->m_tableWidgetFilters;
    const int index = table->rowCount();
    table->insertRow(index);
    table->setCellWidget(index, FrameTypeColumn, choiceLike(ui->m_comboBoxFrameType, row.frameType));
    table->setCellWidget(index, FilterTypeColumn, choiceLike(ui->m_comboBoxFilterType, row.filterType));
    table->setItem(index, Id1Column, new QTableWidgetItem(row.id1));
    table->setItem(index, Id2Column, new QTableWidgetItem(row.id2));
}

void FilterDialog::inform(const QString& text)
{
    QMessageBox::information(this, tr("Hit"), text);
}

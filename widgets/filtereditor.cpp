#include "widgets/filtereditor.h"

#include "common/files.h"
#include "ui_filterwidget.h"
#include "widgets/choicebox.h"
#include "widgets/filedialogs.h"
#include "widgets/popups.h"

#include <QMenu>
#include <QMessageBox>

namespace {

enum Column { FrameTypeColumn, FilterTypeColumn, Id1Column, Id2Column };
constexpr int kRowHeight = 20;

QComboBox* choiceLike(const QComboBox* model, int index)
{
    auto* box = new ChoiceBox;
    for (int i = 0; i < model->count(); ++i)
        box->addItem(model->itemText(i));
    box->setCurrentIndex(index);
    return box;
}

} // namespace

FilterEditor::FilterEditor(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::FilterWidget>())
{
    ui->setupUi(this);
    ui->m_tableWidgetFilters->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->m_tableWidgetFilters->verticalHeader()->setMinimumSectionSize(kRowHeight);
    ui->m_tableWidgetFilters->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(ui->m_pushButtonAdd, &QPushButton::clicked, this, &FilterEditor::onPushButtonAdd);
    connect(ui->m_pushButtonOK, &QPushButton::clicked, this, &FilterEditor::onPushButtonOK);
    connect(ui->m_pPushButtonSave, &QPushButton::clicked, this, &FilterEditor::onPushButtonClickedSave);
    connect(ui->m_pPushButtonLoad, &QPushButton::clicked, this, &FilterEditor::onPushButtonClickedLoad);
    connect(ui->m_tableWidgetFilters, &QWidget::customContextMenuRequested, this,
            &FilterEditor::onTableWidgetFilterscustomContextMenuRequested);
}

FilterEditor::~FilterEditor() = default;

void FilterEditor::onPushButtonAdd()
{
    appendRow({ui->m_comboBoxFrameType->currentIndex(), ui->m_comboBoxFilterType->currentIndex(),
               "0x" + ui->m_lineEditStartID->text(), "0x" + ui->m_lineEditEndID->text()});
}

void FilterEditor::onTableWidgetFilterscustomContextMenuRequested()
{
    if (ui->m_tableWidgetFilters->currentRow() < 0)
        return;
    QMenu menu(this);
    menu.addAction(tr("Delete"), this, &FilterEditor::onActionDel);
    menu.exec(QCursor::pos());
}

void FilterEditor::onActionDel()
{
    ui->m_tableWidgetFilters->removeRow(ui->m_tableWidgetFilters->currentRow());
}

void FilterEditor::onPushButtonClickedSave()
{
    if (ui->m_tableWidgetFilters->rowCount() == 0) {
        inform(tr("List is empty"));
        return;
    }
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, fileFilter());
    if (!path.isEmpty() && save(path))
        inform(tr("Save successfully"));
}

void FilterEditor::onPushButtonClickedLoad()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, fileFilter() + ";;");
    if (!path.isEmpty())
        load(path);
}

QString FilterEditor::fileFilter() const
{
    return tr("JSON File(*.json)");
}

void FilterEditor::load(const QString& path)
{
    if (const std::optional<QByteArray> text = files::load(path))
        showFile(*text);
}

bool FilterEditor::save(const QString& path)
{
    return filterfile::save(path, rows());
}

void FilterEditor::showFile(const QByteArray& text)
{
    if (const std::optional<FilterRows> loaded = filterfile::parse(text))
        setRows(*loaded);
    else
        inform(tr("Error loading file"));
}

FilterRows FilterEditor::rows() const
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

void FilterEditor::setRows(const FilterRows& rows)
{
    ui->m_tableWidgetFilters->setRowCount(0);
    for (const FilterRow& row : rows)
        appendRow(row);
}

void FilterEditor::appendRow(const FilterRow& row)
{
    QTableWidget* table = ui->m_tableWidgetFilters;
    const int index = table->rowCount();
    table->insertRow(index);
    table->setCellWidget(index, FrameTypeColumn, choiceLike(ui->m_comboBoxFrameType, row.frameType));
    table->setCellWidget(index, FilterTypeColumn, choiceLike(ui->m_comboBoxFilterType, row.filterType));
    table->setItem(index, Id1Column, new QTableWidgetItem(row.id1));
    table->setItem(index, Id2Column, new QTableWidgetItem(row.id2));
}

void FilterEditor::inform(const QString& text)
{
    // The editor may be hidden, when an opening device reads its file.
    QMessageBox::information(boxOwner(this), tr("Hit"), text);
}

void FilterEditor::reportSurplus(bool standard, bool extended)
{
    if (standard)
        inform(tr("Standard frames cannot exceed 128"));
    if (extended)
        inform(tr("Extended frames cannot exceed 64"));
}

#include "tools/netsetup/dialogs/targetdialog.h"

#include "tools/netsetup/settings/adaptersettings.h"
#include "tools/netsetup/settings/addresstext.h"
#include "ui_targetdialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>

namespace {

enum Column { AddressColumn, PortColumn };
constexpr int kRowHeight = 15; // or the least that the font allows
constexpr char kUpTo65535[] = "6553[0-5]|655[0-2][0-9]|65[0-4][0-9]{2}|6[0-4][0-9]{3}|[0-5]?[0-9]{1,4}";

struct Layout {
    const char* name;
    int rows;
    QSize size;
};
constexpr Layout kLanLayout{QT_TRANSLATE_NOOP("TargetDialog", "IP_Config"), ronsel::MaxLanTargets, {382, 408}};
constexpr Layout kWifiLayout{QT_TRANSLATE_NOOP("TargetDialog", "SetWifiTargetIP"), ronsel::MaxWifiTargets, {384, 304}};

} // namespace

TargetDialog::TargetDialog(Interface interface, std::span<const iPconfig> targets, QWidget* parent)
    : QWidget(parent, Qt::Dialog), ui(std::make_unique<Ui::TargetDialog>())
{
    const Layout& layout = interface == Lan ? kLanLayout : kWifiLayout;
    setObjectName(layout.name);
    ui->setupUi(this);
    setWindowTitle(tr(layout.name));
    resize(layout.size);

    QTableWidget* table = ui->m_ipTableWidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setMinimumSectionSize(table->fontMetrics().height());
    table->verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, table->fontMetrics().height()));
    table->setRowCount(layout.rows);
    initPortEdits();
    for (int row = 0; row < std::min<int>(targets.size(), layout.rows); ++row) {
        table->setItem(row, AddressColumn, new QTableWidgetItem(netsetup::bytesToText(targets[row].ip)));
        portEditor(row)->setText(netsetup::bytesToText(targets[row].port));
    }

    connect(table, &QWidget::customContextMenuRequested, this, &TargetDialog::onTableWidgetDatasCustom);
    connect(ui->pushButton, &QPushButton::clicked, this, &TargetDialog::onAFFirm);
}

TargetDialog::~TargetDialog() = default;

void TargetDialog::closeEvent(QCloseEvent* event)
{
    qDebug("Close");
    Q_EMIT Close();
    QWidget::closeEvent(event);
}

void TargetDialog::onAFFirm()
{
    QTableWidget* table = ui->m_ipTableWidget;
    std::vector<iPconfig> targets;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* address = table->item(row, AddressColumn);
        if (!address || address->text().isEmpty())
            continue;
        const std::optional<iPconfig> target = netsetup::makeTarget(address->text(), portEditor(row)->text().toUInt());
        if (!target) {
            table->setCurrentCell(row, AddressColumn, QItemSelectionModel::ClearAndSelect);
            table->setFocus();
            return;
        }
        targets.push_back(*target);
    }
    Q_EMIT slg_SendIP(targets.data(), static_cast<int>(targets.size()));
    close();
}

void TargetDialog::onTableWidgetDatasCustom()
{
    const QList<QTableWidgetItem*> selected = ui->m_ipTableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    m_nCurrentRow = selected.first()->row();
    QMenu menu(this);
    menu.addAction(tr("Clear List"), this, &TargetDialog::onClearList);
    menu.addAction(tr("Clear Current colom"), this, &TargetDialog::onClearCurrentColom);
    menu.exec(QCursor::pos());
}

void TargetDialog::onClearList()
{
    for (int row = 0; row < ui->m_ipTableWidget->rowCount(); ++row)
        clearRow(row);
}

void TargetDialog::onClearCurrentColom()
{
    clearRow(m_nCurrentRow);
}

void TargetDialog::initPortEdits()
{
    const auto* validator = new QRegularExpressionValidator(QRegularExpression(kUpTo65535), this);
    for (int row = 0; row < ui->m_ipTableWidget->rowCount(); ++row) {
        auto* editor = new QLineEdit;
        editor->setValidator(validator);
        editor->setFrame(false);
        ui->m_ipTableWidget->setCellWidget(row, PortColumn, editor);
    }
}

void TargetDialog::clearRow(int row)
{
    delete ui->m_ipTableWidget->takeItem(row, AddressColumn);
    portEditor(row)->clear();
}

QLineEdit* TargetDialog::portEditor(int row) const
{
    return static_cast<QLineEdit*>(ui->m_ipTableWidget->cellWidget(row, PortColumn));
}

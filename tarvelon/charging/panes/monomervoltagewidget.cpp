#include "tarvelon/charging/panes/monomervoltagewidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_monomervoltagewidget.h"

MonomerVoltageWidget::MonomerVoltageWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MonomerVoltageWidget>())
{
    m_ui->setupUi(this);
}

MonomerVoltageWidget::~MonomerVoltageWidget() = default;

void MonomerVoltageWidget::showBMV(const QVector<QPair<int, double>>& cells)
{
    constexpr double kVoltsPerStep = 0.01;
    QTableWidget* table = m_ui->m_pTableWidgetVoltageList;
    if (table->rowCount() == 0) {
        for (const auto& [group, steps] : cells)
            pane::appendRow(table, group);
    }
    for (int row = 0; row < cells.size(); ++row)
        pane::showRowValue(table, row, cells[row].second * kVoltsPerStep);
}

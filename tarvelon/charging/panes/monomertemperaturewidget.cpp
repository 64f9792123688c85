#include "tarvelon/charging/panes/monomertemperaturewidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_monomertemperaturewidget.h"

MonomerTemperatureWidget::MonomerTemperatureWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MonomerTemperatureWidget>())
{
    m_ui->setupUi(this);
}

MonomerTemperatureWidget::~MonomerTemperatureWidget() = default;

void MonomerTemperatureWidget::showBMT(const QVector<qint16>& temperatures)
{
    QTableWidget* table = m_ui->m_pTableWidgetTemperature;
    if (table->rowCount() == 0) {
        for (int point = 0; point < temperatures.size(); ++point)
            pane::appendRow(table, point);
    }
    for (int row = 0; row < temperatures.size(); ++row)
        pane::showRowValue(table, row, temperatures[row]);
}

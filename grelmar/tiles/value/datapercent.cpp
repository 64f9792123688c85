#include "grelmar/tiles/value/datapercent.h"
#include "ui_datapercent.h"

DataPercent::DataPercent(const TileHost& host, QWidget* page)
    : FramedTile(host, page, "Percent", percentCount), ui(std::make_unique<Ui::DataPercentClass>())
{
    ui->setupUi(this);
    setUpFrame(ui->myWidget, ui->m_nameLabel, ui->m_titleEdit, tr("Percent"));
}

DataPercent::~DataPercent() = default;

void DataPercent::setValue(float value)
{
    ui->m_bar->setValue(saturatedInt(value));
}

void DataPercent::showValue(double value)
{
    setValue(static_cast<float>(value));
}

void DataPercent::chooseBackground()
{
    Q_EMIT Pe_BackgroundColor(frame());
}

bool DataPercent::resetValue()
{
    ui->m_bar->setValue(0);
    return true;
}

bool DataPercent::adoptScale()
{
    showUnit(ui->m_unitEdit);
    return true;
}

#include "grelmar/tiles/value/datanumshow.h"
#include "ui_datanumshow.h"

namespace {
constexpr int kDecimals = 3;
}

DataNumShow::DataNumShow(const TileHost& host, QWidget* page)
    : FramedTile(host, page, "NumShow", numShowCount), ui(std::make_unique<Ui::DataNumShowClass>())
{
    ui->setupUi(this);
    setUpFrame(ui->myWidget, ui->m_nameLabel, ui->m_titleEdit, tr("Numerical value"));
    ui->m_valueEdit->setAttribute(Qt::WA_TransparentForMouseEvents);
}

DataNumShow::~DataNumShow() = default;

void DataNumShow::setValue(const QString& text)
{
    ui->m_valueEdit->setText(text);
}

void DataNumShow::showValue(double value)
{
    setValue(QString::number(value, 'f', kDecimals));
}

void DataNumShow::chooseBackground()
{
    Q_EMIT Nu_BackgroundColor(frame());
}

bool DataNumShow::resetValue()
{
    ui->m_valueEdit->clear();
    return true;
}

bool DataNumShow::adoptScale()
{
    showUnit(ui->m_unitEdit);
    return true;
}

#include "grelmar/tiles/value/datathermo.h"
#include "ui_datathermo.h"

#include "widgets/cthermometer.h"
#include "widgets/my_label.h"

namespace {
constexpr SignalRange kDefaultRange{-50, 50};
constexpr QSize kNameLabelSize(15, 200);
} // namespace

DataThermo::DataThermo(const TileHost& host, QWidget* page)
    : FramedTile(host, page, "Thermo", thermoCount), ui(std::make_unique<Ui::DataThermoClass>()),
      m_thermometer(new Cthermometer(this, kTileThermometer))
{
    ui->setupUi(this);
    auto* nameLabel = new My_label(this, My_label::Direction::Upward);
    nameLabel->setFixedSize(kNameLabelSize);
    ui->m_valueRow->addWidget(nameLabel);
    ui->m_valueRow->addWidget(m_thermometer, 1);
    setUpFrame(ui->myWidget, nameLabel, ui->m_titleEdit, tr("Thermo"));
    setScale(kDefaultRange, " ");
}

DataThermo::~DataThermo() = default;

void DataThermo::setValue(float value)
{
    if (SignalRange{m_thermometer->minValue(), m_thermometer->maxValue()}.contains(value))
        m_thermometer->setValue(value);
}

void DataThermo::showValue(double value)
{
    setValue(static_cast<float>(value));
}

void DataThermo::chooseBackground()
{
    Q_EMIT Th_BackgroundColor(frame());
}

bool DataThermo::resetValue()
{
    if (m_thermometer->value() == 0)
        return false;
    m_thermometer->setValue(0);
    return true;
}

bool DataThermo::adoptScale()
{
    const QList<Scale> found = scales();
    if (found.isEmpty())
        return true;
    const Scale& scale = found.first();
    setScale(scale.range.hasWidth() ? scale.range.truncated() : kDefaultRange, scale.unit);
    return scale.range.hasWidth();
}

void DataThermo::setScale(SignalRange range, const QString& unit)
{
    m_thermometer->setTexts(tr("DAVI:"), unit);
    m_thermometer->setMinValue(range.minimum);
    m_thermometer->setMaxValue(range.maximum);
}

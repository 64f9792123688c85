#include "grelmar/tiles/value/datadashboard.h"
#include "ui_datadashboard.h"

#include <algorithm>

namespace {

constexpr SignalRange kDefaultRange{0, 120};
constexpr int kAnimationInterval = 40;
constexpr int kAnimationStep = 4;

double restingValue(SignalRange range)
{
    return std::clamp(0.0, range.minimum, range.maximum);
}

SignalRange rangeOf(const DigitalDashboardWidget& dial)
{
    return {dial.minimum(), dial.maximum()};
}

} // namespace

DataDashBoard::DataDashBoard(const TileHost& host, QWidget* page)
    : FramedTile(host, page, "DashBoard", dashBoardCount), ui(std::make_unique<Ui::DataDashBoardClass>())
{
    ui->setupUi(this);
    setUpFrame(ui->myWidget, ui->m_nameLabel, ui->m_titleEdit, tr("Dash board"));
    ui->m_dial->setPrimaryColor(Qt::red);
    ui->m_dial->setSecondaryColor(QColor(0, 128, 255));
    ui->m_dial->setTitle(" ");
    ui->m_dial->setAnimation(kAnimationInterval, kAnimationStep);
    ui->m_dial->setBandColors({Qt::green, Qt::yellow, Qt::red});
}

DataDashBoard::~DataDashBoard() = default;

void DataDashBoard::setValue(float value)
{
    // Widened, a value at a limit can lie just beyond it.
    const SignalRange range = rangeOf(*ui->m_dial);
    if (range.contains(value))
        ui->m_dial->setValue(std::clamp<double>(value, range.minimum, range.maximum));
}

void DataDashBoard::showValue(double value)
{
    setValue(static_cast<float>(value));
}

void DataDashBoard::chooseBackground()
{
    Q_EMIT Re_BackgroundColor(frame());
}

bool DataDashBoard::resetValue()
{
    const double rest = restingValue(rangeOf(*ui->m_dial));
    return ui->m_dial->value() != rest && ui->m_dial->setValue(rest);
}

bool DataDashBoard::adoptScale()
{
    const QList<Scale> found = scales();
    if (found.isEmpty())
        return true;
    const Scale& scale = found.first();
    const SignalRange range = scale.range.hasWidth() ? scale.range : kDefaultRange;
    ui->m_dial->setTitle(scale.unit);
    ui->m_dial->setValueAndRange(restingValue(range), range.minimum, range.maximum, restingValue(range));
    return scale.range.hasWidth();
}

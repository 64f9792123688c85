#include "grelmar/tiles/value/datapiechart.h"
#include "ui_datapiechart.h"

#include <QColorDialog>
#include <QDebug>
#include <QGraphicsLayout>
#include <QPieSeries>

#include <algorithm>

using namespace QtCharts;

namespace {

constexpr float kWhole = 100;
constexpr SignalRange kDefaultRange{0, 100};
constexpr double kPieSize = 0.7;
constexpr int kVerticalMargin = 11;
constexpr QColor kDefaultBackground(226, 227, 231);
constexpr QColor kRestColor(9, 45, 64);

QPieSlice* appendSlice(QPieSeries& series)
{
    QPieSlice* slice = series.append(QString(), kWhole);
    slice->setPen(Qt::NoPen);
    return slice;
}

} // namespace

DataPieChart::DataPieChart(const TileHost& host, QWidget* page)
    : ValueTile(host, page, "Pie"), ui(std::make_unique<Ui::DataPieChartClass>()), m_series(new QPieSeries),
      m_range(kDefaultRange)
{
    ui->setupUi(this);
    QChart* chart = ui->m_chartView->chart();
    m_series->setPieSize(kPieSize);
    chart->addSeries(m_series);
    chart->legend()->hide();
    chart->setMargins({});
    // The pie's size follows the height. Its label needs all the width, or Qt Charts cuts digits off it.
    chart->layout()->setContentsMargins(0, kVerticalMargin, 0, kVerticalMargin);
    chart->setBackgroundBrush(Qt::transparent);
    ui->m_chartView->setRenderHint(QPainter::Antialiasing);
    ui->m_chartView->setAttribute(Qt::WA_TransparentForMouseEvents);
    showFullDisc();
    setBackground(kDefaultBackground);
}

DataPieChart::~DataPieChart() = default;

void DataPieChart::setValue(float value)
{
    if (!m_range.hasWidth()) {
        qDebug() << "最大值必须大于最小值";
        return;
    }
    if (!m_range.contains(value))
        return;
    const double share = (value - m_range.minimum) / (m_range.maximum - m_range.minimum);
    showShare(static_cast<float>(std::clamp(share, 0.0, 1.0) * kWhole));
}

void DataPieChart::showValue(double value)
{
    setValue(static_cast<float>(value));
}

void DataPieChart::applyColors(const QString& colourName, uint8_t alpha)
{
    if (!QColor::isValidColor(colourName)) {
        chooseBackground();
        return;
    }
    QColor color(colourName);
    color.setAlpha(alpha);
    setBackground(color);
}

QLineEdit* DataPieChart::titleEdit() const
{
    return ui->m_titleEdit;
}

void DataPieChart::chooseBackground()
{
    const QColor color =
        QColorDialog::getColor(Qt::blue, this, tr("Window Color Title"), QColorDialog::ShowAlphaChannel);
    if (color.isValid())
        setBackground(color);
}

void DataPieChart::showName(const QString& name)
{
    // A chart's title is rich text, and a project file can hold any name.
    ui->m_chartView->chart()->setTitle(name.toHtmlEscaped());
}

bool DataPieChart::resetValue()
{
    showFullDisc();
    return true;
}

bool DataPieChart::adoptScale()
{
    const QList<Scale> found = scales();
    if (found.isEmpty())
        return true;
    const SignalRange range = found.first().range;
    const bool usable = range.maximum != range.minimum;
    m_range = usable ? range : kDefaultRange;
    return usable;
}

void DataPieChart::showFullDisc()
{
    m_series->clear();
    appendSlice(*m_series);
}

void DataPieChart::showShare(float percent)
{
    if (m_series->count() == 1) {
        m_series->slices().constFirst()->setColor(kRestColor);
        QPieSlice* slice = appendSlice(*m_series);
        slice->setColor(Qt::red);
        slice->setLabelColor(Qt::black);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelArmLengthFactor(0);
        slice->setLabelVisible();
    }
    const QList<QPieSlice*> slices = m_series->slices();
    slices.first()->setValue(kWhole - percent);
    slices.last()->setValue(percent);
    slices.last()->setLabel(QString("%1%").arg(percent, 0, 'f', 2));
}

void DataPieChart::setBackground(const QColor& color)
{
    m_background = color;
    const QString style = QString("background-color:rgba(%1,%2,%3,%4);")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue())
                              .arg(color.alpha());
    ui->m_titleEdit->setStyleSheet("QLineEdit { padding: 0px; border: none; " + style + " }");
    ui->m_chartView->setStyleSheet(style);
}

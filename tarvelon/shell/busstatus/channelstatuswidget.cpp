#include "tarvelon/shell/busstatus/channelstatuswidget.h"

#include "ui_channelstatuswidget.h"
#include "widgets/opengl.h"

#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

using namespace QtCharts;

namespace {

constexpr size_t kHistoryLength = 100;
constexpr int kMinimumChartHeight = 110;
constexpr int kAxisFontPixels = 10;
constexpr int kUsageTickCount = 3; // more labels would not fit that height

QValueAxis* addAxis(QChart& chart, QLineSeries& series, Qt::Alignment side)
{
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setLabelFormat("%d");
    QFont font = axis->labelsFont();
    font.setPixelSize(kAxisFontPixels);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    chart.addAxis(axis, side);
    series.attachAxis(axis);
    return axis;
}

} // namespace

ChannelStatusWidget::ChannelStatusWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ChannelStatusWidget>()), m_pSeries(new QLineSeries)
{
    ui->setupUi(this);
    ui->label->setText(tr("Rate") + "：");
    ui->label_3->setText(tr("Usage rate") + "：");

    auto* chart = new QChart;
    m_pSeries->setUseOpenGL(canDrawWithOpenGl());
    chart->addSeries(m_pSeries);
    chart->legend()->hide();
    chart->setMargins({4, 0, 4, 0});
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    addAxis(*chart, *m_pSeries, Qt::AlignBottom);
    QValueAxis* usageAxis = addAxis(*chart, *m_pSeries, Qt::AlignLeft);
    usageAxis->setTitleText(tr("Usage rate(%)"));
    usageAxis->setTickCount(kUsageTickCount);
    usageAxis->setMinorTickCount(1);

    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kMinimumChartHeight);
    ui->m_pLayoutPanel->addWidget(view, 1);
}

ChannelStatusWidget::~ChannelStatusWidget() = default;

void ChannelStatusWidget::setTitle(const QString& title)
{
    ui->groupBox->setTitle(title);
}

void ChannelStatusWidget::showValues(uint frames, uint usage)
{
    ui->m_pLabelRate->setText(QString::number(frames));
    ui->m_pLabelUsageRate->setText(QString::number(usage));
    if (m_history.size() == kHistoryLength)
        m_history.pop_front();
    // The estimate can lie far above 100 %, and must not wrap round to a low value then.
    m_history.push_back(static_cast<uint8_t>(std::min(usage, 255u)));

    if (!isVisible())
        return;
    QVector<QPointF> points;
    for (const uint8_t value : m_history)
        points.append(QPointF(points.size(), value));
    m_pSeries->replace(points);
}

void ChannelStatusWidget::hideUsage()
{
    for (QLabel* label : {ui->label_3, ui->m_pLabelUsageRate, ui->label_4})
        label->hide();
}

#include "tarvelon/signals/graph/datagraph.h"

#include "widgets/customprogressindicator.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>

#include <cmath>

using namespace std::chrono_literals;

namespace {

enum ZoomAxis { TimeAxis, ValueAxis };

constexpr char kMergePlaceholder[] = "0000";
constexpr char kListPlaceholder[] = "000";
constexpr std::array kTimeWindows{1, 5, 10, 15, 20};
constexpr double kZoomOut = 1.1;
constexpr double kZoomIn = 1 / kZoomOut;
constexpr auto kWheelStepPeriod = 200ms;
constexpr QSize kSpinnerSize(22, 22);

// Qt Charts works out and strokes a whole spline at every change, so both the changes and the points are rationed.
constexpr auto kRedrawPeriod = 40ms;
constexpr int kMaxDrawnPoints = 1000;

// Files write [0|0] for a signal without limits; such a signal gets all that its bits can hold.
ValueRange axisRange(const DBC::Signal& signal)
{
    if (std::isfinite(signal.minimum) && std::isfinite(signal.maximum) && signal.minimum < signal.maximum)
        return {signal.minimum, signal.maximum};
    const double first = signal.rawToPhysicalValue(signal.minimumRawValue());
    const double last = signal.rawToPhysicalValue(signal.maximumRawValue());
    return {std::min(first, last), std::max(first, last)};
}

} // namespace

DataGraph::DataGraph(QWidget* parent)
    : SignalWindow({"DataGraph", tr("DataGraph"), {581, 352}, kMaxCurves, kMergePlaceholder}, parent),
      m_charts(gaugeArea(), this), m_pComboBoxMode(new QComboBox), m_pComboBoxAxis(new QComboBox),
      m_pSpinner(new CustomProgressIndicator(this))
{
    m_pComboBoxMode->setObjectName("m_pComboBoxMode");
    m_pComboBoxMode->addItems({tr("Merge Mode"), tr("List Mode")});
    m_pComboBoxAxis->setObjectName("m_pComboBoxAxis");
    m_pComboBoxAxis->addItems({tr("X_AXIS"), tr("Y_AXIS")});
    buttonLayout()->addWidget(m_pComboBoxMode);
    buttonLayout()->addWidget(m_pComboBoxAxis);
    connect(m_pComboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &DataGraph::process);
    m_pSpinner->setFixedSize(kSpinnerSize);

    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, &DataGraph::drawGraph);
    connect(&m_zoomTimer, &QTimer::timeout, this, &DataGraph::whellflage);
    m_zoomTimer.start(kWheelStepPeriod);
}

void DataGraph::setGraph(const DBC::Signal& signal, int Num)
{
    m_charts.add(Num, QString::fromStdString(signal.name), axisRange(signal));
}

void DataGraph::removeGraph(int Num)
{
    m_slots[Num] = {};
    m_charts.remove(Num);
    if (m_charts.isEmpty())
        selection().clear();
}

void DataGraph::showSamples(const std::vector<SignalSample>& samples)
{
    for (const SignalSample& sample : samples) {
        Slot& slot = m_slots[sample.slot];
        slot.needsRedraw |= slot.buffer.add(sample, m_charts.timeWindow());
    }
    if (!samples.empty() && !m_redrawTimer.isActive())
        m_redrawTimer.start(kRedrawPeriod);
}

void DataGraph::drawGraph()
{
    for (int Num = 0; Num < kMaxCurves; ++Num) {
        if (Slot& slot = m_slots[Num]; std::exchange(slot.needsRedraw, false))
            m_charts.setPoints(Num, slot.buffer.points(m_charts.timeWindow(), kMaxDrawnPoints));
    }
}

// The curves keep their points until their next sample.
void DataGraph::startdrawLine()
{
    drawGraph();
    m_slots = {};
    SignalWindow::startdrawLine();
}

void DataGraph::setBusy(bool busy)
{
    if (busy)
        m_pSpinner->startAnimation();
    else
        m_pSpinner->stopAnimation();
    SignalWindow::setBusy(busy);
}

void DataGraph::process(int index)
{
    if (isRunning() && !m_charts.isEmpty()) {
        const QSignalBlocker quiet(m_pComboBoxMode);
        m_pComboBoxMode->setCurrentIndex(int(m_charts.layout()));
        showTip(tr("Please stop draw"));
        return;
    }
    m_charts.setLayout(CurveCharts::Layout(index));
    selection().setPlaceholder(m_charts.layout() == CurveCharts::Layout::Merge ? kMergePlaceholder : kListPlaceholder);
}

bool DataGraph::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && target->parent() == gaugeArea())
        keyPressEvent(static_cast<QKeyEvent*>(event));
    return SignalWindow::eventFilter(target, event);
}

void DataGraph::mousePressEvent(QMouseEvent* event)
{
    m_zoomAnchor = event->pos();
}

void DataGraph::wheelEvent(QWheelEvent* event)
{
    if (!isRunning() || m_charts.isEmpty())
        return;
    const bool away = event->angleDelta().y() > 0;
    if (m_pComboBoxAxis->currentIndex() == ValueAxis) {
        m_charts.zoomValues(event->position(), away ? kZoomIn : kZoomOut);
        if (m_charts.layout() == CurveCharts::Layout::List)
            m_zoomArmed = false;
    } else if (m_zoomArmed && stepTimeWindow(away)) {
        m_zoomArmed = false;
    }
}

// No key goes on to the dialog, so Escape does not close the graph.
void DataGraph::keyPressEvent(QKeyEvent* event)
{
    if (m_charts.isEmpty())
        return;
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        m_charts.zoomValues(m_zoomAnchor, key == Qt::Key_Up ? kZoomIn : kZoomOut);
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        stepTimeWindow(key == Qt::Key_Right);
}

bool DataGraph::stepTimeWindow(bool grow)
{
    const int current = m_charts.timeWindow();
    if (current == (grow ? kTimeWindows.back() : kTimeWindows.front()))
        return false;
    m_charts.setTimeWindow(std::ranges::find(kTimeWindows, current)[grow ? 1 : -1]);
    return true;
}

#include "tarvelon/signals/gauges/gaugewindow.h"

#include <QGridLayout>
#include <QLabel>

#include <bitset>

namespace {

constexpr int kColumns = 4;

} // namespace

GaugeWindow::GaugeWindow(const Form& form, QWidget* parent)
    : SignalWindow(form, parent), m_pGrid(new QGridLayout(gaugeArea()))
{
}

void GaugeWindow::placeCell(QWidget* cell, QWidget* gauge, int Num)
{
    m_cells[Num] = {cell, gauge};
    m_pGrid->addWidget(cell, Num / kColumns, Num % kColumns);
    // The stretch holds the place open, so that the other cells do not move when this one goes.
    m_pGrid->setRowStretch(Num / kColumns, 1);
    m_pGrid->setColumnStretch(Num % kColumns, 1);
}

QWidget* GaugeWindow::placeAboveName(QWidget* gauge, const DBC::Signal& signal, int Num)
{
    auto* cell = new QWidget;
    auto* box = new QVBoxLayout(cell);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignVCenter);
    box->addWidget(gauge, 0, Qt::AlignCenter);
    box->addWidget(new QLabel(QString::fromStdString(signal.name)), 0, Qt::AlignCenter);
    placeCell(cell, gauge, Num);
    return cell;
}

void GaugeWindow::removeGraph(int Num)
{
    delete m_cells.extract(Num).mapped().widget;
    if (m_cells.empty()) {
        delete m_pGrid;
        m_pGrid = new QGridLayout(gaugeArea());
    }
}

// Of a batch, only the newest value that a gauge takes would ever be seen.
void GaugeWindow::showSamples(const std::vector<SignalSample>& samples)
{
    std::bitset<kMaxGauges> shown;
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        if (!shown[sample->slot])
            shown[sample->slot] = dataReceived(sample->value, sample->slot);
    }
}

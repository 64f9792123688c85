#pragma once

#include "tarvelon/signals/window/signalwindow.h"

#include <map>

class QGridLayout;

/// A signal window whose gauges show the latest value, in a grid of four to a row.
class GaugeWindow : public SignalWindow
{
    Q_OBJECT

protected:
    static constexpr int kMaxGauges = 16;

    GaugeWindow(const Form& form, QWidget* parent);

    /// Shows a value on the gauge of a used slot. False when the gauge cannot show it and stays as it was.
    virtual bool dataReceived(double value, int Num) = 0;

    /// Puts the cell, which holds the gauge, into the slot's place in the grid.
    void placeCell(QWidget* cell, QWidget* gauge, int Num);
    /// Makes and places a cell with the gauge above the signal's name.
    QWidget* placeAboveName(QWidget* gauge, const DBC::Signal& signal, int Num);

    template <typename Gauge>
    Gauge& gauge(int Num) const
    {
        return *static_cast<Gauge*>(m_cells.at(Num).gauge);
    }

private:
    struct Cell {
        QWidget* widget;
        QWidget* gauge;
    };

    void removeGraph(int Num) override;
    void showSamples(const std::vector<SignalSample>& samples) override;

    QGridLayout* m_pGrid;
    std::map<int, Cell> m_cells;
};

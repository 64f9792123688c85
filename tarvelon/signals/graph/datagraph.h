#pragma once

#include "tarvelon/signals/graph/curvebuffer.h"
#include "tarvelon/signals/graph/curvecharts.h"
#include "tarvelon/signals/window/signalwindow.h"

#include <QTimer>

class CustomProgressIndicator;
class QComboBox;

/// Plots up to five signals over time. The wheel and the arrow keys zoom.
class DataGraph : public SignalWindow
{
    Q_OBJECT

public:
    explicit DataGraph(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kMaxCurves = 5;

    struct Slot {
        CurveBuffer buffer;
        bool needsRedraw = false;
    };

    void setGraph(const DBC::Signal& signal, int Num) override;
    void removeGraph(int Num) override;
    void showSamples(const std::vector<SignalSample>& samples) override;
    void startdrawLine() override;
    void setBusy(bool busy) override;

    void drawGraph();
    /// Follows the mode box.
    void process(int index);
    void whellflage() { m_zoomArmed = true; }
    /// False at the limit.
    bool stepTimeWindow(bool grow);

    CurveCharts m_charts;
    std::array<Slot, kMaxCurves> m_slots;
    QComboBox* m_pComboBoxMode;
    QComboBox* m_pComboBoxAxis;
    CustomProgressIndicator* m_pSpinner;
    QTimer m_redrawTimer;
    QTimer m_zoomTimer;
    QPoint m_zoomAnchor;
    bool m_zoomArmed = false;
};

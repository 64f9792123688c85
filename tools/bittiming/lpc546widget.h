#pragma once

#include "tools/bittiming/timingmodel.h"

#include <QWidget>

#include <mutex>
#include <thread>

class ParamWidget;

/// The calculator's page for the LPC546xx controller: inputs and results of both bus phases.
class LPC546Widget : public QWidget
{
    Q_OBJECT

public:
    explicit LPC546Widget(QWidget* parent = nullptr);

    /// Replaces the running searches, if any, and their rows. Returns at once.
    void calculate();

Q_SIGNALS:
    /// All rows of the phase are listed.
    void ArbitrationEnd();
    void DataEnd();

private:
    struct PhasePane {
        const BusPhase& phase;
        void (LPC546Widget::*endSignal)();
        ParamWidget* panel = nullptr;
        TimingModel model{nullptr};
        /// The batch on its way to the model, under a lock that the thread sanitizer sees, as Qt's it does not.
        std::mutex handoverLock;
        TimingResults handover;
        /// Last, so that it ends before the model that it posts to.
        std::jthread search;
    };

    void startSearch(PhasePane& pane);

    PhasePane m_arbitration{kArbitrationPhase, &LPC546Widget::ArbitrationEnd};
    PhasePane m_data{kDataPhase, &LPC546Widget::DataEnd};
};

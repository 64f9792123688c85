#include "tools/bittiming/lpc546widget.h"

#include "tools/bittiming/paramwidget.h"
#include "ui_lpc546widget.h"

#include <QSemaphore>

namespace {

constexpr int kRowHeight = 20;
constexpr int kColumnWidths[] = {100, 60, 60, 60, 70, 90};

void setUpTable(QTableView* table, TimingModel* model)
{
    table->setModel(model);
    for (int column = 0; const int width : kColumnWidths)
        table->setColumnWidth(column++, width);
    table->horizontalHeader()->setSectionResizeMode(TimingModel::Value, QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setStyleSheet("alternate-background-color:#ebebeb;");
}

/// For the search thread. Waiting for each batch lets the window paint and take input between two of them.
void listAndWait(TimingModel* model, std::mutex& handoverLock, TimingResults& handover, TimingResults batch,
                 const std::stop_token& stop)
{
    {
        const std::scoped_lock lock(handoverLock);
        handover = std::move(batch);
    }
    const auto released = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(model, [model, released, &handoverLock, &handover] {
        const std::scoped_lock lock(handoverLock);
        model->append(std::exchange(handover, {}));
        released->release();
    });
    const std::stop_callback onStop(stop, [&] { released->release(); });
    released->acquire();
}

} // namespace

LPC546Widget::LPC546Widget(QWidget* parent) : QWidget(parent)
{
    Ui::LPC546Widget ui;
    ui.setupUi(this);
    const auto setUp = [](PhasePane& pane, QGroupBox* box, QTableView* table) {
        pane.panel = new ParamWidget(pane.phase.sjwCount);
        box->layout()->addWidget(pane.panel);
        setUpTable(table, &pane.model);
    };
    setUp(m_arbitration, ui.m_pGroupBoxArbitration, ui.m_pTableWidgetArbitration);
    setUp(m_data, ui.m_pGroupBoxData, ui.m_pTableWidgetData);
}

void LPC546Widget::calculate()
{
    startSearch(m_arbitration);
    startSearch(m_data);
}

void LPC546Widget::startSearch(PhasePane& pane)
{
    TimingModel* model = &pane.model;
    pane.search = {};
    QCoreApplication::removePostedEvents(model, QEvent::MetaCall);
    model->clear();

    pane.search = std::jthread([this, &pane, model, param = pane.panel->getParam()](std::stop_token stop) {
        searchTimings(pane.phase, param, stop, [model, &pane, &stop](TimingResults batch) {
            listAndWait(model, pane.handoverLock, pane.handover, std::move(batch), stop);
        });
        QMetaObject::invokeMethod(model, [this, &pane] { Q_EMIT(this->*pane.endSignal)(); });
    });
}

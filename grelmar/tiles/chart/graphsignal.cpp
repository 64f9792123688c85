#include "grelmar/tiles/chart/graphsignal.h"
#include "ui_graphsignal.h"
#include "ui_signalrow.h"

class GraphSignal::SignalRow : public QWidget, public Ui::SignalRow
{
public:
    SignalRow() { setupUi(this); }
};

GraphSignal::GraphSignal(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::GraphSignalClass>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(":/Grelmar/img/app.ico"));
    // Left open, it must not keep the program running after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

GraphSignal::~GraphSignal() = default;

void GraphSignal::fillRow(int slot, const QColor& colour, const QString& name)
{
    SignalRow*& row = m_rows[slot];
    if (!row) {
        row = new SignalRow;
        connect(row->m_deleteButton, &QPushButton::clicked, this, [this, slot] { DI_Deletepage(slot); });
        ui->m_columnLayout->addWidget(row);
    }
    ui->retranslateUi(this);
    row->retranslateUi(row);
    row->m_dot->setStyleSheet(QString("background-color: %1; border-radius: 15px;").arg(colour.name()));
    row->m_nameEdit->setText(name);
}

void GraphSignal::DI_Deletepage(int index)
{
    const auto entry = m_rows.extract(index);
    if (!entry)
        return;
    // The row's button is still delivering its click.
    entry.mapped()->hide();
    entry.mapped()->deleteLater();
    Q_EMIT SI_Deleteindex(index);
}

#include "grelmar/tiles/chart/datagraph.h"

#include "common/dbcdatabase.h"
#include "ui_datagraph.h"

#include "grelmar/tiles/chart/graphsignal.h"
#include "grelmar/tiles/tilehost.h"

#include <QMenu>
#include <QMessageBox>

namespace {
// The choice box lists the display modes in the order of their numbers.
constexpr int kFirstDisplayMode = static_cast<int>(ChartArea::DisplayMode::Spline);
constexpr int kLastDisplayMode = static_cast<int>(ChartArea::DisplayMode::Lines);
constexpr int kUnsavedMode = -1;
} // namespace

DataGraph::DataGraph(const TileHost& host, QWidget* page)
    : CurveTile(host, page), ui(std::make_unique<Ui::DataGraphClass>()), m_signalPanel(std::make_unique<GraphSignal>())
{
    ui->setupUi(this);
    ui->m_sizeGrip->hide();
    connect(ui->m_fullscreenButton, &QPushButton::clicked, this, &DataGraph::toggleFullscreen);
    connect(ui->m_modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &DataGraph::onDisplayModeChanged);
    connect(m_signalPanel.get(), &GraphSignal::SI_Deleteindex, this, &DataGraph::GR_Delete);
    connect(&decoder(), &CurveDecoder::valuesDecoded, ui->m_chartArea, &ChartArea::drawValues);
}

DataGraph::~DataGraph() = default;

void DataGraph::initChart()
{
    ui->m_chartArea->initChart();
}

void DataGraph::getProperty(int page, Roughdata* out) const
{
    static_cast<landmark&>(*out) = tileSettings();
    out->Page = page;
    out->Type = "Graph";
    out->Graph_Mode = static_cast<int>(ui->m_chartArea->layoutMode());
    out->Graph_DisplayMode = static_cast<int>(ui->m_chartArea->displayMode());
    out->signalData = m_curves;
}

void DataGraph::restoreSettings(const Roughdata* element)
{
    if (element->Graph_Mode != kUnsavedMode)
        ui->m_chartArea->setLayoutMode(element->Graph_Mode == 0 ? LayoutMode::Merge : LayoutMode::List);
    if (element->Graph_DisplayMode >= kFirstDisplayMode && element->Graph_DisplayMode <= kLastDisplayMode) {
        ui->m_chartArea->setDisplayMode(static_cast<ChartArea::DisplayMode>(element->Graph_DisplayMode));
        showDisplayMode();
    }
    if (!element->text.isEmpty())
        ui->m_titleEdit->setText(element->text);
    restoreSize(*element);
}

void DataGraph::setProperty(const QString& name, std::optional<int> savedId, std::optional<bool> savedExtended)
{
    if (m_curves.size() >= kMaxCurves) {
        QMessageBox::information(this, tr("Warn"), tr("It has reached the most MAX"), QMessageBox::Yes);
        return;
    }
    const auto found = findSignal(name, savedId, savedExtended);
    if (!found)
        return;

    int slot = 0;
    while (m_curves.contains(slot))
        ++slot;
    const SignalRange range = found->range.truncated();
    m_curves.insert(slot, {static_cast<int>(found->messageId & DbcDatabase::kIdentifierMask), name, QString(),
                           saturatedInt(range.maximum), saturatedInt(range.minimum),
                           (found->messageId & ovix::ExtendedBit) != 0});
    ui->m_chartArea->addCurve(slot, name, range);
    decoder().addCurve(slot, found->messageId, name);
}

void DataGraph::onFileGraph(const Roughdata*)
{
    fillSignalPanel();
}

void DataGraph::retranslate()
{
    ui->retranslateUi(this);
}

const QWidget* DataGraph::grabArea() const
{
    return ui->m_inner;
}

void DataGraph::announceProperties()
{
    landmark settings = tileSettings();
    Q_EMIT property(m_curves, &settings);
}

void DataGraph::runContextMenu(QPoint globalPos)
{
    QMenu menu(tr("上下文菜单"), this);
    const QAction* remove = menu.addAction(tr("Delete"));
    menu.addAction(tr("control property"), this, &DataGraph::announceProperties);
    menu.addAction(tr("Signal"), this, &DataGraph::showSignalPanel);
    menu.addAction(tr("Merge"), this, [this] { ui->m_chartArea->setLayoutMode(LayoutMode::Merge); });
    menu.addAction(tr("List"), this, [this] { ui->m_chartArea->setLayoutMode(LayoutMode::List); });
    if (menu.exec(globalPos) == remove)
        deleteByMenu();
}

void DataGraph::dropSignal(const QString& name)
{
    Q_EMIT message(name, nullptr, true, "Graph");
    if (!host().bindingAccepted())
        return;
    setProperty(name);
    announceProperties();
}

void DataGraph::enterEvent(QEvent* event)
{
    ui->m_sizeGrip->show();
    CurveTile::enterEvent(event);
}

landmark DataGraph::tileSettings() const
{
    return settingsWith(ui->m_titleEdit->text(), backgroundOf(ui->m_inner));
}

void DataGraph::GR_Delete(int index)
{
    if (m_curves.remove(index) == 0)
        return;
    decoder().removeCurve(index);
    ui->m_chartArea->removeCurve(index);
}

void DataGraph::onDisplayModeChanged(int index)
{
    if (host().isReceiving(parentWidget())) {
        showDisplayMode();
        QMessageBox::information(this, tr("Warn"), tr("Please stop sending data first"));
        return;
    }
    decoder().restart();
    ui->m_chartArea->setDisplayMode(static_cast<ChartArea::DisplayMode>(kFirstDisplayMode + index));
}

void DataGraph::showDisplayMode()
{
    const QSignalBlocker blocker(ui->m_modeCombo);
    ui->m_modeCombo->setCurrentIndex(static_cast<int>(ui->m_chartArea->displayMode()) - kFirstDisplayMode);
}

void DataGraph::toggleFullscreen()
{
    Q_EMIT onFullscreenClicked();
    toggleFullSize(*ui->m_fullscreenButton);
}

void DataGraph::showSignalPanel()
{
    fillSignalPanel();
    m_signalPanel->show();
}

void DataGraph::fillSignalPanel()
{
    for (int slot = 0; slot < kMaxCurves; ++slot) {
        if (m_curves.contains(slot))
            m_signalPanel->fillRow(slot, ui->m_chartArea->colourOf(slot), m_curves[slot].dataname);
    }
}

#include "grelmar/tiles/plot/datagraphs.h"

#include "common/dbcdatabase.h"
#include "ui_datagraphs.h"

#include <QMenu>

namespace {
constexpr std::chrono::milliseconds kPointCountInterval{500};
}

DataGraphS::DataGraphS(const TileHost& host, QWidget* page)
    : CurveTile(host, page), ui(std::make_unique<Ui::DataGraphSClass>())
{
    ui->setupUi(this);
    connect(ui->m_refreshButton, &QPushButton::clicked, this, &DataGraphS::PushButtonRefresh);
    connect(ui->m_fullscreenButton, &QPushButton::clicked, this, &DataGraphS::PushButtonLarge);
    connect(ui->m_modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &DataGraphS::onKindChanged);
    connect(&decoder(), &CurveDecoder::valuesDecoded, ui->m_plotArea, &PlotArea::realtimeDataSlot);
    connect(ui->m_plotArea, &PlotArea::curveRemoved, &decoder(), &CurveDecoder::removeCurve);
    connect(&m_pointTimer, &QTimer::timeout, this, &DataGraphS::updatePointCount);
    m_pointTimer.start(kPointCountInterval);

    // The plots must not jump when the grip comes and goes.
    QSizePolicy gripPolicy = ui->m_sizeGrip->sizePolicy();
    gripPolicy.setRetainSizeWhenHidden(true);
    ui->m_sizeGrip->setSizePolicy(gripPolicy);
}

DataGraphS::~DataGraphS() = default;

void DataGraphS::getProperty(int page, Roughdata* out) const
{
    static_cast<landmark&>(*out) = tileSettings();
    out->Page = page;
    out->Type = "GraphS";
    out->Graph_Mode = static_cast<int>(ui->m_plotArea->layoutMode());
    out->Graph_DisplayMode = ui->m_modeCombo->currentIndex();
    out->signalData.clear();
    for (const auto& [number, curve] : ui->m_plotArea->curves())
        out->signalData.insert(out->signalData.size(),
                               {.dataID = static_cast<int>(curve.messageId & DbcDatabase::kIdentifierMask),
                                .dataname = curve.name,
                                .extended = (curve.messageId & ovix::ExtendedBit) != 0});
}

void DataGraphS::setProperty(const Roughdata* in)
{
    // The kind first: its rebuild would put a List without curves back to Merge.
    if (in->Graph_DisplayMode >= 0 && in->Graph_DisplayMode < ui->m_modeCombo->count())
        ui->m_modeCombo->setCurrentIndex(in->Graph_DisplayMode);
    ui->m_plotArea->presetLayoutMode(in->Graph_Mode == 0 ? LayoutMode::Merge : LayoutMode::List);
    ui->m_titleEdit->setText(in->text);
    restoreSize(*in);
    move(std::clamp(in->x, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), std::clamp(in->y, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void DataGraphS::restoreSignals(const QString& name, std::optional<int> savedId, std::optional<bool> savedExtended)
{
    addSignalByName(name, savedId, savedExtended);
}

QList<PlottedSignal> DataGraphS::plottedSignals() const
{
    QList<PlottedSignal> plotted;
    for (const auto& [number, curve] : ui->m_plotArea->curves())
        plotted.append({curve.name, curve.messageId});
    return plotted;
}

void DataGraphS::retranslate()
{
    ui->retranslateUi(this);
    ui->m_plotArea->retranslate();
    ui->m_titleEdit->updateGeometry(); // for its hint's width
}

const QWidget* DataGraphS::grabArea() const
{
    return ui->m_body;
}

void DataGraphS::announceProperties()
{
    QMap<QString, SignalRange> ranges;
    for (const auto& [number, curve] : ui->m_plotArea->curves())
        ranges.insert(curve.name, curve.range);
    landmark settings = tileSettings();
    Q_EMIT property(ranges, &settings);
}

void DataGraphS::runContextMenu(QPoint globalPos)
{
    QMenu menu(this);
    const QAction* remove = menu.addAction(tr("Delete"));
    QMenu* viewMenu = menu.addMenu(tr("Diaplay made"));
    QActionGroup layouts(nullptr);
    const auto addLayout = [&](const QString& text, LayoutMode mode) {
        QAction* action = layouts.addAction(viewMenu->addAction(text, this, [this, mode] {
            decoder().restart();
            ui->m_plotArea->setLayoutMode(mode);
        }));
        action->setCheckable(true);
        action->setChecked(mode == ui->m_plotArea->layoutMode());
    };
    addLayout(tr("Merge"), LayoutMode::Merge);
    addLayout(tr("List"), LayoutMode::List);

    if (menu.exec(globalPos) == remove)
        deleteByMenu();
}

void DataGraphS::dropSignal(const QString& name)
{
    addSignalByName(name, std::nullopt, std::nullopt);
}

void DataGraphS::enterEvent(QEvent* event)
{
    ui->m_sizeGrip->show();
    CurveTile::enterEvent(event);
}

void DataGraphS::leaveEvent(QEvent* event)
{
    ui->m_sizeGrip->hide();
    CurveTile::leaveEvent(event);
}

landmark DataGraphS::tileSettings() const
{
    return settingsWith(ui->m_titleEdit->text(), backgroundOf(this));
}

void DataGraphS::addSignalByName(const QString& name, std::optional<int> savedId, std::optional<bool> savedExtended)
{
    if (const auto found = findSignal(name, savedId, savedExtended))
        decoder().addCurve(ui->m_plotArea->addSignal(found->messageId, name, found->range), found->messageId, name);
}

void DataGraphS::onKindChanged(int index)
{
    decoder().restart();
    ui->m_plotArea->setKind(static_cast<PlotArea::Kind>(index));
}

void DataGraphS::updatePointCount()
{
    if (!ui->m_plotArea->curves().empty())
        ui->m_countLabel->setText(tr("Total Data Points:") + QString::number(ui->m_plotArea->pointCount()));
}

void DataGraphS::PushButtonRefresh()
{
    decoder().restart();
    ui->m_plotArea->clearPoints();
}

void DataGraphS::PushButtonLarge()
{
    Q_EMIT GetScreenSize();
    toggleFullSize(*ui->m_fullscreenButton);
}

#include "grelmar/shell/tiles/tileboard.h"

#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/shell/database/signaltree.h"
#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/pages/pagebook.h"
#include "grelmar/shell/prompts.h"
#include "grelmar/shell/tiles/propertypanel.h"
#include "grelmar/shell/tiles/valuekind.h"
#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/dataswitching.h"

namespace {

constexpr size_t kMaxGraphsPerPage = 8;

} // namespace

TileBoard::TileBoard(PageBook& pages, const DbcPanel& dbc, PropertyPanel& properties)
    : m_pages(pages), m_dbc(dbc), m_properties(properties)
{
    connect(&dbc, &DbcPanel::GraphDBCSignal, this, &TileBoard::bindMissingSignals);
}

void TileBoard::Text_shows()
{
    if (Page* page = pageForNewTile())
        createPlot(*page);
}

void TileBoard::shows(const ValueKind& kind)
{
    if (Page* page = pageForNewTile())
        createValueTile(*page, kind, page->placeNewTile());
}

void TileBoard::RT_Delete()
{
    if (Tile::selectedTiles().isEmpty() || !Prompts::confirmsDeletion(m_pages.window()))
        return;
    for (QWidget* tile : Tile::selectedTiles()) {
        for (Page* page : m_pages.pages())
            page->forgetTile(tile);
        tile->close();
    }
}

ValueTile* TileBoard::createValueTile(Page& page, const ValueKind& kind, QPoint position)
{
    if (kind.limit > 0 && !hasRoom(countOf(kind), kind.limit))
        return nullptr;

    ValueTile* tile = kind.create(*this, page.canvas());
    tile->move(position);
    tile->show();
    page.tiles().bindings.push_back({.tile = tile, .kind = &kind});

    connect(tile, &ValueTile::message, this,
            [this, &page, tile](const QString& signalName) { RT_Message(page, tile, signalName); });
    connect(tile, &ValueTile::property, this, [this, &page, tile](const QString& signalName, const landmark* settings) {
        const TileBinding* binding = page.bindingOf(tile);
        m_properties.RT_showProperty(m_dbc, signalName, binding ? binding->messageId : std::nullopt, *settings);
    });
    connect(tile, &ValueTile::on_DeleteWidget, &page, &Page::forgetTile);
    return tile;
}

DataGraph* TileBoard::createGraph(Page& page, QPoint position)
{
    if (!hasRoom(page.tiles().graphs.size(), kMaxGraphsPerPage))
        return nullptr;

    auto* tile = new DataGraph(*this, page.canvas());
    tile->initChart();
    tile->setAttribute(Qt::WA_NoMousePropagation);
    connectCurveTile(page, tile);
    tile->move(position);
    tile->show();
    page.tiles().graphs.push_back(tile);

    connect(tile, &DataGraph::onFullscreenClicked, this, [&page, tile] { tile->onViewableSize(page.visibleRect()); });
    connect(tile, &DataGraph::message, this,
            [this, &page, tile](const QString& signalName) { RT_Message(page, tile, signalName); });
    return tile;
}

DataGraphS* TileBoard::createPlot(Page& page)
{
    auto* tile = new DataGraphS(*this, page.canvas());
    connectCurveTile(page, tile);
    tile->show();
    page.tiles().plots.push_back(tile);

    connect(tile, &DataGraphS::GetScreenSize, this, [&page, tile] { tile->onViewableSize(page.visibleRect()); });
    // The ranges are keyed by name, which does not tell the messages of one name apart.
    connect(tile, &DataGraphS::property, this,
            [this, tile](const QMap<QString, SignalRange>&, const landmark* settings) {
                m_properties.RT_showPropertyS(m_dbc, tile->plottedSignals(), *settings);
            });
    return tile;
}

void TileBoard::connectCurveTile(Page& page, CurveTile* tile)
{
    connect(tile, &CurveTile::searchparent, this, [this, tile](const QString& signalName) {
        tile->onSearchParent(static_cast<int>(m_dbc.signalTree().RT_Search(signalName).value_or(0)));
    });
    connect(tile, &CurveTile::GR_Deleteindex, &page, &Page::forgetTile);
    connect(&m_dbc, &DbcPanel::GraphDBCSignal, tile, &CurveTile::rebuildSignalIndex);
}

void TileBoard::RT_Message(Page& page, const QWidget* tile, const QString& signalName,
                           std::optional<quint32> namedMessageId)
{
    m_bindAccepted = !page.isRunning();
    if (!m_bindAccepted) {
        Prompts::askToStopData(m_pages.window(), QMessageBox::Yes, QMessageBox::Question);
    } else if (TileBinding* binding = page.bindingOf(tile)) {
        binding->signalName = signalName;
        binding->namedMessageId = namedMessageId;
        binding->messageId = findMessageOf(signalName, namedMessageId);
        binding->pendingValue.reset();
    }
}

std::optional<quint32> TileBoard::findMessageOf(const QString& signalName, std::optional<quint32> namedMessageId) const
{
    // The tree, as for a dropped signal: a database that it no longer shows binds nothing.
    if (namedMessageId && m_dbc.signalTree().listsSignal(*namedMessageId, signalName))
        return namedMessageId;
    return m_dbc.signalTree().RT_Search(signalName);
}

void TileBoard::bindMissingSignals()
{
    for (Page* page : m_pages.pages()) {
        for (TileBinding& binding : page->tiles().bindings) {
            if (binding.messageId)
                continue;
            binding.messageId = findMessageOf(binding.signalName, binding.namedMessageId);
            if (binding.messageId)
                binding.tile->setProperty(binding.signalName, {});
        }
    }
}

bool TileBoard::isReceiving(const QWidget* canvas) const
{
    return std::ranges::any_of(m_pages.pages(),
                               [canvas](const Page* page) { return page->canvas() == canvas && page->isRunning(); });
}

DbcDatabasePtr TileBoard::database() const
{
    return m_dbc.database();
}

std::optional<quint32> TileBoard::boundMessage(const QWidget* tile) const
{
    for (Page* page : m_pages.pages()) {
        if (const TileBinding* binding = page->bindingOf(tile))
            return binding->messageId;
    }
    return std::nullopt;
}

void TileBoard::retranslate()
{
    for (CurveTile* tile : m_pages.findChildren<CurveTile*>())
        tile->retranslate();
    for (DataSwitching* tile : m_pages.findChildren<DataSwitching*>())
        tile->setLightenLevel();
}

Page* TileBoard::pageForNewTile() const
{
    Page* page = m_pages.currentPage();
    if (!page)
        Prompts::warn(m_pages.window(), tr("NUll Page"));
    return page;
}

bool TileBoard::hasRoom(size_t count, size_t limit) const
{
    if (count >= limit)
        Prompts::warn(m_pages.window(), tr("maximal"));
    return count < limit;
}

size_t TileBoard::countOf(const ValueKind& kind) const
{
    size_t count = 0;
    for (const Page* page : m_pages.pages())
        count += std::ranges::count(page->tiles().bindings, &kind, &TileBinding::kind);
    return count;
}

#include "grelmar/shell/project/projectlayout.h"

#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/pages/pagebook.h"
#include "grelmar/shell/project/projectfile.h"
#include "grelmar/shell/tiles/tilebackground.h"
#include "grelmar/shell/tiles/tileboard.h"
#include "grelmar/shell/tiles/valuekind.h"
#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/valuetile.h"

namespace {

Roughdata elementOf(const CurveTile& tile, int pageIndex)
{
    Roughdata element;
    tile.getProperty(pageIndex, &element);
    return element;
}

Roughdata elementOf(const TileBinding& binding, int pageIndex)
{
    Roughdata element;
    static_cast<landmark&>(element) = binding.tile->getProperty();
    element.SignalName = binding.signalName;
    element.signalMessage = binding.messageId ? binding.messageId : binding.namedMessageId;
    element.Page = pageIndex;
    element.Type = binding.kind->type;
    return element;
}

/// By curve number.
QList<GRaph_data> namedCurves(const Roughdata& element)
{
    QList<int> numbers = element.signalData.keys();
    std::sort(numbers.begin(), numbers.end());
    QList<GRaph_data> curves;
    for (const int number : std::as_const(numbers)) {
        if (!element.signalData[number].dataname.isEmpty())
            curves << element.signalData[number];
    }
    return curves;
}

void restoreGraph(const Roughdata& element, Page& page, TileBoard& board)
{
    DataGraph* graph = board.createGraph(page, {element.x, element.y});
    if (!graph || element.signalData.isEmpty())
        return;
    graph->restoreSettings(&element);
    for (const GRaph_data& curve : namedCurves(element))
        graph->setProperty(curve.dataname, curve.dataID, curve.extended);
    graph->onFileGraph(&element);
}

void restorePlot(const Roughdata& element, Page& page, TileBoard& board)
{
    DataGraphS* plot = board.createPlot(page);
    plot->setProperty(&element);
    for (const GRaph_data& curve : namedCurves(element))
        plot->restoreSignals(curve.dataname, curve.dataID, curve.extended);
}

void restoreValueTile(const Roughdata& element, const ValueKind& kind, Page& page, TileBoard& board)
{
    ValueTile* tile = board.createValueTile(page, kind, {element.x, element.y});
    if (!tile || element.SignalName.isEmpty())
        return;
    board.RT_Message(page, tile, element.SignalName, element.signalMessage);
    tile->setProperty(element.SignalName, element.text);
    TileBackground::RT_LoadBack_color(*tile, element.color, element.alpha);
}

void restoreElement(const Roughdata& element, Page& page, TileBoard& board)
{
    if (element.Type == "Graph")
        restoreGraph(element, page, board);
    else if (element.Type == "GraphS")
        restorePlot(element, page, board);
    else if (const ValueKind* kind = ValueKind::find(element.Type))
        restoreValueTile(element, *kind, page, board);
}

} // namespace

QList<Roughdata> collectElements(const PageBook& pages)
{
    QList<Roughdata> elements;
    int pageIndex = 0;
    for (const Page* page : pages.pages()) {
        for (const DataGraph* graph : page->tiles().graphs)
            elements << elementOf(*graph, pageIndex);
        for (const DataGraphS* plot : page->tiles().plots)
            elements << elementOf(*plot, pageIndex);
        for (const ValueKind& kind : ValueKind::all()) {
            for (const TileBinding& binding : page->tiles().bindings) {
                if (binding.kind == &kind)
                    elements << elementOf(binding, pageIndex);
            }
        }
        ++pageIndex;
    }
    return elements;
}

void restorePages(const Project& project, PageBook& pages, TileBoard& board)
{
    pages.setNewPageSize(project.pageSize);
    for (int pageIndex = 0; pageIndex < project.pageCount; ++pageIndex) {
        Page* page = pages.RT_NewPage();
        if (!page)
            return;
        for (const Roughdata& element : project.elements) {
            if (element.Page == pageIndex)
                restoreElement(element, *page, board);
        }
    }
}

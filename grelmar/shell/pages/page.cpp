#include "grelmar/shell/pages/page.h"

#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/valuetile.h"
#include "ui_page.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr QPoint kNewTileOffset(15, 15);

QBrush dotGrid()
{
    QPixmap cell(10, 10);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(4, 4, 1, 1);
    painter.end();
    return {Qt::white, cell};
}

} // namespace

Page::Page(int serial, QSize canvasSize) : ui(std::make_unique<Ui::Page>()), m_canvas(new QWidget), m_serial(serial)
{
    ui->setupUi(this);

    QPalette palette = m_canvas->palette();
    palette.setBrush(QPalette::Window, dotGrid());
    m_canvas->setPalette(palette);
    m_canvas->setObjectName("canvas");
    m_canvas->setFixedSize(canvasSize);
    ui->scrollArea->setWidget(m_canvas);
}

Page::~Page() = default;

QString Page::title() const
{
    return tr("Page") + QString::number(m_serial);
}

bool Page::isRunning() const
{
    return ui->bar->isRunning();
}

int Page::channel() const
{
    return ui->bar->channel();
}

QRect Page::visibleRect() const
{
    return QRect(scrollPosition(), ui->scrollArea->viewport()->size()).intersected(m_canvas->rect());
}

QPoint Page::placeNewTile() const
{
    return scrollPosition() + ui->scrollArea->viewport()->pos() + kNewTileOffset;
}

void Page::scrollToCorner()
{
    ui->scrollArea->horizontalScrollBar()->setValue(0);
    ui->scrollArea->verticalScrollBar()->setValue(0);
}

QPoint Page::scrollPosition() const
{
    return {ui->scrollArea->horizontalScrollBar()->value(), ui->scrollArea->verticalScrollBar()->value()};
}

TileBinding* Page::bindingOf(const QWidget* tile)
{
    const auto found = std::ranges::find(m_tiles.bindings, tile, &TileBinding::tile);
    return found == m_tiles.bindings.end() ? nullptr : &*found;
}

void Page::forgetTile(const QWidget* tile)
{
    std::erase(m_tiles.graphs, tile);
    std::erase(m_tiles.plots, tile);
    std::erase_if(m_tiles.bindings, [tile](const TileBinding& binding) { return binding.tile == tile; });
}

void Page::deleteTiles()
{
    m_tiles = {};
    qDeleteAll(m_canvas->findChildren<Tile*>(QString(), Qt::FindDirectChildrenOnly));
}

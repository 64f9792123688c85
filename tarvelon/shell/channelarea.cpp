#include "tarvelon/shell/channelarea.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <cmath>

namespace {

// A narrower frame would not show the identifier and type columns.
constexpr int kMinimumTileWidth = 520;
// Where the frames do not fit anyway, each gets room for a useful number of table rows.
constexpr int kScrolledTileHeight = 450;

/// Goes only with the device, whatever key or menu asks for it.
class ChannelFrame : public QMdiSubWindow
{
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

ChannelArea::ChannelArea()
{
    setViewMode(TabbedView);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabsMovable(true);
    setBackground(QColor(240, 240, 240));
}

QMdiSubWindow* ChannelArea::addChannel(QWidget* window)
{
    auto* frame = new ChannelFrame;
    // The channel's dialogs and boxes take their icon from it, not from the frame's blank one.
    if (!window->testAttribute(Qt::WA_SetWindowIcon))
        window->setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    frame->setWidget(window);
    addSubWindow(frame);
    // setWindowFlags() would add the system menu, and the close button with it.
    frame->overrideWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // A null icon would fall back to the main window's.
    QPixmap noIcon(1, 1);
    noIcon.fill(Qt::transparent);
    frame->setWindowIcon(noIcon);
    frame->showMaximized();
    return frame;
}

void ChannelArea::tile()
{
    const QList<QMdiSubWindow*> frames = subWindowList();
    if (frames.isEmpty())
        return;
    QSize smallest(kMinimumTileWidth, 1);
    for (QMdiSubWindow* frame : frames) {
        if (frame->isMaximized() || frame->isMinimized())
            frame->showNormal();
        smallest = smallest.expandedTo(frame->minimumSizeHint());
    }

    const QSize room = viewport()->size();
    const int squareColumns = static_cast<int>(std::ceil(std::sqrt(frames.size())));
    const int columns = std::clamp(room.width() / smallest.width(), 1, squareColumns);
    const int rows = (frames.size() + columns - 1) / columns;
    const bool mustScroll = rows * smallest.height() > room.height();
    const int height = mustScroll ? kScrolledTileHeight : room.height() / rows;
    const QSize size = QSize(room.width() / columns, height).expandedTo(smallest);

    // Placing a frame can show a scroll bar, which resizes the area and would start this again midway.
    m_tileSize = {};
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    for (int index = 0; index < frames.size(); ++index)
        frames[index]->setGeometry({{index % columns * size.width(), index / columns * size.height()}, size});
    m_tileSize = size;
}

void ChannelArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    const auto isTile = [this](const QMdiSubWindow* frame) { return frame->size() == m_tileSize; };
    if (viewMode() == SubWindowView && std::ranges::all_of(subWindowList(), isTile))
        tile();
}

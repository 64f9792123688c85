#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class DataGraph;
class DataGraphS;
class ValueTile;
struct ValueKind;
namespace Ui {
class Page;
}

/// A value tile and the signal that it shows.
struct TileBinding {
    ValueTile* tile = nullptr;
    const ValueKind* kind = nullptr;
    /// A single blank until a signal is bound.
    QString signalName = " ";
    /// Nothing while no loaded message has had the signal.
    std::optional<quint32> messageId;
    /// The message that a project names for the signal (DbcMessage::frameId()), taken where a database has it.
    std::optional<quint32> namedMessageId;
    /// The latest value, until it is shown.
    std::optional<double> pendingValue;
};

/// The tiles of one page, each list in the order of creation.
struct PageTiles {
    std::vector<DataGraph*> graphs;
    std::vector<DataGraphS*> plots;
    std::vector<TileBinding> bindings;
};

/// One tab of the main window: the bar, and below it the scrolling canvas on which the tiles stand.
class Page : public QWidget
{
    Q_OBJECT

public:
    Page(int serial, QSize canvasSize);
    ~Page() override;

    QString title() const;
    bool isRunning() const;
    int channel() const;

    /// The parent of the page's tiles.
    QWidget* canvas() const { return m_canvas; }
    /// The part of the canvas that is in view.
    QRect visibleRect() const;
    /// Where a new tile is in view.
    QPoint placeNewTile() const;
    void scrollToCorner();

    PageTiles& tiles() { return m_tiles; }
    const PageTiles& tiles() const { return m_tiles; }
    /// Null when the tile is not one of the page's value tiles.
    TileBinding* bindingOf(const QWidget* tile);
    /// Takes a tile that is about to go off the lists: it is no longer fed or saved.
    void forgetTile(const QWidget* tile);
    void deleteTiles();

private:
    QPoint scrollPosition() const;

    std::unique_ptr<Ui::Page> ui;
    QWidget* m_canvas;
    const int m_serial;
    PageTiles m_tiles;
};

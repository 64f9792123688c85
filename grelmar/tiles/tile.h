#pragma once

#include "grelmar/tiles/tilerecords.h"

#include <QWidget>

class TileHost;

/// What all tiles share: moving, selecting, the context menu and the drop of a signal name.
/// A tile that is closed deletes itself once control is back in the event loop.
class Tile : public QWidget
{
    Q_OBJECT

public:
    ~Tile() override;

    /// In the order of selection. A tile leaves the list when it is closed or destroyed.
    static QList<QWidget*> selectedTiles();

protected:
    Tile(const TileHost& host, QWidget* page);

    const TileHost& host() const { return m_host; }
    landmark settingsWith(const QString& title, const QColor& background) const;
    static QColor backgroundOf(const QWidget* widget);

    /// A left press inside this widget selects the tile and starts a drag.
    virtual const QWidget* grabArea() const = 0;
    virtual void onGrabbed() {}
    /// Reports the tile to the property panel.
    virtual void announceProperties() = 0;
    virtual void runContextMenu(QPoint globalPos) = 0;
    virtual void dropSignal(const QString& name) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setSelected(bool selected);

    const TileHost& m_host;
    bool m_selected = false;
    bool m_dragging = false;
    QPoint m_dragStart;
};

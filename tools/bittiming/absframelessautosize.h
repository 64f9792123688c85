#pragma once

#include <QDialog>

/// A frameless window with a shadow ring. Dragging its face moves it, dragging its rim resizes it.
/// Layouts keep a margin of 2 pixels, so that the ring stays free.
class AbsFrameLessAutoSize : public QDialog
{
    Q_OBJECT

public:
    explicit AbsFrameLessAutoSize(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& point) const;
    void resizeTo(const QPoint& cursor);

    bool m_dragging = false;
    Qt::Edges m_draggedEdges; ///< none: the drag moves the window
    QPoint m_cursorAtPress;
    QRect m_geometryAtPress;
};

#pragma once

#include <QTreeWidget>

/// A two-column tree whose top-level rows open with a click, and whose other rows can be dragged onto a tile.
/// The drag carries the text of column 1.
class threewidget : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kKeyColumn = 0;
    static constexpr int kNameColumn = 1;

    explicit threewidget(QWidget* parent = nullptr);

protected:
    /// Applies the look that all these trees share, then the given rules.
    void setTreeStyle(const QString& ownRules);
    /// Returns after the drop.
    virtual void dragName(const QString& name);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    /// The rows themselves never move.
    void startDrag(Qt::DropActions) override {}

private:
    bool isTopLevelRowPressed() const;

    QPersistentModelIndex m_pressedItem;
    QPoint m_pressPos;
    bool m_dragDone = false;
};

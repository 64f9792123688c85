#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QVector>

namespace fanwick {

/// A rectangle of `size` centred on `centre`, moved as little as keeps it within `area`. Where it cannot fit, its
/// top-left corner, and so a title bar, stays within.
QRect centredWithin(QSize size, QPoint centre, const QRect& area);

/// What a window manager's frame adds around a window: the largest that a shown window has, and at least a usual
/// title bar and border, since a frame is known only once the window manager has framed a window.
QMargins frameAllowance();

/// Makes a window frameless and gives it what the system's frame did: a background, and edges that resize it.
class WindowBorder : public QObject
{
public:
    explicit WindowBorder(QWidget* window);

    /// The picture is stretched over the whole window.
    void setSkinFile(const QString& file);

    /// Call before the window is first shown. Placed by the window manager, a frameless window is believed by Qt
    /// to stand at the screen's corner, and the boxes that it owns open there; placed by Qt, it stays where Qt
    /// believes it is. Centres the window on its parent's window, or on the screen when it has none.
    void placeBeforeShowing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Grip;

    void placeGrips();
    void paintSkin();

    QWidget* m_window;
    QVector<Grip*> m_grips;
    QPixmap m_skin;
};

} // namespace fanwick

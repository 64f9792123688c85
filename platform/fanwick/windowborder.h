#pragma once

#include <QObject>
#include <QPixmap>
#include <QVector>

namespace fanwick {

/// Makes a window frameless and gives it what the system's frame did: a background, and edges that resize it.
class WindowBorder : public QObject
{
public:
    explicit WindowBorder(QWidget* window);

    /// The picture is stretched over the whole window.
    void setSkinFile(const QString& file);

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

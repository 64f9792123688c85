#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

/// The busy spinner: twelve fading capsules that turn, with an optional percentage in their centre.
class CustomProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit CustomProgressIndicator(QWidget* parent = nullptr);

    int animationDelay() const { return m_delay; }
    bool isAnimated() const { return m_timer.isActive(); }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

public Q_SLOTS:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor& color);
    /// The next paint shows 1 to 99 as a percentage, and stops the animation at 100.
    void onProgress(short progress);

Q_SIGNALS:
    void Finished();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_angle = 0;
    int m_delay = 45;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::gray;
    short m_progress = 0;
};

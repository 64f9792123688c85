#pragma once

#include <QTimer>
#include <QWidget>

/// A battery with a caption and its level in per cent. While it charges, its bar fills over and over.
class BatteryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BatteryWidget(QWidget* parent = nullptr);

    double value() const { return m_value; }
    /// Ignores a level outside 0 to 100.
    void setValue(double value);
    /// Shows at the next repaint.
    void setText(const QString& text) { m_text = text; }
    bool isCharging() const { return m_timer.isActive(); }
    void setCharging(bool on);

Q_SIGNALS:
    void valueChanged(double m_value);

public Q_SLOTS:
    /// One step of the animation.
    void onTimeOutCharging();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect body() const;
    QColor barColor() const;
    void drawBody(QPainter& painter) const;
    void drawLevel(QPainter& painter) const;

    double m_value = 0;
    QString m_text;
    QTimer m_timer{this};
    int m_phase = 0; ///< The animated bar's length in per cent.
};

#pragma once

#include "widgets/dialpicture.h"

#include <QTimer>
#include <QWidget>

/// The round dial gauge. It keeps the value that was set and the shown value, where the needle stands; both always lie
/// on the scale. A setter that returns false has changed nothing.
class DigitalDashboardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalDashboardWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setIconPath(const QString& path);
    /// "%1" receives the number; a format without it is shown as it stands. Shows at the next repaint.
    void setValueFormat(const QString& format);
    /// The colour of the centre number.
    void setPrimaryColor(const QColor& color);
    /// The colour of the title.
    void setSecondaryColor(const QColor& color);
    void setNeedleColor(const QColor& color);
    void setScaleColor(const QColor& color);
    void setScaleActiveColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    void setBezelColor(const QColor& color);
    void setCenterColor(const QColor& color);
    void setGlareHidden(bool hidden);
    /// Replaces the value arc by a band of up to 16 colours, the first at the minimum.
    void setBandColors(const QList<QColor>& colors);
    void clearBandColors();
    /// How setTargetValue() moves the needle: by `step` every `interval` milliseconds, or at once for interval 0.
    void setAnimation(int interval, int step);

    /// Both take 0 to 5.
    bool setScaleDecimals(int decimals);
    bool setValueDecimals(int decimals);

    /// Moves the needle at once, without signals.
    bool setValue(double value);
    bool setTargetValue(double value);
    /// Both refuse a bound that would leave the needle off the scale.
    bool setMinimum(double minimum);
    bool setMaximum(double maximum);
    bool setValueAndRange(double shown, double minimum, double maximum, double value);

    double value() const { return m_value; }
    double currentValue() const { return m_picture.shownValue; }
    double minimum() const { return m_picture.scale.minimum; }
    double maximum() const { return m_picture.scale.maximum; }
    bool isMoving() const { return m_timer.isActive(); }
    const DialPicture& picture() const { return m_picture; }

Q_SIGNALS:
    void arriveEnd(double endvalue);
    void currentValueChange(double CurrentValue);
    void arriveEnd();

public Q_SLOTS:
    /// One step of the needle.
    void ontimeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void change(T& member, const T& value)
    {
        member = value;
        update();
    }

    bool changeDecimals(int& member, int decimals);
    void arrive();

    DialPicture m_picture;
    double m_value = 0;
    QTimer m_timer{this};
    int m_step = 0;
};

#pragma once

#include "widgets/thermometerscale.h"

#include <QColor>
#include <QWidget>

class QPropertyAnimation;

/// The thermometer gauge: a tube with a red column, a labelled scale, and the value as a caption below.
class Cthermometer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    /// The dashboard's tiles pass kTileThermometer.
    explicit Cthermometer(QWidget* parent = nullptr, const ThermometerStyle& style = kAnalyserThermometer);

    double value() const { return m_value; }
    void setValue(double value);
    /// Glides to the target within a second.
    void animateTo(double target);

    /// Set the minimum first: only setMaxValue() works out the step. See ThermometerScale for the rounding.
    void setMinValue(double minimum);
    void setMaxValue(double maximum);
    double minValue() const { return m_scale.minimum(); }
    double maxValue() const { return m_scale.maximum(); }
    const ThermometerScale& scale() const { return m_scale; }

    /// The texts around the value in the caption. They show at the next repaint.
    void setTexts(const QString& prefix, const QString& suffix);
    QString caption() const;
    /// The value as the caption shows it, rounded to three decimals.
    static double roundValue(double value);

    /// A `compact` other than 0 leaves out the bulb and the minor ticks.
    void setTubeStyle(int tubeWidth, int compact);
    void setTube(int tubeWidth, int simple) { setTubeStyle(tubeWidth, simple); }
    void setTopMargin(int margin);
    void setBottomMargin(int margin);
    /// 1 is a plain fill, anything else a rounded frame.
    void setBackgroundMode(int mode);
    void setFrameStyle(int style) { setBackgroundMode(style); }
    void setScaleColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString longestLabel() const;
    QRectF tubeRect() const;
    double bulbRadius() const;
    void paintBackground(QPainter& painter) const;
    void paintCaption(QPainter& painter, const QRectF& tube) const;
    void paintBulb(QPainter& painter, const QRectF& tube) const;
    void paintScale(QPainter& painter, const QRectF& tube) const;

    ThermometerScale m_scale;
    double m_value = 0;
    QPropertyAnimation* m_animation;
    int m_tubeWidth = 8;
    int m_topMargin = 25;
    int m_bottomMargin = 40;
    bool m_compact = false;
    bool m_framed = false;
    QColor m_scaleColor{124, 160, 180};
    QColor m_backgroundColor = Qt::transparent;
    QString m_prefix;
    QString m_suffix;
};

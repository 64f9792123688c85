#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

/// A painted on/off switch whose slider glides to its new end.
class SwitchButton : public QWidget
{
    Q_OBJECT

public:
    enum ButtonStyle { ButtonStyle_Rect, ButtonStyle_CircleIn, ButtonStyle_CircleOut, ButtonStyle_Image };

    /// Shape, colours and speed. `Look{}` is the plain grey and blue switch.
    struct Look {
        ButtonStyle buttonStyle = ButtonStyle_Rect;
        QColor bgColorOff{225, 225, 225};
        QColor bgColorOn{250, 250, 250};
        QColor sliderColorOff{100, 100, 100};
        QColor sliderColorOn{100, 184, 255};
        QColor textColorOff{255, 255, 255};
        QColor textColorOn{10, 10, 10};
        QString textOff;
        QString textOn;
        QString imageOff = QStringLiteral(":/image/btncheckoff1.png");
        QString imageOn = QStringLiteral(":/image/btncheckon1.png");
        int space = 2;
        int rectRadius = 5;
        int ticksPerWidth = 50; ///< The slider moves by width / ticksPerWidth pixels a tick, at least by one.
    };

    /// The analyser's switch: a pill that turns green.
    static Look pillLook();

    /// Starts off, with pillLook().
    explicit SwitchButton(QWidget* parent = nullptr);

    void setLook(const Look& look);
    bool isChecked() const { return m_checked; }
    int sliderOffset() const { return m_startX; }
    bool isSliding() const { return m_timer.isActive(); }

    /// Slides to the state without emitting checkedChanged().
    void setState(bool on);
    void setCheckedNoSignal(bool checked) { setState(checked); }

    QSize sizeHint() const override;

public Q_SLOTS:
    /// Reports a changed state and takes its colours, but leaves the slider where it is.
    void setChecked(bool checked);
    void setButtonStyle(SwitchButton::ButtonStyle buttonStyle);
    void setBgColor(const QColor& bgColorOff, const QColor& bgColorOn);
    void setSliderColor(const QColor& sliderColorOff, const QColor& sliderColorOn);
    void setTextColor(const QColor& textColorOff, const QColor& textColorOn);
    void setText(const QString& textOff, const QString& textOn);
    void setImage(const QString& imageOff, const QString& imageOn);
    void setSpace(int space);
    void setRectRadius(int rectRadius);
    /// One tick of the slide.
    void updateValue();

Q_SIGNALS:
    void checkedChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int restingOffset() const;
    void paintImage(QPainter& painter) const;
    void paintTrackAndSlider(QPainter& painter) const;
    void paintText(QPainter& painter) const;

    Look m_look = pillLook();
    bool m_checked = false;
    int m_startX = 0;
    int m_endX = 0;
    QTimer m_timer{this};
};

#pragma once

#include <QSlider>

class QLabel;

/// A slider that shows its value in a floating label while the mouse drags it.
class LabelledSlider : public QSlider
{
protected:
    LabelledSlider(int labelWidth, QWidget* parent);

    virtual QString valueText() const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateLabel();

    QLabel* m_label;
};

/// The playback speed: hundredths in its left half, whole factors up to 100 in its right half.
class MyCustomSlider : public LabelledSlider
{
public:
    explicit MyCustomSlider(QWidget* parent = nullptr);

    double speed() const;
    QString valueText() const override;
};

/// A second of the log.
class MyCustomSlider_1 : public LabelledSlider
{
public:
    explicit MyCustomSlider_1(QWidget* parent = nullptr);

    QString valueText() const override;
};

#pragma once

#include <QLabel>

/// A label one line wide whose text runs vertically. The text is cut at the label's end and never widens it.
class My_label : public QLabel
{
    Q_OBJECT

public:
    enum class Direction {
        Downward, ///< From the top, as in the analyser's thermometers window.
        Upward    ///< From the bottom, along the right edge, as in the dashboard's tiles.
    };

    explicit My_label(QWidget* parent = nullptr, Direction direction = Direction::Downward);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction m_direction;
};

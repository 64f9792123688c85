#pragma once

#include <QIcon>
#include <QWidget>

/// An indicator lamp.
class BusStatusLEDWidget : public QWidget
{
    Q_OBJECT

public:
    enum State { Gray, Green, Red };

    explicit BusStatusLEDWidget(QWidget* parent = nullptr);

    /// Any number that is no State is drawn gray.
    void setLEDState(int state);
    void setLEDSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_state = Gray;
    QSize m_size{8, 8};
    const QIcon m_gray{":/Tarvelon/Resources/gray.png"};
    const QIcon m_green{":/Tarvelon/Resources/green.png"};
    const QIcon m_red{":/Tarvelon/Resources/red.png"};
};

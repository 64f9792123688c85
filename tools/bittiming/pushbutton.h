#pragma once

#include <QPushButton>

/// A button drawn from three pictures: base, base_hover and base_pressed.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);

    /// The base picture's path without its ending; it also gives the button its size.
    void setPicName(const QString& base);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_base;
};

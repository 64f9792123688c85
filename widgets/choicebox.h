#pragma once

#include <QComboBox>
#include <QWheelEvent>

/// A combo box for the rows of a view: scrolling through them must not change the choices that pass under the mouse.
class ChoiceBox : public QComboBox
{
public:
    ChoiceBox() { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

#pragma once

#include "platform/fanwick/fancybar.h"

#include <QMainWindow>

namespace fanwick {
class WindowBorder;
}

/// A main window with a skin and a title bar of its own.
class FancyWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FancyWindow(QWidget* parent = nullptr);

    void setSkinFile(const QString& file);
    FancyBar* fancyBar() const { return m_pBar; }

private:
    FancyBar* m_pBar;
    fanwick::WindowBorder* m_pBorder;
};

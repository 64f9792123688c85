#pragma once

class QWidget;

/// Paints the frame around a selected tile.
class Qainter
{
public:
    static void paintFrame(QWidget* target);
};

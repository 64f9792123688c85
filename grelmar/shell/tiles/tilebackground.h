#pragma once

#include <QCoreApplication>

class QWidget;
class ValueTile;

/// Colours the background of value tiles.
class TileBackground
{
    Q_DECLARE_TR_FUNCTIONS(TileBackground)

public:
    /// Asks for a colour and gives it to a tile's frame with all that is in it.
    static void RT_BackgroundColor(QWidget* frame);
    /// Restores a saved colour.
    static void RT_LoadBack_color(ValueTile& tile, const QString& colorName, quint8 alpha);
};

#pragma once

#include "grelmar/tiles/signalrange.h"
#include "grelmar/tiles/tile.h"

class QLineEdit;

/// A tile that shows the latest value of one signal. The main window decodes the values.
class ValueTile : public Tile
{
    Q_OBJECT

public:
    /// Shows a physical value: converts it to what the tile's own `setValue` takes.
    virtual void showValue(double value) = 0;

    landmark getProperty() const;
    /// Restores a saved tile: the name, the title unless it is empty, and range and unit from the database.
    void setProperty(const QString& name, const QString& title);

Q_SIGNALS:
    /// A signal name was dropped. The receiver answers at once through TileHost::bindingAccepted.
    void message(QString text, QWidget* tile, bool bound, QString kind);
    /// `settings` lives only for the emission.
    void property(QString signalName, landmark* settings);
    /// The tile is about to close through its own menu.
    void on_DeleteWidget(QWidget* tile);

protected:
    /// What a tile takes from a signal of the database.
    struct Scale {
        SignalRange range;
        QString unit;
    };

    ValueTile(const TileHost& host, QWidget* page, QString kind);

    /// That of the bound message, else those that bear the tile's signal name, in the database's order.
    QList<Scale> scales() const;

    virtual QLineEdit* titleEdit() const = 0;
    virtual QColor background() const = 0;
    virtual void chooseBackground() = 0;
    virtual void showName(const QString& name) = 0;
    /// Clears the display for a newly dropped signal; true when the property panel is to be told.
    virtual bool resetValue() { return true; }
    /// Takes range and unit from `scales`; false when the signal's range cannot be used.
    virtual bool adoptScale() { return true; }

    void announceProperties() override;
    void runContextMenu(QPoint globalPos) override;
    void dropSignal(const QString& name) override;

private:
    void warnOfRange();

    const QString m_kind;
    QString m_signalName;
    bool m_bound = false;
};

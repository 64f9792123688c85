#pragma once

#include "common/dbcdatabase.h"
#include "grelmar/tiles/curve/curvetile.h"
#include "grelmar/tiles/tilehost.h"
#include "testing/qtkit/dialogs.h"

/// The test database: see tilefixture.cpp for the signals of these messages.
constexpr quint32 kEngine = 0x100;
constexpr quint32 kGearbox = 0x200;
constexpr quint32 kMultiplexed = 0x300;
DbcDatabasePtr loadTestDatabase();

/// Eight bytes, of which the first ones are given.
CANFD_Frame frame(quint32 id, quint64 stamp, std::initializer_list<uint8_t> data);

/// A page, and a stand-in for the main window.
class TileTest : public testing::Test, public TileHost
{
protected:
    TileTest();

    bool bindingAccepted() const override { return !receiving; }
    bool isReceiving(const QWidget* canvas) const override { return receiving && canvas == &page; }
    DbcDatabasePtr database() const override { return loaded; }
    std::optional<quint32> boundMessage(const QWidget*) const override { return std::nullopt; }

    template <typename T>
    T& add()
    {
        auto* tile = new T(*this, &page);
        if constexpr (std::is_base_of_v<CurveTile, T>)
            QObject::connect(tile, &CurveTile::searchparent, [this, tile] { tile->onSearchParent(searchAnswer); });
        tile->show();
        return *tile;
    }

    /// True when the tile accepted the drop.
    static bool drop(QWidget& tile, const QString& signalName);
    static void dragMouse(QWidget& widget, QPoint from, QPoint to);
    static void turnWheel(QWidget& widget, QPoint pos, int steps);
    /// Opens the tile's menu and chooses an entry of it or of a submenu.
    void chooseInMenu(QWidget& tile, const QString& entry);

    DbcDatabasePtr loaded = loadTestDatabase();
    bool receiving = false;
    int searchAnswer = kEngine;
    testkit::Dialogs dialogs;
    QWidget page;
};

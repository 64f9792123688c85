#pragma once

#include <QString>

#include <span>

class QWidget;
class TileHost;
class ValueTile;

/// One kind of value tile.
struct ValueKind {
    /// Its "Type" in a project.
    const char* type;
    /// How many tiles of the kind there may be on all pages together; 0 for any number.
    int limit;
    /// The new tile has its "Background Color" entry connected.
    ValueTile* (*create)(const TileHost& host, QWidget* canvas);

    /// In the order in which a project lists them.
    static std::span<const ValueKind> all();
    /// Null for an unknown type.
    static const ValueKind* find(const QString& type);
};

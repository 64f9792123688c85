#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

class DbcDatabase;
class QWidget;

/// What tiles read of the main window. Called on the GUI thread only, and never from a tile's destructor.
class TileHost
{
public:
    virtual ~TileHost() = default;

    /// The answer to the `message` signal that a tile has just emitted.
    virtual bool bindingAccepted() const = 0;
    /// Whether data flows on the page, given by its canvas.
    virtual bool isReceiving(const QWidget* page) const = 0;
    /// The loaded DBC file, or null.
    virtual std::shared_ptr<const DbcDatabase> database() const = 0;
    /// The message (DbcMessage::frameId()) whose signal a value tile shows, once it is bound to one.
    virtual std::optional<quint32> boundMessage(const QWidget* tile) const = 0;
};

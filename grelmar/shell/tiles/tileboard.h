#pragma once

#include "grelmar/tiles/tilehost.h"

#include <QObject>
#include <QPoint>

#include <optional>

class CurveTile;
class DataGraph;
class DataGraphS;
class DbcPanel;
class Page;
class PageBook;
class PropertyPanel;
class ValueTile;
struct ValueKind;

/// Creates tiles on pages, binds them to signals and deletes them. To the tiles it stands for the main window.
class TileBoard : public QObject, public TileHost
{
    Q_OBJECT

public:
    TileBoard(PageBook& pages, const DbcPanel& dbc, PropertyPanel& properties);

    /// The tool bar's commands, which work on the current page.
    void Text_shows();
    void shows(const ValueKind& kind);
    /// Deletes the selected tiles of all pages, after asking.
    void RT_Delete();

    /// Null, after a warning, when the kind has reached its limit.
    ValueTile* createValueTile(Page& page, const ValueKind& kind, QPoint position);
    DataGraph* createGraph(Page& page, QPoint position);
    DataGraphS* createPlot(Page& page);

    /// Makes the named signal the one that is decoded for a value tile, unless the page is running. A project
    /// names the message as well (DbcMessage::frameId()).
    void RT_Message(Page& page, const QWidget* tile, const QString& signalName,
                    std::optional<quint32> namedMessageId = std::nullopt);

    bool bindingAccepted() const override { return m_bindAccepted; }
    bool isReceiving(const QWidget* canvas) const override;
    std::shared_ptr<const DbcDatabase> database() const override;
    std::optional<quint32> boundMessage(const QWidget* tile) const override;

    /// Has the tiles word their texts in the current language.
    void retranslate();

private:
    /// Null, after a warning, when there is none.
    Page* pageForNewTile() const;
    /// Warns when there is not.
    bool hasRoom(size_t count, size_t limit) const;
    size_t countOf(const ValueKind& kind) const;
    void connectCurveTile(Page& page, CurveTile* tile);
    /// Looks again for the signals that were bound while no database had them.
    void bindMissingSignals();
    /// The named message where the signal tree lists it with the signal, else the one that the tree gives.
    std::optional<quint32> findMessageOf(const QString& signalName, std::optional<quint32> namedMessageId) const;

    PageBook& m_pages;
    const DbcPanel& m_dbc;
    PropertyPanel& m_properties;
    bool m_bindAccepted = false;
};

#pragma once

#include "grelmar/tiles/curve/curvedecoder.h"
#include "grelmar/tiles/signalrange.h"
#include "grelmar/tiles/tile.h"

class QAbstractButton;

/// What the chart tile and the plot tile share: they are handed every frame of their page, decode their signals
/// themselves, and can be resized.
class CurveTile : public Tile
{
    Q_OBJECT

public:
    void enqueueFrame(const CANFD_Frame& frame) { m_decoder.enqueueFrame(frame); }
    /// Fills all of the element that the tile's kind uses.
    virtual void getProperty(int page, Roughdata* out) const = 0;

    /// Takes up the host's present database.
    void rebuildSignalIndex();
    void onSearchParent(int id) { m_lookupId = id; }
    void onViewableSize(QRect rect) { m_viewRect = rect; }
    virtual void retranslate() = 0;

Q_SIGNALS:
    /// Asks for the identifier of a signal's message. The receiver answers at once through onSearchParent.
    void searchparent(QString name);
    /// The tile is about to close through its own menu.
    void GR_Deleteindex(QWidget* tile);

protected:
    struct FoundSignal {
        /// DbcMessage::frameId()
        quint32 messageId = 0;
        SignalRange range;
    };

    CurveTile(const TileHost& host, QWidget* page);

    CurveDecoder& decoder() { return m_decoder; }
    /// Looks in the message `savedId` first, of the kind `savedExtended` where a project tells it, then in the one
    /// that the main window names.
    std::optional<FoundSignal> findSignal(const QString& name, std::optional<int> savedId,
                                          std::optional<bool> savedExtended = std::nullopt);
    /// Alternates between filling the page's visible rectangle and a small size in its corner.
    void toggleFullSize(QAbstractButton& button);
    void restoreSize(const landmark& settings);
    void deleteByMenu();

private:
    CurveDecoder m_decoder;
    int m_lookupId = 0;
    QRect m_viewRect;
    bool m_fullscreen = false;
};

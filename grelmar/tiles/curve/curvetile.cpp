#include "grelmar/tiles/curve/curvetile.h"

#include "common/dbcdatabase.h"
#include "grelmar/tiles/tilehost.h"

#include <QAbstractButton>

namespace {
constexpr QSize kSmallSize(500, 300);
constexpr QSize kFullSizeMargin(15, 15);
// A plot keeps a picture of its own size, which a damaged project must not make endless.
constexpr QSize kLargestSize(8192, 8192);
} // namespace

CurveTile::CurveTile(const TileHost& host, QWidget* page) : Tile(host, page), m_decoder(this)
{
    // Makes the size grip resize the tile rather than the main window.
    setWindowFlags(Qt::SubWindow);
    rebuildSignalIndex();
}

void CurveTile::rebuildSignalIndex()
{
    m_decoder.setDatabase(host().database());
}

std::optional<CurveTile::FoundSignal> CurveTile::findSignal(const QString& name, std::optional<int> savedId,
                                                            std::optional<bool> savedExtended)
{
    const DbcDatabasePtr database = host().database();
    const auto findIn = [&](uint32_t id) -> std::optional<FoundSignal> {
        const DbcMessage* message = database ? database->findMessage(id) : nullptr;
        const DBC::Signal* signal = message ? message->findSignal(name) : nullptr;
        if (!signal)
            return std::nullopt;
        return FoundSignal{message->frameId(), SignalRange::of(*signal)};
    };

    // A project names the message by its number and, since it keeps them apart, by its kind. Without the kind,
    // or where that message lacks the signal: of two messages of that number, the one with the signal, and the
    // standard one where both have it.
    if (savedId) {
        const uint32_t number = static_cast<uint32_t>(*savedId) & DbcDatabase::kIdentifierMask;
        if (const auto saved = savedExtended ? findIn(number | (*savedExtended ? ovix::ExtendedBit : 0)) : std::nullopt)
            return saved;
        for (const uint32_t kind : {0u, ovix::ExtendedBit}) {
            if (const auto saved = findIn(number | kind))
                return saved;
        }
    }
    Q_EMIT searchparent(name);
    return findIn(m_lookupId);
}

void CurveTile::toggleFullSize(QAbstractButton& button)
{
    m_fullscreen = !m_fullscreen;
    button.setIcon(QIcon(m_fullscreen ? ":/Grelmar/img/Shrink.png" : ":/Grelmar/img/fullscreen.png"));
    raise();
    move(m_viewRect.topLeft());
    resize(m_fullscreen ? m_viewRect.size() - kFullSizeMargin : kSmallSize);
}

void CurveTile::restoreSize(const landmark& settings)
{
    const QSize saved(settings.width, settings.height);
    if (!saved.isEmpty())
        resize(saved.boundedTo(kLargestSize));
}

void CurveTile::deleteByMenu()
{
    Q_EMIT GR_Deleteindex(this);
    close();
}

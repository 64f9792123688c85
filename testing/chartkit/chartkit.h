#pragma once

#include "testing/chartkit/numberedframe.h"

#include <QObject>

#include <memory>
#include <vector>

class CurveTile;
class Grelmar;
struct CurveValue;

namespace chartkit {

/// Grelda in English, set to the feed's port, with a project open whose one running page holds a number tile that
/// shows SentAt and a plot tile that plots Number. Returns once it is connected.
std::unique_ptr<Grelmar> openDashboard(const QString& port);

/// The dashboard's plot tile.
CurveTile& plotTile(const Grelmar& window);

/// Checks frames numbered 0, 1, 2 ... as the decoder of a tile with one curve hands their values on, before the
/// tile keeps them: each number should arrive once and in order. What a display keeps plays no part.
class FrameNumbers : public QObject
{
public:
    explicit FrameNumbers(const CurveTile& tile);
    FrameNumbers() = default;

    void note(const std::vector<CurveValue>& values);
    void note(double number);

    quint64 arrived() const { return m_arrived; }
    /// The frames whose number did not arrive in its place.
    quint64 lost(quint64 sent) const { return sent - std::min(sent, m_inOrder); }
    /// Arrivals that repeat a number, go back behind one, or are no number.
    quint64 disorder() const { return m_arrived - m_inOrder; }

private:
    quint64 m_arrived = 0;
    quint64 m_inOrder = 0;
    double m_last = -1;
};

} // namespace chartkit

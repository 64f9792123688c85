#pragma once

#include "tarvelon/core/frame.h"

#include <bitset>
#include <deque>
#include <optional>

/// One row of a trace: a run of frames with the same data.
struct ShowData {
    Ovix_CANFD_Data frame;
    /// The bytes that are written "--" because the row before had them too.
    std::bitset<Ovix_CANFD_Data::kMaxLength> dashed;
    /// Milliseconds between the run's last frame and the frame before it; none for the first frame of a trace.
    std::optional<double> gap;
    int count = 0;

    QString periodText() const;
    QString lengthText() const;
    /// Three characters for each of the 64 possible bytes.
    QString dataText() const;
};

/// Follows the received frames of one identifier, and starts a new row whenever their data change.
class IdentifierTrace
{
public:
    static constexpr int kLeastBufferSize = 128;
    static constexpr int kGreatestBufferSize = 1'000'000;

    /// Works off the frames that waited. `bufferSize` is how many may wait during the next stop.
    void start(std::uint32_t id, int bufferSize);
    void stop() { m_tracing = false; }
    /// Holds for the rows to come.
    void setDashesUnchangedBytes(bool dashes) { m_dashesUnchangedBytes = dashes; }

    /// True when the frame was traced.
    bool add(const Ovix_CANFD_Data& frame);
    /// Forgets rows and waiting frames, but goes on tracing.
    void clear();

    const std::deque<ShowData>& rows() const { return m_rows; }

private:
    bool process(const Ovix_CANFD_Data& frame);

    bool m_tracing = false;
    bool m_dashesUnchangedBytes = true;
    std::uint32_t m_id = 0;
    std::size_t m_bufferSize = 2000;
    std::deque<Ovix_CANFD_Data> m_pending;
    Ovix_CANFD_Data m_last; ///< Its time stamp is 0 until the first frame.
    std::deque<ShowData> m_rows;
};

#pragma once

#include "tarvelon/core/feeds.h"
#include "tarvelon/core/guarded.h"

#include <QSet>

/// Collects the frames of chosen identifiers for the GUI thread, which alone chooses and takes.
class IdentifierTap
{
public:
    explicit IdentifierTap(std::size_t limit = FrameQueue::kUnlimited) : m_frames(limit) {}

    void addIdentifier(std::uint32_t id) { m_identifiers.set(m_identifiers.get() << id); }

    /// Forgets the identifiers and the frames.
    void reset()
    {
        m_identifiers.set({});
        m_frames.clear();
    }

    void offer(FrameSpan frames, bool withSentFrames)
    {
        const QSet<std::uint32_t> identifiers = m_identifiers.get();
        if (identifiers.isEmpty())
            return;
        for (const Ovix_CANFD_Data& frame : frames) {
            if (!frame.isError() && (withSentFrames || !frame.isSent()) && identifiers.contains(frame.id()))
                m_frames.push(frame);
        }
    }

    std::vector<Ovix_CANFD_Data> takeAll() { return m_frames.takeAll(); }

private:
    Guarded<QSet<std::uint32_t>> m_identifiers;
    FrameQueue m_frames;
};

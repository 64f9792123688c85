#pragma once

#include "grelmar/link/canfdframe.h"

#include <QTimer>

#include <span>

class DbcPanel;
class Page;
class PageBook;
class SpscRingBuffer;

/// Hands the frames of the ring to the running pages that follow their channel. Chart and plot tiles get every
/// frame; a value tile gets its signal's latest value some 30 times a second. Both timers rest when there is no work.
class FrameDispatcher : public QObject
{
    Q_OBJECT

public:
    FrameDispatcher(SpscRingBuffer& frameRing, const PageBook& pages, const DbcPanel& dbc);

    /// Starts draining the ring.
    void wake();

private:
    /// Takes one small batch, so that a burst cannot hold up the window.
    void processBufferedFrames();
    void RT_dataReady(std::span<const CANFD_Frame> frames);
    void dispatchFrames(Page& page, std::span<const CANFD_Frame> frames);
    void decodeValues(Page& page, const CANFD_Frame& frame);
    void flushUIUpdates();

    SpscRingBuffer& m_frameRing;
    const PageBook& m_pages;
    const DbcPanel& m_dbc;
    QTimer m_frameTimer;
    QTimer m_uiTimer;
};

#include "grelmar/shell/tiles/framedispatcher.h"

#include "common/numbertext.h"
#include "grelmar/link/spscringbuffer.h"
#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/pages/pagebook.h"
#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/valuetile.h"

namespace {

constexpr size_t kBatchSize = 200;
constexpr std::chrono::milliseconds kValueInterval{33};

/// To six decimals, so that a tile that truncates does not take 0.9999999999 for 0.
double RT_Rounding(double value)
{
    return text::number(value).toDouble();
}

} // namespace

FrameDispatcher::FrameDispatcher(SpscRingBuffer& frameRing, const PageBook& pages, const DbcPanel& dbc)
    : m_frameRing(frameRing), m_pages(pages), m_dbc(dbc)
{
    m_uiTimer.setSingleShot(true);
    m_uiTimer.setInterval(kValueInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &FrameDispatcher::processBufferedFrames);
    connect(&m_uiTimer, &QTimer::timeout, this, &FrameDispatcher::flushUIUpdates);
}

void FrameDispatcher::wake()
{
    if (!m_frameTimer.isActive())
        m_frameTimer.start(0);
}

void FrameDispatcher::processBufferedFrames()
{
    std::array<CANFD_Frame, kBatchSize> batch;
    size_t count = 0;
    while (count < batch.size() && m_frameRing.pop(batch[count]))
        ++count;
    if (count < batch.size())
        m_frameTimer.stop();
    RT_dataReady(std::span(batch).first(count));
}

void FrameDispatcher::RT_dataReady(std::span<const CANFD_Frame> frames)
{
    for (Page* page : m_pages.pages()) {
        if (page->isRunning())
            dispatchFrames(*page, frames);
    }
}

void FrameDispatcher::dispatchFrames(Page& page, std::span<const CANFD_Frame> frames)
{
    const int channel = page.channel();
    for (const CANFD_Frame& frame : frames) {
        if (frame.channel != channel)
            continue;
        for (DataGraph* graph : page.tiles().graphs)
            graph->enqueueFrame(frame);
        for (DataGraphS* plot : page.tiles().plots)
            plot->enqueueFrame(frame);
        decodeValues(page, frame);
    }
}

void FrameDispatcher::decodeValues(Page& page, const CANFD_Frame& frame)
{
    const DbcMessage* message = m_dbc.database()->findMessage(frame.id);
    if (!message)
        return;
    for (TileBinding& binding : page.tiles().bindings) {
        const DBC::Signal* signal = binding.messageId == frame.id ? message->findSignal(binding.signalName) : nullptr;
        if (!signal)
            continue;
        if (const auto value = message->decode(*signal, std::span(frame.data).first(frame.length))) {
            binding.pendingValue = value->physical;
            if (!m_uiTimer.isActive())
                m_uiTimer.start();
        }
    }
}

void FrameDispatcher::flushUIUpdates()
{
    for (Page* page : m_pages.pages()) {
        for (TileBinding& binding : page->tiles().bindings) {
            if (const std::optional<double> value = std::exchange(binding.pendingValue, std::nullopt))
                binding.tile->showValue(RT_Rounding(*value));
        }
    }
}

#pragma once

namespace sim {
class Adapter;
}

/// How long the window waits while a recording that is behind completes its file on a slow drive, and whether that
/// file holds every frame. It opens the adapter in a main window of its own, so no other may have it open.
void measureStopGap(sim::Adapter& adapter);

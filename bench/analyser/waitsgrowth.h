#pragma once

namespace sim {
class Adapter;
}

/// The analyser's memory growth while recordings, started and stopped in turn, all wait for one file that the
/// recording before them cannot complete on a stalled drive. It opens the adapter in a main window of its own, so no
/// other may have it open.
void measureWaitsGrowth(sim::Adapter& adapter);

#pragma once

namespace sim {
class Adapter;
}

/// The analyser's memory growth while a new recording waits for its file, which the recording before it still
/// completes on a slow drive. It opens the adapter in a main window of its own, so no other may have it open.
void measureWaitGrowth(sim::Adapter& adapter);

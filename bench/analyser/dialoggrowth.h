#pragma once

namespace sim {
class Adapter;
}

/// The analyser's memory growth while the save dialog of a recording stays open on a busy channel. It opens the
/// adapter in a main window of its own, so no other may have it open.
void measureDialogGrowth(sim::Adapter& adapter);

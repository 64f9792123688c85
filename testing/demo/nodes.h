#pragma once

namespace sim {

class Bus;

/// Attaches everything that talks on the bus of scripts/run.
void attachDemoNodes(Bus& bus);

} // namespace sim

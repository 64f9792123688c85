#include "testing/demo/nodes.h"

#include "testing/charging/chargingsession.h"
#include "testing/demo/vehicle.h"
#include "testing/ecu/ecu.h"
#include "testing/j1939node/j1939node.h"

namespace sim {

// A new node takes one line here, and its library a place in this folder's CMakeLists.txt.
void attachDemoNodes(Bus& bus)
{
    bus.attach<Vehicle>();
    bus.attach<ChargingSession>();
    bus.attach<J1939Engine>();
    bus.attach<Ecu>();
}

} // namespace sim

#pragma once

#include "dbc/dbc.h"
#include "testing/simulator/bus.h"

namespace sim {

/// A car that drives the same minute over and over, and sends every message of examples/vehicle.dbc.
class Vehicle : public Node
{
public:
    Vehicle();

    const DBC::Network& database() const { return m_database; }

private:
    void onStart() override;
    void sendMessage(const DBC::Message& message, std::uint32_t counter);

    DBC::Network m_database;
    const Clock::time_point m_start = Clock::now();
};

} // namespace sim

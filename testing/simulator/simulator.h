// Simulated adapters on a simulated bus. Link `simulator`; the test's NEEDS names fellick or dorvex.
//
//     sim::Bus bus;
//     sim::UsbAdapter adapter(bus, {.channels = 2}); // plugged in: Ovix_OpenDevice(2, 0, 0) finds it
//     ...open it, in this process or in a program that the test starts...
//     adapter.waitUntilStarted(1);
//
//     adapter.inject(0, sim::Frame::classic(0x123, {1, 2, 3}));      // reaches channel 0 only
//     bus.send(sim::Frame::fdBrs(0x18FF0001, sim::Bytes(64, 0xAA))); // reaches every channel and node
//     auto load = adapter.stream(0, {.perSecond = 20'000, .count = 100'000},
//                                [](std::uint64_t n) { return sim::Frame::classic(n % 0x800, {0}); });
//
//     bus.onFrame([](const sim::Frame& frame, sim::Node& node) {     // a longer script derives from sim::Node
//         if (frame.id == 0x7DF)
//             node.send(sim::Frame::classic(0x7E8, {0x03, 0x41, 0x0D, 50}));
//     });
//
//     const auto sent = adapter.waitForTransmitted(45);              // what the PC sent, with channel and time
//     adapter.failCommand(0x04, sim::Fault::Refuse);
//     adapter.unplug();
//
// A network adapter has the same functions, and speaks real TCP and UDP on a loopback address of its own:
//
//     sim::NetAdapter net(bus);                                      // a TCP server at net.address(), net.port()
//     sim::NetAdapter udp(bus, {.role = sim::Role::Udp, .targets = {{"127.0.0.1", 4002}}});
//     ...connect and start the channels...
//     net.waitUntilConnected();
//
// The channels of all adapters on a bus hear each other. Bit rates and protocols are kept but not enforced, and a
// frame takes no time. Every function may be called from any thread.
#pragma once

#include "testing/simulator/bus.h"
#include "testing/simulator/netadapter.h"
#include "testing/simulator/usbadapter.h"

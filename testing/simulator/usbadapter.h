#pragma once

#include "testing/simulator/adapter.h"
#include "testing/simulator/offlinestore.h"
#include "testing/sockets/server.h"

#include <atomic>

namespace sim {

struct UsbOptions {
    int channels = 2;
    std::uint8_t edition = 1;
    std::uint8_t interfaceKind = 0;
    Identity identity{"Simulated USB CANFD", "SIM-USB-00000001"};
    std::uint16_t vendor = 0x1FC9;
    std::uint16_t product = 0x0100;
};

/// A USB adapter behind the stand-in libusb. It takes the lowest free port, so adapters get their device indexes in the
/// order of their creation. Every process of the same network sees it, and one at a time can open it.
class UsbAdapter : public Adapter
{
public:
    explicit UsbAdapter(Bus& bus, UsbOptions options = {});
    ~UsbAdapter() override;

    void unplug();
    /// Plugs it in again, with its offline store as it was.
    void plugIn();

    bool isOpen() const;
    bool isStarted(int channel) const { return waitUntilRunning(channel, {}); }
    bool waitUntilStarted(int channel, Clock::duration limit = kPatience) const
    {
        return waitUntilRunning(channel, limit);
    }

    OfflineStore offline() const;
    void setOffline(OfflineStore store);

    /// Makes a coming frame packet from the PC fail: its frames are neither recorded nor sent.
    void failTransmit(Fault fault = Fault::Refuse, Occasion occasion = {});
    /// Sends any bytes as one packet on the frame pipe.
    void sendRaw(ByteView packet);
    /// Answers the command or frame packet that Fault::NoReply left unanswered last.
    void answerLate(ByteView reply);
    /// Leaves every later command and frame packet unanswered, as a hung adapter does, until it is called with false.
    /// Each one costs the USB driver its time-out; commands are still recorded.
    void silence(bool silent = true) { m_silent = silent; }

private:
    void deliver(int channel, std::span<const Frame> frames) override;
    void serve(const SharedSocket& socket);
    bool claim(const SharedSocket& socket);
    std::optional<Bytes> answerRequest(ByteView request);
    Bytes execute(Bytes request);
    bool configure(ByteView request);
    Bytes describe() const;
    std::optional<Bytes> acknowledge(ByteView packet);
    SharedSocket host() const;

    const UsbOptions m_options;
    Bytes m_stream; // under construction in deliver()
    std::atomic<bool> m_silent = false;

    mutable std::mutex m_stateMutex;
    SharedSocket m_host; // the wire of pipe 0x83
    SharedSocket m_unanswered;
    OfflineStore m_offline;

    std::mutex m_plugMutex;
    std::optional<Server> m_server;
};

} // namespace sim

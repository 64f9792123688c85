#pragma once

#include "platform/usb/context.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>

struct libusb_device_handle;

namespace usb {

/// An open USB device whose first interface has bulk pipes. Different pipes may be used from different threads.
class Device
{
public:
    using PacketHandler = std::function<void(std::span<const std::uint8_t>)>;

    /// Opens the index-th of the present devices with these identifiers. Null when there is none, or it is in use.
    static std::unique_ptr<Device> open(std::uint16_t vendor, std::uint16_t product, int index);
    ~Device();

    /// The text that RemovalWatcher reports when this device is unplugged.
    const std::string& path() const { return m_path; }

    /// True when the device took all the bytes.
    bool write(std::uint8_t pipe, std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout);
    /// The number of bytes that one transfer brought; what does not fit is dropped. A failure leaves the room alone.
    std::optional<std::size_t> read(std::uint8_t pipe, std::span<std::uint8_t> room, std::chrono::milliseconds timeout);
    /// Keeps a read of up to `packetSize` bytes outstanding and hands over each result, until asked to stop or until
    /// a read fails. A longer packet is skipped.
    void readContinuously(std::uint8_t pipe, std::size_t packetSize, std::stop_token stop,
                          const PacketHandler& handler);
    void resetPipe(std::uint8_t pipe);

private:
    Device(Context context, libusb_device_handle* handle, std::string path);

    Context m_context;
    libusb_device_handle* m_handle;
    std::string m_path;
};

} // namespace usb

#include "platform/usb/device.h"

#include <algorithm>
#include <libusb.h>
#include <vector>

namespace usb {

namespace {

constexpr int kInterface = 0;

libusb_device* findDevice(std::span<libusb_device*> devices, std::uint16_t vendor, std::uint16_t product, int index)
{
    for (libusb_device* device : devices) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS && descriptor.idVendor == vendor &&
            descriptor.idProduct == product && index-- == 0)
            return device;
    }
    return nullptr;
}

void LIBUSB_CALL markCompleted(libusb_transfer* transfer)
{
    *static_cast<int*>(transfer->user_data) = 1;
}

} // namespace

std::unique_ptr<Device> Device::open(std::uint16_t vendor, std::uint16_t product, int index)
{
    Context context = openContext();
    libusb_device** list = nullptr;
    const ssize_t count = context ? libusb_get_device_list(context.get(), &list) : -1;
    if (count < 0)
        return nullptr;

    libusb_device_handle* handle = nullptr;
    libusb_device* device = findDevice({list, static_cast<std::size_t>(count)}, vendor, product, index);
    const bool opened = device && libusb_open(device, &handle) == LIBUSB_SUCCESS;
    std::string path = opened ? devicePath(device) : std::string();
    libusb_free_device_list(list, 1);
    if (!opened)
        return nullptr;

    libusb_set_auto_detach_kernel_driver(handle, 1);
    if (libusb_claim_interface(handle, kInterface) != LIBUSB_SUCCESS) {
        libusb_close(handle);
        return nullptr;
    }
    return std::unique_ptr<Device>(new Device(std::move(context), handle, std::move(path)));
}

Device::Device(Context context, libusb_device_handle* handle, std::string path)
    : m_context(std::move(context)), m_handle(handle), m_path(std::move(path))
{
}

Device::~Device()
{
    libusb_release_interface(m_handle, kInterface);
    libusb_close(m_handle);
}

bool Device::write(std::uint8_t pipe, std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout)
{
    const int size = static_cast<int>(bytes.size());
    int written = 0;
    // libusb has one function for both directions; it only reads the bytes of a write.
    return libusb_bulk_transfer(m_handle, pipe, const_cast<std::uint8_t*>(bytes.data()), size, &written,
                                timeout.count()) == LIBUSB_SUCCESS &&
           written == size;
}

std::optional<std::size_t> Device::read(std::uint8_t pipe, std::span<std::uint8_t> room,
                                        std::chrono::milliseconds timeout)
{
    // libusb fails a read that ends inside a packet, so the buffer holds whole packets.
    const std::size_t packetSize = std::max(libusb_get_max_packet_size(libusb_get_device(m_handle), pipe), 1);
    std::vector<std::uint8_t> packets((room.size() + packetSize - 1) / packetSize * packetSize);
    int received = 0;
    if (libusb_bulk_transfer(m_handle, pipe, packets.data(), static_cast<int>(packets.size()), &received,
                             timeout.count()) != LIBUSB_SUCCESS)
        return std::nullopt;
    const std::size_t length = std::min<std::size_t>(received, room.size());
    std::copy_n(packets.begin(), length, room.begin());
    return length;
}

void Device::readContinuously(std::uint8_t pipe, std::size_t packetSize, std::stop_token stop,
                              const PacketHandler& handler)
{
    const std::unique_ptr<libusb_transfer, void (*)(libusb_transfer*)> transfer(libusb_alloc_transfer(0),
                                                                                libusb_free_transfer);
    if (!transfer)
        return;
    std::vector<std::uint8_t> packet(packetSize);
    int completed = 0;
    libusb_fill_bulk_transfer(transfer.get(), m_handle, pipe, packet.data(), static_cast<int>(packet.size()),
                              markCompleted, &completed, 0);

    while (!stop.stop_requested() && libusb_submit_transfer(transfer.get()) == LIBUSB_SUCCESS) {
        {
            const std::stop_callback cancel(stop, [&] { libusb_cancel_transfer(transfer.get()); });
            do
                libusb_handle_events_completed(m_context.get(), &completed);
            while (!completed);
        }
        completed = 0;
        if (transfer->status == LIBUSB_TRANSFER_COMPLETED)
            handler({packet.data(), static_cast<std::size_t>(transfer->actual_length)});
        else if (transfer->status != LIBUSB_TRANSFER_OVERFLOW)
            return;
    }
}

void Device::resetPipe(std::uint8_t pipe)
{
    libusb_clear_halt(m_handle, pipe);
}

} // namespace usb

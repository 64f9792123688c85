// A stand-in for libusb that sees only the simulated adapters. It has the functions that platform/usb calls, and
// expects one thread at a time to handle a context's events.

#include "testing/sockets/usbcable.h"

#include <algorithm>
#include <cstdlib>
#include <libusb.h>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace sim;

/// The host's end of one wire.
struct Link {
    Socket socket;
    cable::PacketReader reader;

    bool connect(int port, cable::Wire wire)
    {
        socket = Socket::connectLocal(cable::portName(port));
        return socket && cable::sendPacket(socket, Bytes{wire});
    }
};

struct libusb_device {
    libusb_context* context = nullptr;
    int port = 0;
    libusb_device_descriptor descriptor{};
    Link presence;
};

struct libusb_device_handle {
    libusb_device* device = nullptr;
    Link commands;
    Link transmit;
    Link receive;
};

struct libusb_context {
    int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::map<int, std::unique_ptr<libusb_device>> devices; // by port

    std::mutex mutex; // guards the next two against a cancelling thread
    libusb_transfer* transfer = nullptr;
    bool cancelled = false;

    libusb_hotplug_callback_fn onRemoval = nullptr;
    void* removalData = nullptr;
};

namespace {

constexpr int kBusNumber = 1;
constexpr int kHighSpeedPacketSize = 512;
constexpr int kForever = -1;
constexpr int kRescanMilliseconds = 50;

void findNewDevices(libusb_context& context)
{
    for (int port = 1; port <= cable::kPortCount; ++port) {
        if (context.devices.contains(port))
            continue;
        auto device = std::make_unique<libusb_device>(&context, port);
        if (!device->presence.connect(port, cable::Presence))
            continue;
        if (const auto greeting = device->presence.reader.next(device->presence.socket)) {
            device->descriptor.idVendor = (*greeting)[0] << 8 | (*greeting)[1];
            device->descriptor.idProduct = (*greeting)[2] << 8 | (*greeting)[3];
            context.devices[port] = std::move(device);
        }
    }
}

void reportRemovedDevices(libusb_context& context)
{
    std::erase_if(context.devices, [&](const auto& entry) {
        libusb_device* device = entry.second.get();
        if (!device->presence.socket.hasEnded())
            return false;
        if (context.onRemoval)
            context.onRemoval(&context, device, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, context.removalData);
        return true;
    });
}

Link& linkOf(libusb_device_handle& handle, unsigned char pipe)
{
    const int number = pipe & LIBUSB_ENDPOINT_ADDRESS_MASK;
    return number == cable::Commands ? handle.commands : number == cable::Transmit ? handle.transmit : handle.receive;
}

/// False when the packet does not fit.
bool copyPacket(ByteView packet, unsigned char* room, int capacity, int& length)
{
    length = std::min(static_cast<int>(packet.size()), capacity);
    std::copy_n(packet.begin(), length, room);
    return length == static_cast<int>(packet.size());
}

void clearWakeUp(libusb_context& context)
{
    eventfd_t count = 0;
    eventfd_read(context.wakeUp, &count);
}

libusb_transfer_status awaitTransfer(libusb_context& context, libusb_transfer& transfer)
{
    Link& link = linkOf(*transfer.dev_handle, transfer.endpoint);
    while (true) {
        if (const std::lock_guard lock(context.mutex); context.cancelled)
            return LIBUSB_TRANSFER_CANCELLED;
        if (const auto packet = link.reader.take()) {
            const bool fits = copyPacket(*packet, transfer.buffer, transfer.length, transfer.actual_length);
            return fits ? LIBUSB_TRANSFER_COMPLETED : LIBUSB_TRANSFER_OVERFLOW;
        }
        pollfd sources[] = {{link.socket.descriptor(), POLLIN, 0}, {context.wakeUp, POLLIN, 0}};
        poll(sources, std::size(sources), kForever);
        if (sources[1].revents)
            clearWakeUp(context);
        if (sources[0].revents && !link.reader.fill(link.socket))
            return LIBUSB_TRANSFER_NO_DEVICE;
    }
}

} // namespace

int libusb_init(libusb_context** context)
{
    *context = new libusb_context;
    return LIBUSB_SUCCESS;
}

void libusb_exit(libusb_context* context)
{
    close(context->wakeUp);
    delete context;
}

ssize_t libusb_get_device_list(libusb_context* context, libusb_device*** list)
{
    reportRemovedDevices(*context);
    findNewDevices(*context);
    *list = new libusb_device* [context->devices.size() + 1] {};
    std::ranges::transform(context->devices, *list, [](const auto& entry) { return entry.second.get(); });
    return context->devices.size();
}

void libusb_free_device_list(libusb_device** list, int)
{
    delete[] list;
}

int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    *descriptor = device->descriptor;
    return LIBUSB_SUCCESS;
}

uint8_t libusb_get_bus_number(libusb_device*)
{
    return kBusNumber;
}

int libusb_get_port_numbers(libusb_device* device, uint8_t* ports, int)
{
    ports[0] = device->port;
    return 1;
}

int libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    *handle = new libusb_device_handle{.device = device};
    return LIBUSB_SUCCESS;
}

void libusb_close(libusb_device_handle* handle)
{
    delete handle;
}

libusb_device* libusb_get_device(libusb_device_handle* handle)
{
    return handle->device;
}

int libusb_get_max_packet_size(libusb_device*, unsigned char)
{
    return kHighSpeedPacketSize;
}

int libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int)
{
    return LIBUSB_SUCCESS;
}

int libusb_claim_interface(libusb_device_handle* handle, int)
{
    if (!handle->receive.connect(handle->device->port, cable::Receive))
        return LIBUSB_ERROR_NO_DEVICE;
    if (!handle->receive.reader.next(handle->receive.socket))
        return LIBUSB_ERROR_BUSY;
    const bool connected = handle->commands.connect(handle->device->port, cable::Commands) &&
                           handle->transmit.connect(handle->device->port, cable::Transmit);
    return connected ? LIBUSB_SUCCESS : LIBUSB_ERROR_NO_DEVICE;
}

int libusb_release_interface(libusb_device_handle* handle, int)
{
    handle->receive.socket.shutdown();
    return LIBUSB_SUCCESS;
}

int libusb_clear_halt(libusb_device_handle*, unsigned char)
{
    return LIBUSB_SUCCESS;
}

int libusb_bulk_transfer(libusb_device_handle* handle, unsigned char pipe, unsigned char* data, int length,
                         int* transferred, unsigned int timeout)
{
    Link& link = linkOf(*handle, pipe);
    *transferred = 0;
    if (!(pipe & LIBUSB_ENDPOINT_IN)) {
        if (!cable::sendPacket(link.socket, {data, static_cast<std::size_t>(length)}))
            return LIBUSB_ERROR_NO_DEVICE;
        *transferred = length;
        return LIBUSB_SUCCESS;
    }

    while (true) {
        if (const auto packet = link.reader.take())
            return copyPacket(*packet, data, length, *transferred) ? LIBUSB_SUCCESS : LIBUSB_ERROR_OVERFLOW;
        pollfd source{link.socket.descriptor(), POLLIN, 0};
        const int ready = poll(&source, 1, timeout == 0 ? kForever : static_cast<int>(timeout));
        if (ready == 0)
            return LIBUSB_ERROR_TIMEOUT;
        if (ready > 0 && !link.reader.fill(link.socket))
            return LIBUSB_ERROR_NO_DEVICE;
    }
}

libusb_transfer* libusb_alloc_transfer(int)
{
    return static_cast<libusb_transfer*>(std::calloc(1, sizeof(libusb_transfer)));
}

void libusb_free_transfer(libusb_transfer* transfer)
{
    std::free(transfer);
}

int libusb_submit_transfer(libusb_transfer* transfer)
{
    libusb_context& context = *transfer->dev_handle->device->context;
    const std::lock_guard lock(context.mutex);
    if (context.transfer)
        return LIBUSB_ERROR_BUSY;
    context.transfer = transfer;
    context.cancelled = false;
    return LIBUSB_SUCCESS;
}

int libusb_cancel_transfer(libusb_transfer* transfer)
{
    libusb_context& context = *transfer->dev_handle->device->context;
    const std::lock_guard lock(context.mutex);
    if (context.transfer != transfer)
        return LIBUSB_ERROR_NOT_FOUND;
    context.cancelled = true;
    libusb_interrupt_event_handler(&context);
    return LIBUSB_SUCCESS;
}

int libusb_handle_events_completed(libusb_context* context, int*)
{
    libusb_transfer* transfer = context->transfer;
    if (!transfer)
        return libusb_handle_events(context);
    transfer->status = awaitTransfer(*context, *transfer);
    {
        const std::lock_guard lock(context->mutex);
        context->transfer = nullptr;
    }
    transfer->callback(transfer);
    return LIBUSB_SUCCESS;
}

int libusb_handle_events(libusb_context* context)
{
    std::vector<pollfd> sources{{context->wakeUp, POLLIN, 0}};
    for (const auto& [port, device] : context->devices)
        sources.push_back({device->presence.socket.descriptor(), POLLRDHUP, 0});
    poll(sources.data(), sources.size(), kRescanMilliseconds);
    clearWakeUp(*context);
    reportRemovedDevices(*context);
    findNewDevices(*context);
    return LIBUSB_SUCCESS;
}

void libusb_interrupt_event_handler(libusb_context* context)
{
    eventfd_write(context->wakeUp, 1);
}

int libusb_hotplug_register_callback(libusb_context* context, int, int, int, int, int,
                                     libusb_hotplug_callback_fn callback, void* data, libusb_hotplug_callback_handle*)
{
    findNewDevices(*context);
    context->onRemoval = callback;
    context->removalData = data;
    return LIBUSB_SUCCESS;
}

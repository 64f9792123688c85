#include "platform/usb/removalwatcher.h"

#include "platform/usb/context.h"

#include <libusb.h>
#include <thread>

namespace usb {

class RemovalWatcher::Listener
{
public:
    explicit Listener(Handler handler) : m_handler(std::move(handler))
    {
        if (!m_context ||
            libusb_hotplug_register_callback(m_context.get(), LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, 0,
                                             LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                             LIBUSB_HOTPLUG_MATCH_ANY, onRemoval, this, nullptr) != LIBUSB_SUCCESS)
            return;
        m_thread = std::jthread([this](std::stop_token stop) {
            const std::stop_callback wake(stop, [this] { libusb_interrupt_event_handler(m_context.get()); });
            while (!stop.stop_requested())
                libusb_handle_events(m_context.get());
        });
    }

private:
    static int LIBUSB_CALL onRemoval(libusb_context*, libusb_device* device, libusb_hotplug_event, void* listener)
    {
        static_cast<Listener*>(listener)->m_handler(devicePath(device));
        return 0; // stay registered
    }

    Handler m_handler;
    Context m_context = openContext();
    std::jthread m_thread;
};

RemovalWatcher::RemovalWatcher(Handler handler) : m_listener(std::make_unique<Listener>(std::move(handler))) {}

RemovalWatcher::~RemovalWatcher() = default;

} // namespace usb

#include "platform/usb/context.h"

#include <cstdio>
#include <libusb.h>

namespace usb {

namespace {
constexpr int kMaxHubDepth = 7;
constexpr char kDeviceInterfaceClass[] = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
} // namespace

Context openContext()
{
    libusb_context* context = nullptr;
    return {libusb_init(&context) == LIBUSB_SUCCESS ? context : nullptr, libusb_exit};
}

std::string devicePath(libusb_device* device)
{
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(device, &descriptor);
    char identifiers[sizeof "VID_0000&PID_0000"];
    std::snprintf(identifiers, sizeof identifiers, "VID_%04X&PID_%04X", descriptor.idVendor, descriptor.idProduct);

    std::string location = std::to_string(libusb_get_bus_number(device));
    std::uint8_t ports[kMaxHubDepth];
    const int depth = libusb_get_port_numbers(device, ports, kMaxHubDepth);
    for (int i = 0; i < depth; ++i)
        location += (i == 0 ? "-" : ".") + std::to_string(ports[i]);

    return std::string(R"(\\?\USB#)") + identifiers + '#' + location + '#' + kDeviceInterfaceClass;
}

} // namespace usb

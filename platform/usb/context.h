// What the classes of this folder share of libusb.
#pragma once

#include <memory>
#include <string>

struct libusb_context;
struct libusb_device;

namespace usb {

using Context = std::unique_ptr<libusb_context, void (*)(libusb_context*)>;

/// Null where the system offers no USB.
Context openContext();

/// Names a device by its identifiers and its port. It also works for a device that has just been removed.
std::string devicePath(libusb_device* device);

} // namespace usb

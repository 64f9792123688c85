#pragma once

#include <functional>
#include <memory>
#include <string>

namespace usb {

/// Reports every USB device that leaves the system while the watcher lives. Where the system has no such notices,
/// it reports nothing.
class RemovalWatcher
{
public:
    /// Gets the device's path, the same text as Ovix_DevPath gives, such as
    /// \\?\USB#VID_1FC9&PID_0100#1-2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}
    /// It runs on the watcher's thread, never after the destructor has returned, and must not destroy the watcher.
    using Handler = std::function<void(const std::string& path)>;

    explicit RemovalWatcher(Handler handler);
    ~RemovalWatcher();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace usb

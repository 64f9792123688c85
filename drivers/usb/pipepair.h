#pragma once

#include "drivers/common/bytes.h"
#include "platform/usb/device.h"

#include <mutex>

namespace fellick {

/// A pipe for requests and the pipe of their answers. An answer does not name its request, so a caller holds the
/// pair's mutex, and answers that came too late are thrown away before the next request.
class PipePair
{
public:
    PipePair(usb::Device& device, std::uint8_t out, std::uint8_t in) : m_device(device), m_out(out), m_in(in) {}

    std::mutex& mutex() { return m_mutex; }
    bool write(ovix::ByteView request);
    /// The length of the answer.
    std::optional<std::size_t> read(ovix::ByteRoom answer);
    /// The answer just read seems to belong to an earlier request.
    void distrust() { m_outOfStep = true; }

private:
    void discardLateAnswers();

    usb::Device& m_device;
    const std::uint8_t m_out;
    const std::uint8_t m_in;
    std::mutex m_mutex;
    bool m_outOfStep = false;
};

} // namespace fellick

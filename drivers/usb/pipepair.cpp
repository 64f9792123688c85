#include "drivers/usb/pipepair.h"

#include "drivers/usb/packets.h"

#include <utility>

namespace fellick {

namespace {

using namespace std::chrono_literals;

constexpr auto kTransferTimeout = 2000ms;
constexpr auto kLateAnswerTimeout = 10ms;
constexpr int kMaxLateAnswers = 16;

} // namespace

bool PipePair::write(ByteView request)
{
    if (std::exchange(m_outOfStep, false))
        discardLateAnswers();
    return m_device.write(m_out, request, kTransferTimeout);
}

std::optional<std::size_t> PipePair::read(ByteRoom answer)
{
    const std::optional<std::size_t> length = m_device.read(m_in, answer, kTransferTimeout);
    m_outOfStep = !length;
    return length;
}

void PipePair::discardLateAnswers()
{
    std::uint8_t answer[kMaxPacketSize];
    for (int count = 0; count < kMaxLateAnswers; ++count) {
        if (!m_device.read(m_in, answer, kLateAnswerTimeout))
            return;
    }
}

} // namespace fellick

#include "drivers/usb/pipepair.h"

#include "drivers/usb/packets.h"

#include <utility>

namespace fellick {

namespace {

using namespace std::chrono_literals;

constexpr auto TransferTimeout = 2000ms;
constexpr auto LateAnswerTimeout = 10ms;
constexpr int MaxLateAnswers = 16;

} // namespace

bool PipePair::write(ByteView request)
{
    if (std::exchange(m_outOfStep, false))
        discardLateAnswers();
    return m_device.write(m_out, request, TransferTimeout);
}

std::optional<std::size_t> PipePair::read(ByteRoom answer)
{
    const std::optional<std::size_t> length = m_device.read(m_in, answer, TransferTimeout);
    m_outOfStep = !length;
    return length;
}

void PipePair::discardLateAnswers()
{
    std::uint8_t answer[MaxPacketSize];
    for (int count = 0; count < MaxLateAnswers; ++count) {
        if (!m_device.read(m_in, answer, LateAnswerTimeout))
            return;
    }
}

} // namespace fellick

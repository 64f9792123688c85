#include "tarvelon/j1939obd/obd/answerassembler.h"

#include <algorithm>

namespace {

enum FrameType { SingleFrame, FirstFrame, ConsecutiveFrame };

constexpr std::size_t kPayloadSize = 7; // behind the byte that holds the type
constexpr std::size_t kLongestAnswer = 1024;
constexpr std::size_t kSequenceNumbers = 16;

} // namespace

AnswerAssembler::Progress AnswerAssembler::add(std::span<const std::uint8_t> frame)
{
    if (frame.empty())
        return Progress::None;
    const std::size_t lowNibble = frame[0] & 0x0F;
    const auto payload = frame.subspan(1, std::min(frame.size() - 1, kPayloadSize));
    switch (frame[0] >> 4) {
    case SingleFrame:
        return addSingle(lowNibble, payload);
    case FirstFrame:
        return addFirst(lowNibble, payload);
    case ConsecutiveFrame:
        return addConsecutive(lowNibble, payload);
    default:
        return Progress::None;
    }
}

AnswerAssembler::Progress AnswerAssembler::addSingle(std::size_t length, std::span<const std::uint8_t> payload)
{
    if (length == 0 || length > payload.size())
        return Progress::None;
    m_missing = 0;
    m_answer.assign(payload.begin(), payload.begin() + length);
    return Progress::Complete;
}

AnswerAssembler::Progress AnswerAssembler::addFirst(std::size_t lengthHigh, std::span<const std::uint8_t> payload)
{
    // Even a refused first frame ends the answer before it, which its consecutive frames would otherwise continue.
    m_missing = 0;
    if (payload.size() < kPayloadSize)
        return Progress::None;
    const std::size_t length = lengthHigh << 8 | payload[0];
    if (length < kPayloadSize || length > kLongestAnswer)
        return Progress::None;
    m_answer.assign(payload.begin() + 1, payload.end());
    m_missing = length - m_answer.size();
    m_nextSequence = 1;
    return Progress::Started;
}

AnswerAssembler::Progress AnswerAssembler::addConsecutive(std::size_t sequence, std::span<const std::uint8_t> payload)
{
    const std::size_t count = std::min(m_missing, kPayloadSize);
    if (count == 0 || sequence != m_nextSequence || payload.size() < count) {
        m_missing = 0;
        return Progress::None;
    }
    m_answer.insert(m_answer.end(), payload.begin(), payload.begin() + count);
    m_missing -= count;
    m_nextSequence = (sequence + 1) % kSequenceNumbers;
    return m_missing == 0 ? Progress::Complete : Progress::None;
}

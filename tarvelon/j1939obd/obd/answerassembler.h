#pragma once

#include "tarvelon/j1939obd/obd/obdmessages.h"

#include <span>

/// Joins the single, first and consecutive frames of ISO 15765-2 into answers.
class AnswerAssembler
{
public:
    enum class Progress {
        None,    ///< The frame was ignored, or more are to come.
        Started, ///< A first frame: its sender now waits for flow control.
        Complete,
    };

    /// Takes the data bytes of one frame.
    Progress add(std::span<const std::uint8_t> frame);
    /// Whole right after add() has said Complete.
    const ObdAnswer& answer() const { return m_answer; }

private:
    Progress addSingle(std::size_t length, std::span<const std::uint8_t> payload);
    Progress addFirst(std::size_t lengthHigh, std::span<const std::uint8_t> payload);
    Progress addConsecutive(std::size_t sequence, std::span<const std::uint8_t> payload);

    ObdAnswer m_answer;
    std::size_t m_missing = 0; ///< 0 while no answer is under way
    std::size_t m_nextSequence = 0;
};

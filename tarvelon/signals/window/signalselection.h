#pragma once

#include "common/dbcdatabase.h"
#include "tarvelon/core/frame.h"

#include <QStringList>

/// One decoded value, rounded to six decimals, with the origin of its frame.
struct SignalSample {
    int slot = 0;
    double value = 0;
    std::uint64_t timeStamp = 0;
    std::uint8_t channel = 0;
};

/// The signals that a window shows, each in a numbered slot, and their decoding.
class SignalSelection
{
public:
    /// `placeholder` stands for a freed slot in names().
    SignalSelection(int limit, QString placeholder);

    /// For the slots that are freed from now on.
    void setPlaceholder(const QString& placeholder) { m_placeholder = placeholder; }

    bool isFull() const;
    /// The slot that shows a signal of this name, of whichever message.
    std::optional<int> slotOf(const QString& name) const;
    /// One entry for each slot that has been used since clear().
    QStringList names() const;

    /// Gives the slot, which is the first free one. There must be room, and the signal must be the message's.
    int add(const DbcMessage& message, const DBC::Signal& signal);
    void free(int slot) { m_slots.at(slot) = {m_placeholder, std::nullopt}; }
    void clear() { m_slots.clear(); }

    /// Decodes the frames, oldest first. Sent, remote and error frames have no values.
    std::vector<SignalSample> startdrawLine1(FrameSpan frames) const;

private:
    struct Slot {
        QString name;
        std::optional<DbcMessage> message; // keeps the signal alive; none in a free slot
        const DBC::Signal* signal = nullptr;
    };

    int m_limit;
    QString m_placeholder;
    std::vector<Slot> m_slots;
};

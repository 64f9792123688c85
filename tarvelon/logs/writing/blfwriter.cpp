#include "tarvelon/logs/writing/blfwriter.h"

#include "tarvelon/logs/writing/framefields.h"

#include <QDateTime>
#include <QFileDevice>

using namespace binlog;

namespace {

constexpr Application kApplication{.id = 6, .major = 1, .minor = 0, .build = 1};
constexpr int kCompressionLevel = 6;
constexpr std::uint64_t kNanosecondsPerMillisecond = 1'000'000;

SystemTime systemTimeOf(const QDateTime& moment, bool withMilliseconds)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const auto u16 = [](int value) { return static_cast<std::uint16_t>(value); };
    SystemTime system{u16(date.year()), u16(date.month()),  u16(date.dayOfWeek() % 7), u16(date.day()),
                      u16(time.hour()), u16(time.minute()), u16(time.second())};
    if (withMilliseconds)
        system.milliseconds = u16(time.msec());
    return system;
}

std::uint32_t identifierOf(const Ovix_CANFD_Data& frame)
{
    return frame.id() | (frame.isExtended() ? kExtendedId : 0);
}

CanMessage classicMessage(const Ovix_CANFD_Data& frame, const ObjectHeader& header, std::uint8_t channel)
{
    CanMessage message{.header = header, .channel = channel, .dlc = frame.length, .id = identifierOf(frame)};
    if (frame.isSent())
        message.flags |= CanMessage::kTransmitted;
    if (frame.isRemote())
        message.flags |= CanMessage::kRemote;
    else
        std::copy_n(frame.data.begin(), std::min<std::size_t>(frame.length, message.data.size()), message.data.begin());
    return message;
}

CanFdMessage64 fdMessage(const Ovix_CANFD_Data& frame, const ObjectHeader& header, std::uint8_t channel)
{
    CanFdMessage64 message{.header = header,
                           .channel = channel,
                           .dlc = dlcOf(frame.length),
                           .validDataBytes = frame.length,
                           .id = identifierOf(frame),
                           .flags = CanFdMessage64::kFdFrame,
                           .direction = frame.isSent()};
    if (frame.kind() != ovix::KindFd)
        message.flags |= CanFdMessage64::kBitRateSwitch;
    std::ranges::copy(frame.bytes(), message.data.begin());
    return message;
}

} // namespace

BlfWriter::BlfWriter(QFileDevice& file, LogDialect dialect, const LogSource& source)
    : LogWriter(dialect, source), m_handle(BLCreateFile(file.handle(), GENERIC_WRITE)), m_clock(dialect)
{
}

bool BlfWriter::begin(const QDateTime& start)
{
    return BLSetApplication(m_handle.get(), kApplication.id, kApplication.major, kApplication.minor,
                            kApplication.build) &&
           // A recording states its start to the millisecond, a saved buffer to the second.
           BLSetMeasurementStartTime(m_handle.get(), systemTimeOf(start, isRecording())) &&
           BLSetWriteOptions(m_handle.get(), kCompressionLevel, 0);
}

bool BlfWriter::write(FrameSpan frames)
{
    // A recording has the text behind every frame, a saved buffer once at its end.
    return std::ranges::all_of(frames, [this](const Ovix_CANFD_Data& frame) {
        return isErrorFrame(frame) || (writeFrame(frame) && (!isRecording() || writeText()));
    });
}

bool BlfWriter::finish()
{
    const bool written = isRecording() || writeText();
    return BLCloseHandle(m_handle.release()) && written;
}

bool BlfWriter::writeFrame(const Ovix_CANFD_Data& frame)
{
    const std::uint64_t firstTime = isRecording() ? 0 : 1;
    const ObjectHeader header{.timeStamp = (firstTime + m_clock.advance(frame)) * kNanosecondsPerMillisecond};
    const std::uint8_t channel = source().channel ? 1 : frame.channel + 1;

    if (!BLWriteObject(m_handle.get(), AppTrigger{header}))
        return false;
    return frame.kind() == ovix::KindClassic ? BLWriteObject(m_handle.get(), classicMessage(frame, header, channel))
                                             : BLWriteObject(m_handle.get(), fdMessage(frame, header, channel));
}

bool BlfWriter::writeText()
{
    return BLWriteObject(m_handle.get(), AppText{.text = "All objects written..."});
}

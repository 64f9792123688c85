#include "tarvelon/logs/reading/ascreader.h"

#include "tarvelon/logs/reading/fields.h"
#include "tarvelon/logs/reading/linefile.h"

#include <charconv>
#include <cmath>

using namespace logfields;
using namespace std::chrono_literals;

namespace {

/// Takes a line's fields from its front; they are separated by runs of blanks and tabs.
class Fields
{
public:
    explicit Fields(std::string_view line) : m_rest(line) {}

    /// Empty behind the last field.
    std::string_view next()
    {
        const char* const end = m_rest.data() + m_rest.size();
        const char* start = m_rest.data();
        while (start != end && isBlank(*start))
            ++start;
        const char* stop = start;
        while (stop != end && !isBlank(*stop))
            ++stop;
        m_rest = {stop, end};
        m_last = {start, stop};
        return m_last;
    }

    /// Whether a separator follows the field taken last, so that it is whole even where the line was cut off.
    bool lastIsWhole() const { return !m_last.empty() && !m_rest.empty(); }
    std::string_view last() const { return m_last; }

private:
    std::string_view m_rest;
    std::string_view m_last;
};

/// A log gives its identifiers, classic DLCs and data bytes in hexadecimal, or in decimal where its header says so.
struct Base {
    int radix;
    std::size_t idDigits;
    std::size_t dlcDigits;
    std::size_t byteDigits;
};
/// Our own classic lines give a length in place of the DLC, above 8 only where the adapter gave one. Any above 8
/// still means 8 bytes.
constexpr Base kHexadecimal{.radix = 16, .idDigits = 8, .dlcDigits = 3, .byteDigits = 2};
constexpr Base kDecimal{.radix = 10, .idDigits = 10, .dlcDigits = 3, .byteDigits = 3};

/// The whole text as a number in the base, of at most its number of digits.
std::optional<std::uint64_t> numeral(std::string_view text, const Base& base, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    // No base has digits enough to overflow.
    std::uint64_t value = 0;
    for (const char character : text) {
        const std::uint8_t digit = digitValue(character);
        if (digit >= base.radix)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base.radix) + digit;
    }
    return value;
}

bool isFlag(std::string_view text)
{
    return text == "0" || text == "1";
}

/// Of "123.456789": up to nine whole digits and six of a fraction, whose microseconds a double gives exactly too.
std::optional<std::chrono::microseconds> plainSeconds(std::string_view text)
{
    constexpr std::size_t kMostWholeDigits = 9, kFractionDigits = 6;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMostWholeDigits || fraction.size() > kFractionDigits ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    const auto seconds = numeral(whole, kDecimal, kMostWholeDigits);
    const auto part = fraction.empty() ? std::optional<std::uint64_t>(0) : numeral(fraction, kDecimal, kFractionDigits);
    if (!seconds || !part)
        return std::nullopt;
    constexpr std::array<std::int64_t, kFractionDigits + 1> kScale{1'000'000, 100'000, 10'000, 1000, 100, 10, 1};
    return std::chrono::microseconds(static_cast<std::int64_t>(*seconds) * 1'000'000 +
                                     static_cast<std::int64_t>(*part) * kScale[fraction.size()]);
}

std::optional<std::chrono::microseconds> parseSeconds(std::string_view text)
{
    // The plain form gives what the double would, faster.
    if (const auto plain = plainSeconds(text))
        return plain;
    // Up to here a double holds every microsecond.
    constexpr double kLatest = 4e9;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(std::abs(seconds) < kLatest))
        return std::nullopt;
    return std::chrono::microseconds(std::llround(seconds * 1e6));
}

/// From "date Tue Dec 15 1:5:9 PM 2026"; midnight when the line tells none.
std::chrono::seconds startTimeOfDay(std::string_view dateLine)
{
    Fields fields(dateLine);
    for (int skipped = 0; skipped < 4; ++skipped)
        fields.next();
    std::string_view rest = fields.next();
    const std::string_view halfOfDay = fields.next();

    std::array<std::uint64_t, 3> parts{};
    for (std::uint64_t& part : parts) {
        const std::string_view digits = rest.substr(0, rest.find_first_of(":."));
        const auto value = number(digits);
        if (!value)
            return 0s;
        part = *value;
        rest.remove_prefix(std::min(digits.size() + 1, rest.size()));
    }

    auto [hour, minute, second] = parts;
    if (halfOfDay == "PM" && hour >= 1 && hour <= 11)
        hour += 12;
    else if (halfOfDay == "AM" && hour == 12)
        hour = 0;
    return timeOfDay(hour, minute, second).value_or(0s);
}

/// A digit, or a sign or point before one.
bool beginsLikeNumber(std::string_view text)
{
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    if (!text.empty() && (text.front() == '+' || text.front() == '-' || text.front() == '.'))
        text.remove_prefix(1);
    return !text.empty() && isDigit(text.front());
}

/// Every event line begins with its time, whether it can be read or not; no header line begins with a number.
bool beginsWithTime(std::string_view line)
{
    return beginsLikeNumber(Fields(line).next());
}

/// Of a classic line: "d" or "r", then the DLC, which is missing from some remote lines.
std::optional<std::size_t> classicLength(Fields& fields, Ovix_CANFD_Data& frame, bool lineTerminated, const Base& base)
{
    const std::string_view marker = fields.next();
    if (marker != "d" && marker != "r")
        return std::nullopt;
    const bool remote = marker == "r";
    if (remote)
        frame.idWord |= ovix::RemoteBit;
    const auto dlc = numeral(fields.next(), base, base.dlcDigits);
    if (!dlc)
        return remote && lineTerminated ? std::optional<std::size_t>(0) : std::nullopt;
    return std::min<std::size_t>(*dlc, ovix::ClassicDataSize);
}

/// Of a CAN FD line: an optional symbolic name, BRS, ESI, the DLC and the data length in decimal.
std::optional<std::size_t> fdLength(Fields& fields, Ovix_CANFD_Data& frame)
{
    std::string_view brs = fields.next();
    if (!isFlag(brs))
        brs = fields.next();
    const std::string_view esi = fields.next();
    const std::string_view dlc = fields.next();
    const auto length = number(fields.next());
    // Our own lines give the DLC in decimal, those of other writers in hexadecimal.
    constexpr std::uint64_t kLargestDlc = 15;
    std::optional<std::uint64_t> dlcValue = numeral(dlc, kHexadecimal, 1);
    if (!dlcValue)
        dlcValue = number(dlc);
    if (!isFlag(brs) || !isFlag(esi) || dlcValue.value_or(kLargestDlc + 1) > kLargestDlc || !length ||
        *length > ovix::FdDataSize)
        return std::nullopt;
    // CAN FD has no remote frames: a line without data whose DLC is not 0 holds a classic remote frame. Our own
    // lines have the DLC 0 for a frame without data.
    if (*length == 0 && *dlcValue != 0) {
        frame.idWord |= ovix::RemoteBit;
        return std::min<std::size_t>(*dlcValue, ovix::ClassicDataSize);
    }
    frame.flags = brs == "1" ? ovix::KindFdBrs : ovix::KindFd;
    return static_cast<std::size_t>(*length);
}

} // namespace

bool AscReader::readHeader(LineFile& file)
{
    // Up to three lines before the first that begins with a time; other writers' header lines differ from ours.
    constexpr int kHeaderLines = 3;
    m_startTime = replayMidnight();
    m_decimal = false;
    for (int index = 0; index < kHeaderLines; ++index) {
        const std::int64_t start = file.offset();
        const auto line = file.readLine();
        if (!line)
            break;
        if (beginsWithTime(line->text)) {
            file.seek(start);
            break;
        }
        if (index == 0)
            m_startTime += startTimeOfDay(line->text) / 1ms;
        if (Fields fields(line->text); fields.next() == "base") {
            m_decimal = fields.next() == "dec";
            m_relativeTimes = fields.next() == "timestamps" && fields.next() == "relative";
        }
    }
    return true;
}

TextLogReader::Line AscReader::parse(const TextLine& line, LogEntry& entry) const
{
    if (line.text == kAscEndOfBlock)
        return Line::EndOfBlock;
    Fields fields(line.text);
    const std::string_view timeText = fields.next();
    const auto elapsed = parseSeconds(timeText);
    std::string_view channel = fields.next();
    const bool isFd = channel == "CANFD";
    if (isFd)
        channel = fields.next();
    // A line that begins with no number is no event; one whose number cannot be held as a time may still be a frame.
    if (!elapsed && !beginsLikeNumber(timeText))
        return Line::Skipped;
    // Every line with a time is an event, so relative times count from the line before, whatever it holds.
    std::chrono::microseconds time{0};
    if (elapsed) {
        time = m_relativeTimes ? boundedLogTime(entry.position.elapsed + *elapsed) : *elapsed;
        entry.time = {LogTime::Clock::Elapsed, time};
    }
    // Comments, the header, "Start of measurement" and the status lines of a controller.
    if (!number(channel))
        return Line::Skipped;

    std::string_view direction = isFd ? fields.next() : std::string_view();
    std::string_view idText = fields.next();
    if (!isFd)
        direction = fields.next();
    const bool extended = idText.ends_with('x');
    idText.remove_suffix(extended);
    // Error frames, statistics and the like name their event where a frame has its identifier. A transmit request
    // is followed by the frame itself once the frame is on the bus.
    const Base& base = m_decimal ? kDecimal : kHexadecimal;
    const auto id = numeral(idText, base, base.idDigits);
    if (direction == "TxRq")
        return Line::Skipped;
    // A classic frame may be logged with the name of its message in place of the identifier.
    if (!id)
        return !isFd && (direction == "Rx" || direction == "Tx") ? Line::Unreadable : Line::Skipped;
    if (*id > ovix::IdMask || (direction != "Rx" && direction != "Tx"))
        return Line::Unreadable;

    Ovix_CANFD_Data& frame = entry.frame;
    frame.idWord = static_cast<std::uint32_t>(*id) | (extended ? ovix::ExtendedBit : 0);
    const auto length = isFd ? fdLength(fields, frame) : classicLength(fields, frame, line.terminated, base);
    if (!length)
        return Line::Unreadable;
    // A remote frame has no data bytes, and whatever follows the data bytes is no data.
    const std::size_t byteCount = frame.isRemote() ? 0 : *length;
    for (std::size_t index = 0; index < byteCount; ++index) {
        const auto byte = numeral(fields.next(), base, base.byteDigits);
        if (!byte || *byte > 0xFF)
            return Line::Unreadable;
        frame.data[index] = static_cast<std::uint8_t>(*byte);
    }
    frame.length = static_cast<std::uint8_t>(*length);
    // The last line of a log that was cut off holds a frame only where its last field is whole.
    const bool lastByteWhole = fields.lastIsWhole() || (!m_decimal && fields.last().size() == 2);
    if (!elapsed || (!line.terminated && byteCount > 0 && !lastByteWhole))
        return Line::Unreadable;

    frame.timeStamp = static_cast<std::uint64_t>(m_startTime + time / 1ms);
    frame.receiveTime.seconds = ReceiveTime::kStampIsTime;
    return Line::Frame;
}

#include "platform/binlog/objectwriter.h"

#include <cerrno>
#include <chrono>
#include <unistd.h>
#include <zlib.h>

namespace binlog {
namespace {

constexpr std::size_t kContainerCapacity = 128 * 1024;

SystemTime later(const SystemTime& time, std::uint64_t nanoseconds)
{
    using namespace std::chrono;
    const year_month_day startDate{year(time.year), month(time.month), day(time.day)};
    if (!startDate.ok())
        return time;
    const auto moment = sys_days(startDate) + hours(time.hour) + minutes(time.minute) + seconds(time.second) +
                        milliseconds(time.milliseconds + nanoseconds / 1'000'000);
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss clock(moment - midnight);
    const auto u16 = [](auto value) { return static_cast<std::uint16_t>(value); };
    return {u16(int(date.year())),        u16(unsigned(date.month())),    u16(weekday(midnight).c_encoding()),
            u16(unsigned(date.day())),    u16(clock.hours().count()),     u16(clock.minutes().count()),
            u16(clock.seconds().count()), u16(clock.subseconds().count())};
}

} // namespace

ObjectWriter::ObjectWriter(int descriptor) : m_descriptor(descriptor)
{
    m_statistics.fileSize = m_statistics.uncompressedSize = FileStatistics::kSize;
    writeFileHeader();
}

Encoder ObjectWriter::append(std::uint32_t type, std::uint32_t size, const ObjectHeader& header)
{
    const std::size_t start = m_objects.size();
    m_objects.resize(start + size + paddingAfter(size));
    ++m_statistics.objectCount;
    m_latestTimeStamp = std::max(m_latestTimeStamp, header.timeStamp);

    const ObjectHeaderBase base{.headerSize = ObjectHeader::kSize, .objectSize = size, .objectType = type};
    Encoder encoder(m_objects.data() + start);
    layout(encoder, base);
    layout(encoder, header);
    return encoder;
}

bool ObjectWriter::writeFullContainers()
{
    while (m_objects.size() >= kContainerCapacity) {
        writeContainer(std::span(m_objects).first(kContainerCapacity));
        m_objects.erase(m_objects.begin(), m_objects.begin() + kContainerCapacity);
    }
    return !m_failed;
}

bool ObjectWriter::finish()
{
    if (!m_objects.empty())
        writeContainer(m_objects);
    m_statistics.endTime = later(m_statistics.startTime, m_latestTimeStamp);
    return writeFileHeader();
}

void ObjectWriter::writeContainer(std::span<const std::uint8_t> objects)
{
    uLongf dataSize = m_level == 0 ? objects.size() : compressBound(objects.size());
    m_container.assign(ContainerHeader::kSize + dataSize, 0);
    std::uint8_t* data = m_container.data() + ContainerHeader::kSize;
    if (m_level == 0)
        std::ranges::copy(objects, data);
    else if (compress2(data, &dataSize, objects.data(), objects.size(), m_level) != Z_OK)
        m_failed = true;

    const auto size = static_cast<std::uint32_t>(ContainerHeader::kSize + dataSize);
    m_container.resize(size);
    m_container.resize(size + paddingAfter(size));
    const ObjectHeaderBase base{
        .headerSize = ObjectHeaderBase::kSize, .objectSize = size, .objectType = ContainerHeader::kType};
    const ContainerHeader header{.method = m_level == 0 ? ContainerHeader::kStored : ContainerHeader::kZlib,
                                 .uncompressedSize = static_cast<std::uint32_t>(objects.size())};
    Encoder encoder(m_container.data());
    layout(encoder, base);
    layout(encoder, header);

    writeAt(m_statistics.fileSize, m_container);
    m_statistics.fileSize += m_container.size();
    m_statistics.uncompressedSize += ContainerHeader::kSize + objects.size();
}

bool ObjectWriter::writeFileHeader()
{
    std::array<std::uint8_t, FileStatistics::kSize> bytes{};
    Encoder encoder(bytes.data());
    layout(encoder, m_statistics);
    writeAt(0, bytes);
    return !m_failed;
}

void ObjectWriter::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    while (!m_failed && !bytes.empty()) {
        const ssize_t written = pwrite(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written > 0) {
            bytes = bytes.subspan(written);
            offset += written;
        } else if (written == 0 || errno != EINTR) {
            m_failed = true;
        }
    }
}

} // namespace binlog

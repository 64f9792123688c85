#include "platform/binlog/objectreader.h"

#include <cerrno>
#include <unistd.h>
#include <zlib.h>

namespace binlog {
namespace {

/// Writers use containers of some 128 KiB; a size far above that is damage.
constexpr std::uint32_t MaxContainerSize = 16 * 1024 * 1024;
constexpr std::uint32_t MaxObjectRead = 128 * 1024;

bool decodeBase(std::span<const std::uint8_t> bytes, ObjectHeaderBase& base)
{
    Decoder decoder(bytes);
    layout(decoder, base);
    return base.signature == ObjectSignature && base.headerSize >= ObjectHeaderBase::Size &&
           base.objectSize >= base.headerSize;
}

} // namespace

ObjectReader::ObjectReader(int descriptor) : m_descriptor(descriptor)
{
    std::array<std::uint8_t, FileStatistics::Size> bytes{};
    if (!readAt(0, bytes))
        return;
    Decoder decoder(bytes);
    layout(decoder, m_statistics);
    m_validHeader = m_statistics.signature == FileStatistics::Signature;
    m_fileOffset = m_statistics.headerSize;
}

bool ObjectReader::peek(ObjectHeaderBase& base)
{
    return require(ObjectHeaderBase::Size) && decodeBase(available(), base);
}

bool ObjectReader::read(CanMessage& message)
{
    std::span<const std::uint8_t> body;
    if (!take(CanMessage::Type, CanMessage::Size - ObjectHeader::Size, message.header, body))
        return false;
    Decoder decoder(body);
    layout(decoder, message);
    return true;
}

bool ObjectReader::read(CanFdMessage64& message)
{
    // Other writers store only the valid data bytes.
    constexpr std::size_t bodyWithoutData = CanFdMessage64::Size - ObjectHeader::Size - sizeof message.data;
    std::span<const std::uint8_t> body;
    if (!take(CanFdMessage64::Type, bodyWithoutData, message.header, body))
        return false;
    Decoder decoder(body);
    layout(decoder, message);
    return true;
}

bool ObjectReader::read(AppText& text)
{
    constexpr std::size_t prefixSize = AppText::Size - ObjectHeader::Size;
    std::span<const std::uint8_t> body;
    if (!take(AppText::Type, prefixSize, text.header, body))
        return false;
    TextPrefix prefix;
    Decoder decoder(body);
    layout(decoder, prefix);
    body = body.subspan(prefixSize);
    m_text.assign(reinterpret_cast<const char*>(body.data()), std::min<std::size_t>(prefix.length, body.size()));
    text.source = prefix.source;
    text.text = m_text;
    return true;
}

bool ObjectReader::skip()
{
    ObjectHeaderBase base;
    if (!peek(base))
        return false;
    consume(base);
    return true;
}

bool ObjectReader::take(std::uint32_t type, std::size_t minimumBody, ObjectHeader& header,
                        std::span<const std::uint8_t>& body)
{
    ObjectHeaderBase base;
    if (!peek(base) || base.objectType != type || base.headerSize < ObjectHeader::Size)
        return false;
    const std::size_t size = std::min(base.objectSize, MaxObjectRead);
    if (size < base.headerSize + minimumBody || !require(size))
        return false;

    const auto object = available().first(size);
    Decoder decoder(object.subspan(ObjectHeaderBase::Size));
    layout(decoder, header);
    body = object.subspan(base.headerSize);
    consume(base);
    return true;
}

void ObjectReader::consume(const ObjectHeaderBase& base)
{
    m_toSkip = std::uint64_t{base.objectSize} + paddingAfter(base.objectSize);
}

bool ObjectReader::require(std::size_t size)
{
    for (;;) {
        const std::size_t skipped = std::min<std::uint64_t>(m_toSkip, available().size());
        m_position += skipped;
        m_toSkip -= skipped;
        if (available().size() >= size)
            return true;
        if (m_ended)
            return false;
        m_objects.erase(m_objects.begin(), m_objects.begin() + static_cast<std::ptrdiff_t>(m_position));
        m_position = 0;
        m_ended = !loadContainer();
    }
}

bool ObjectReader::loadContainer()
{
    std::array<std::uint8_t, ObjectHeaderBase::Size> bytes{};
    ObjectHeaderBase base;
    if (!readAt(m_fileOffset, bytes) || !decodeBase(bytes, base) || base.objectSize > MaxContainerSize)
        return false;
    m_container.resize(base.objectSize);
    if (!readAt(m_fileOffset, m_container))
        return false;
    m_fileOffset += base.objectSize + paddingAfter(base.objectSize);

    if (base.objectType == ContainerHeader::Type)
        return unpack(m_container);
    // A file written without compression may hold its objects outside containers.
    m_container.resize(base.objectSize + paddingAfter(base.objectSize));
    m_objects.insert(m_objects.end(), m_container.begin(), m_container.end());
    return true;
}

bool ObjectReader::unpack(std::span<const std::uint8_t> container)
{
    if (container.size() < ContainerHeader::Size)
        return false;
    ContainerHeader header;
    Decoder decoder(container.subspan(ObjectHeaderBase::Size));
    layout(decoder, header);
    const auto data = container.subspan(ContainerHeader::Size);

    if (header.method == ContainerHeader::Stored) {
        m_objects.insert(m_objects.end(), data.begin(), data.end());
        return true;
    }
    if (header.method != ContainerHeader::Zlib || header.uncompressedSize > MaxContainerSize)
        return false;
    // Nothing of a container counts unless its check sum holds: a wrong frame might be sent to a bus.
    const std::size_t start = m_objects.size();
    uLongf size = header.uncompressedSize;
    m_objects.resize(start + size);
    const bool whole = uncompress(m_objects.data() + start, &size, data.data(), data.size()) == Z_OK;
    m_objects.resize(start + (whole ? std::min<uLongf>(size, header.uncompressedSize) : 0));
    return whole;
}

bool ObjectReader::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const
{
    while (!bytes.empty()) {
        const ssize_t count = pread(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count > 0) {
            bytes = bytes.subspan(count);
            offset += count;
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace binlog

#include "platform/binlog/objectreader.h"

#include <cerrno>
#include <unistd.h>
#include <zlib.h>

namespace binlog {
namespace {

/// Writers use containers of some 128 KiB; a size far above that is damage.
constexpr std::uint32_t kMaxContainerSize = 16 * 1024 * 1024;
constexpr std::uint32_t kMaxObjectRead = 128 * 1024;

bool decodeBase(std::span<const std::uint8_t> bytes, ObjectHeaderBase& base)
{
    Decoder decoder(bytes);
    layout(decoder, base);
    return base.signature == kObjectSignature && base.headerSize >= ObjectHeaderBase::kSize &&
           base.objectSize >= base.headerSize;
}

} // namespace

ObjectReader::ObjectReader(int descriptor) : m_descriptor(descriptor)
{
    std::array<std::uint8_t, FileStatistics::kSize> bytes{};
    if (!readAt(0, bytes))
        return;
    Decoder decoder(bytes);
    layout(decoder, m_statistics);
    m_validHeader = m_statistics.signature == FileStatistics::kSignature;
    m_fileOffset = m_statistics.headerSize;
}

bool ObjectReader::peek(ObjectHeaderBase& base)
{
    return require(ObjectHeaderBase::kSize) && decodeBase(available(), base);
}

template <class Message>
bool ObjectReader::readMessage(Message& message, std::size_t minimumBody)
{
    std::span<const std::uint8_t> body;
    if (!take(Message::kType, minimumBody, message.header, body))
        return false;
    Decoder decoder(body);
    layout(decoder, message);
    return true;
}

bool ObjectReader::read(CanMessage& message)
{
    return readMessage(message, CanMessage::kSize - ObjectHeader::kSize);
}

bool ObjectReader::read(CanMessage2& message)
{
    // Only the frame length and bit count may be missing, as in the older CanMessage.
    return readMessage(message, CanMessage::kSize - ObjectHeader::kSize);
}

bool ObjectReader::read(CanFdMessage& message)
{
    return readMessage(message, CanFdMessage::kSize - ObjectHeader::kSize - sizeof message.data);
}

bool ObjectReader::read(CanFdMessage64& message)
{
    return readMessage(message, CanFdMessage64::kSize - ObjectHeader::kSize - sizeof message.data);
}

bool ObjectReader::read(AppText& text)
{
    constexpr std::size_t kPrefixSize = AppText::kSize - ObjectHeader::kSize;
    std::span<const std::uint8_t> body;
    if (!take(AppText::kType, kPrefixSize, text.header, body))
        return false;
    TextPrefix prefix;
    Decoder decoder(body);
    layout(decoder, prefix);
    body = body.subspan(kPrefixSize);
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
    if (!peek(base) || base.objectType != type || base.headerSize < ObjectHeader::kSize)
        return false;
    const std::size_t size = std::min(base.objectSize, kMaxObjectRead);
    if (size < base.headerSize + minimumBody || !require(size))
        return false;

    const auto object = available().first(size);
    Decoder decoder(object.subspan(ObjectHeaderBase::kSize));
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
    std::array<std::uint8_t, ObjectHeaderBase::kSize> bytes{};
    ObjectHeaderBase base;
    if (!readAt(m_fileOffset, bytes) || !decodeBase(bytes, base) || base.objectSize > kMaxContainerSize)
        return false;
    m_container.resize(base.objectSize);
    if (!readAt(m_fileOffset, m_container))
        return false;
    m_fileOffset += base.objectSize + paddingAfter(base.objectSize);

    if (base.objectType == ContainerHeader::kType)
        return unpack(m_container);
    // A file written without compression may hold its objects outside containers.
    m_container.resize(base.objectSize + paddingAfter(base.objectSize));
    m_objects.insert(m_objects.end(), m_container.begin(), m_container.end());
    return true;
}

bool ObjectReader::unpack(std::span<const std::uint8_t> container)
{
    if (container.size() < ContainerHeader::kSize)
        return false;
    ContainerHeader header;
    Decoder decoder(container.subspan(ObjectHeaderBase::kSize));
    layout(decoder, header);
    const auto data = container.subspan(ContainerHeader::kSize);

    if (header.method == ContainerHeader::kStored) {
        m_objects.insert(m_objects.end(), data.begin(), data.end());
        return true;
    }
    if (header.method != ContainerHeader::kZlib || header.uncompressedSize > kMaxContainerSize)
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

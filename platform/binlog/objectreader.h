#pragma once

#include "platform/binlog/layout.h"

#include <string>
#include <vector>

namespace binlog {

/// Hands out the objects of a file, unpacking one container at a time. Any damage ends the file for good.
class ObjectReader
{
public:
    explicit ObjectReader(int descriptor);

    bool hasValidHeader() const { return m_validHeader; }
    const FileStatistics& statistics() const { return m_statistics; }

    bool peek(ObjectHeaderBase& base);
    bool read(CanMessage& message);
    bool read(CanMessage2& message);
    bool read(CanFdMessage& message);
    bool read(CanFdMessage64& message);
    bool read(AppText& text);
    void releaseText() { m_text.clear(); }
    bool skip();

private:
    /// Other writers store only the valid data bytes of a CAN FD message, so its data may be short.
    template <class Message>
    bool readMessage(Message& message, std::size_t minimumBody);
    /// Consumes an object of the given type. `body` gets what follows its header, valid until the next call.
    bool take(std::uint32_t type, std::size_t minimumBody, ObjectHeader& header, std::span<const std::uint8_t>& body);
    void consume(const ObjectHeaderBase& base);
    bool require(std::size_t size);
    std::span<const std::uint8_t> available() const { return std::span(m_objects).subspan(m_position); }
    bool loadContainer();
    bool unpack(std::span<const std::uint8_t> container);
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const;

    int m_descriptor;
    bool m_validHeader = false;
    bool m_ended = false;
    FileStatistics m_statistics;
    std::uint64_t m_fileOffset = 0;
    std::vector<std::uint8_t> m_container;
    std::vector<std::uint8_t> m_objects;
    std::size_t m_position = 0;
    /// What is left of the last object. It is passed over as containers arrive, so its size allocates nothing.
    std::uint64_t m_toSkip = 0;
    std::string m_text;
};

} // namespace binlog

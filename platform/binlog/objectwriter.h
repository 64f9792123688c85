#pragma once

#include "platform/binlog/layout.h"

#include <vector>

namespace binlog {

/// Collects objects and writes them to a file in containers. After the first failure nothing more is written.
class ObjectWriter
{
public:
    explicit ObjectWriter(int descriptor);

    FileStatistics& statistics() { return m_statistics; }
    void setCompressionLevel(int level) { m_level = level; }

    /// Appends an object of `size` bytes, of which `fill` encodes those behind the header.
    bool write(std::uint32_t type, std::uint32_t size, const ObjectHeader& header, auto fill)
    {
        if (m_failed)
            return false;
        Encoder encoder = append(type, size, header);
        fill(encoder);
        return writeFullContainers();
    }
    bool writeFileHeader();
    bool finish();

private:
    Encoder append(std::uint32_t type, std::uint32_t size, const ObjectHeader& header);
    bool writeFullContainers();
    void writeContainer(std::span<const std::uint8_t> objects);
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    int m_descriptor;
    int m_level = 6;
    bool m_failed = false;
    FileStatistics m_statistics;
    std::uint64_t m_latestTimeStamp = 0;
    std::vector<std::uint8_t> m_objects;
    std::vector<std::uint8_t> m_container;
};

} // namespace binlog

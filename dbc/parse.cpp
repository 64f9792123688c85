#include "dbc/dbc.h"
#include "dbc/encoding.h"
#include "dbc/grammar.h"
#include "dbc/report.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

/// Nothing when the file cannot be opened.
std::optional<std::string> readFile(const std::string& path)
{
    // Opening a pipe may block for ever, and a device may have no end.
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error("Not a regular file: " + path);

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.exceptions(std::ios::badbit);
    std::string bytes;
    std::array<char, 16384> block;
    while (file.read(block.data(), block.size()).gcount() > 0)
        bytes.append(block.data(), static_cast<size_t>(file.gcount()));
    return bytes;
}

} // namespace

bool Brenmar_parse_dbc(const std::string& path, DBC::Network& network)
{
    try {
        const auto file = readFile(path);
        if (!file)
            return false;

        const DBC::Encoding encoding = DBC::encodingOf(*file);
        const size_t stop = DBC::applyStatements(*file, encoding, network);
        if (stop == file->size())
            return true;
        DBC::reportSyntaxError(*file, stop, encoding);
    } catch (const std::exception& exception) {
        DBC::reportException(exception.what());
    }
    return false;
}

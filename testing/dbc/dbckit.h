// Generated DBC files, and canmatrix as their independent reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct GeneratedDbc {
    struct Frame {
        /// As written in the file.
        uint32_t id;
        std::vector<uint8_t> payload;
    };

    std::string text;
    std::vector<Frame> frames;
};

/// Messages of 1 to 64 bytes whose signals cycle through all sizes, in both byte orders, signed and unsigned, with
/// comments, attributes and value descriptions; and random payloads for each message.
GeneratedDbc generateDbc(int messages, int signalsPerMessage, int framesPerMessage);

/// Writes the file to `path` and runs testing/dbc/judge.py on it and the frames. Gives what that prints.
std::string runCanmatrix(const std::string& command, const GeneratedDbc& dbc, const std::string& path);

} // namespace testkit

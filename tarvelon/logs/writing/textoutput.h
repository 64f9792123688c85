#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QIODevice;

/// Collects the lines of a text log and writes them in large pieces.
class TextOutput
{
public:
    explicit TextOutput(QIODevice& file) : m_file(file) {}

    TextOutput& operator<<(std::string_view text)
    {
        m_text += text;
        return *this;
    }
    TextOutput& operator<<(char character)
    {
        m_text += character;
        return *this;
    }

    /// Numbers are padded with zeros to `width` digits.
    TextOutput& decimal(std::uint64_t value, std::size_t width = 0) { return number(value, 10, width); }
    TextOutput& lowerHex(std::uint64_t value) { return number(value, 16, 0); }
    TextOutput& upperHex(std::uint32_t value, int width = 1);
    /// Two digits and a blank for each byte.
    TextOutput& bytes(std::span<const std::uint8_t> data);
    TextOutput& flag(bool set) { return *this << (set ? '1' : '0'); }

    void endLine();
    /// Both are false once a write has failed.
    bool flush();
    bool isGood() const { return m_good; }

private:
    TextOutput& number(std::uint64_t value, int base, std::size_t width);

    QIODevice& m_file;
    std::string m_text;
    bool m_good = true;
};

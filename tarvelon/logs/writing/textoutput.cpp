#include "tarvelon/logs/writing/textoutput.h"

#include <QIODevice>

#include <bit>
#include <charconv>

namespace {
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::size_t kPieceSize = 64 * 1024;
} // namespace

TextOutput& TextOutput::number(std::uint64_t value, int base, std::size_t width)
{
    char buffer[20];
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value, base).ptr);
    if (digits.size() < width)
        m_text.append(width - digits.size(), '0');
    return *this << digits;
}

TextOutput& TextOutput::upperHex(std::uint32_t value, int width)
{
    for (int digit = std::max<int>(width, (std::bit_width(value) + 3) / 4); digit-- > 0;)
        m_text += kHexDigits[value >> 4 * digit & 0xF];
    return *this;
}

TextOutput& TextOutput::bytes(std::span<const std::uint8_t> data)
{
    const std::size_t start = m_text.size();
    m_text.append(3 * data.size(), ' ');
    for (char* out = m_text.data() + start; const std::uint8_t byte : data) {
        out[0] = kHexDigits[byte >> 4];
        out[1] = kHexDigits[byte & 0xF];
        out += 3;
    }
    return *this;
}

void TextOutput::endLine()
{
    m_text += '\n';
    if (m_text.size() >= kPieceSize)
        flush();
}

bool TextOutput::flush()
{
    m_good = m_good && m_file.write(m_text.data(), std::ssize(m_text)) == std::ssize(m_text);
    m_text.clear();
    return m_good;
}

#include "dbc/encoding.h"

#include <gsl/util>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace DBC {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

/// The well-formed sequences of more than one byte. Bytes after the second are always 0x80 to 0xBF.
struct Utf8Form {
    uint8_t firstFrom, firstTo, secondFrom, secondTo;
    size_t length;
};
constexpr Utf8Form kUtf8Forms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

bool within(char byte, uint8_t from, uint8_t to)
{
    return static_cast<uint8_t>(byte) >= from && static_cast<uint8_t>(byte) <= to;
}

/// The length of the UTF-8 character with which `text` begins; 0 when it begins with none.
size_t utf8Length(std::string_view text)
{
    if (within(text[0], 0x00, 0x7F))
        return 1;
    for (const Utf8Form& form : kUtf8Forms) {
        if (text.size() >= form.length && within(text[0], form.firstFrom, form.firstTo) &&
            within(text[1], form.secondFrom, form.secondTo) &&
            std::ranges::all_of(text.substr(2, form.length - 2), [](char byte) { return within(byte, 0x80, 0xBF); }))
            return form.length;
    }
    return 0;
}

std::string_view utf8Prefix(std::string_view text)
{
    size_t end = 0;
    while (end < text.size()) {
        const size_t length = utf8Length(text.substr(end));
        if (length == 0)
            break;
        end += length;
    }
    return text.substr(0, end);
}

std::string fromGbk(std::string bytes)
{
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return std::string(utf8Prefix(bytes));
    const auto closer = gsl::finally([converter] { iconv_close(converter); });

    std::string text;
    char* in = bytes.data();
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        std::array<char, 256> buffer;
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const int error = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) ? errno : 0;
        text.append(buffer.data(), out);
        if (error == EILSEQ && inLeft > 0) {
            text += kReplacementCharacter;
            ++in;
            --inLeft;
        } else if (error != E2BIG) {
            break;
        }
    }
    return text;
}

} // namespace

Encoding encodingOf(std::string_view file)
{
    return utf8Prefix(file).size() == file.size() ? Encoding::Utf8 : Encoding::Gbk;
}

std::string toUtf8(std::string_view bytes, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? std::string(utf8Prefix(bytes)) : fromGbk(std::string(bytes));
}

} // namespace DBC

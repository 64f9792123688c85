#include "common/textdecoding.h"

#include "platform/os/language.h"

#include <QTextCodec>

#include <algorithm>

namespace text {
namespace {

QString decodeAs(const char* encoding, std::string_view bytes, QTextCodec::ConverterState* state = nullptr)
{
    return QTextCodec::codecForName(encoding)->toUnicode(bytes.data(), int(bytes.size()), state);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    const std::string_view view(bytes.data(), bytes.size());
    return isUtf8(view) ? decodeAs("UTF-8", view) : decodeCodePage(view);
}

bool isUtf8(std::string_view bytes)
{
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; }))
        return true;
    QTextCodec::ConverterState state;
    decodeAs("UTF-8", bytes, &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString decodeGbk(std::string_view bytes)
{
    return decodeAs("GBK", bytes);
}

QString decodeCodePage(std::string_view bytes)
{
    return os::language() == os::Language::Chinese ? decodeGbk(bytes) : decodeAs("Windows-1252", bytes);
}

} // namespace text

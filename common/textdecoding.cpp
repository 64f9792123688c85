#include "common/textdecoding.h"

#include "platform/os/language.h"

#include <QTextCodec>

namespace text {
namespace {

QString decodeUtf8Or(const char* fallback, const char* bytes, int size)
{
    static const QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString decoded = utf8->toUnicode(bytes, size, &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    return QTextCodec::codecForName(fallback)->toUnicode(bytes, size);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    return decodeUtf8Or(os::language() == os::Language::Chinese ? "GBK" : "Windows-1252", bytes.data(), bytes.size());
}

QString decodeDbcText(std::string_view bytes)
{
    return decodeUtf8Or("GBK", bytes.data(), int(bytes.size()));
}

} // namespace text
